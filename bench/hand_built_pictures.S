/* The pictures of the hand-built window, included byte for byte into read-only data as the
   calculator includes its description: the window's icon and the four picture-grid bitmaps.
   The build passes the path of each file, named after the file. */

    .section .rodata.hand_built_pictures, "a", @progbits

    .global hand_built_icon_start
    .global hand_built_icon_end
    .global hand_built_grids_start
    .global hand_built_grids_end
    .balign 16
hand_built_icon_start:
    .incbin kalimo_ico
hand_built_icon_end:
    .balign 16
hand_built_grids_start:
    .incbin PicForVol_bmp
    .incbin PicVol_bmp
    .incbin PicForSur_bmp
    .incbin PicSur_bmp
hand_built_grids_end:

    .section .note.GNU-stack, "", @progbits
