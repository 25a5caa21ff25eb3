/* The main window's compiled description, included byte for byte into read-only data. The
   build passes its path as KALIMO_DESCRIPTION_BIN. */

    .section .rodata.kalimo_descriptions, "a", @progbits

    .global kalimo_form1_description_start
    .global kalimo_form1_description_end
    .balign 16
kalimo_form1_description_start:
    .incbin KALIMO_DESCRIPTION_BIN
kalimo_form1_description_end:

    .section .note.GNU-stack, "", @progbits
