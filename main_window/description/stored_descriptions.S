/* The compiled window descriptions, included byte for byte into read-only data. The build
   passes their paths as KALIMO_FORM1_BIN and KALIMO_FORM2_BIN. */

    .section .rodata.kalimo_descriptions, "a", @progbits

    .global kalimo_form1_description_start
    .global kalimo_form1_description_end
    .balign 16
kalimo_form1_description_start:
    .incbin KALIMO_FORM1_BIN
kalimo_form1_description_end:

    .global kalimo_form2_description_start
    .global kalimo_form2_description_end
    .balign 16
kalimo_form2_description_start:
    .incbin KALIMO_FORM2_BIN
kalimo_form2_description_end:

    .section .note.GNU-stack, "", @progbits
