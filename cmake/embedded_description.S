/* A compiled window description, included byte for byte into read-only data between the symbols
   <KALIMO_DESCRIPTION_SYMBOL>_start and <KALIMO_DESCRIPTION_SYMBOL>_end. The build passes the
   symbol and the file's path as KALIMO_DESCRIPTION_SYMBOL and KALIMO_DESCRIPTION_BIN. */

#define KALIMO_PASTE(a, b) a##b
#define KALIMO_SYMBOL(a, b) KALIMO_PASTE(a, b)
#define KALIMO_START KALIMO_SYMBOL(KALIMO_DESCRIPTION_SYMBOL, _start)
#define KALIMO_END KALIMO_SYMBOL(KALIMO_DESCRIPTION_SYMBOL, _end)

    .section .rodata.kalimo_descriptions, "a", @progbits

    .global KALIMO_START
    .global KALIMO_END
    .balign 16
KALIMO_START:
    .incbin KALIMO_DESCRIPTION_BIN
KALIMO_END:

    .section .note.GNU-stack, "", @progbits
