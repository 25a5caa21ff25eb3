# Kalimo's main window. Lengths in twips; texts UTF-8 (stored as Windows-1252).
# Compiled by tools/form_compiler into the stored description; see form_source.h for the format.
# The controls stand in the order the toolkit creates them.

window Form1
    ClassId     {9DC5635D-1CFC-4600-B718-9A09CEAB3D41}
    InterfaceId {37C695CF-F65C-435D-9A5B-12B674A52429}
    Caption     "Kalimo"
    ClientArea  1860 1545 8025 5310
    Icon        "${KALIMO_GENERATED}/kalimo.ico"
    LinkTopic   "Form1"

    textbox Text5
        Position 1920 4080 855 285
        TabIndex 7

    picturebox Formule
        Position 4800 2160 2700 855
        TabIndex 24

    picturebox Schema
        Position 4320 240 3420 1855
        TabIndex 23

    textbox ResultVol
        Position 5760 4200 2055 285
        Visible  False
        TabIndex 22

    textbox ResultSur
        Position 5760 3720 2055 285
        Visible  False
        TabIndex 15

    button Calcul
        Caption  "&Calcul"
        Position 1680 4680 1215 495
        TabIndex 8

    button Command
        Caption  "&A Propos"
        Position 5280 4680 1215 495
        TabIndex 9

    button Quitter
        Caption  "&Quitter"
        Position 6720 4680 1215 495
        TabIndex 10

    textbox Text4
        Position 1920 3600 855 285
        TabIndex 6

    textbox Text3
        Position 1920 3120 855 285
        TabIndex 5

    textbox Text2
        Position 1920 2640 855 285
        TabIndex 4

    textbox Text1
        Position 1920 2160 855 285
        TabIndex 3

    combobox Liste
        Position 360 1200 3135 315
        Text     "Cliquer sur un bouton pour commencer"
        TabIndex 2

    button Volume
        Caption  "&Volumes et surfaces non planes"
        Position 2040 240 1455 735
        TabIndex 1

    button Surface
        Caption  "&Surfaces planes"
        Position 360 240 1455 735
        TabIndex 0

    # The four picture grids: never shown, only their place is stored.
    picturegrid PicForVol
        Left   120
        Top    5160
        Rows   5
        Cols   2
        Bitmap "${KALIMO_GENERATED}/PicForVol.bmp" 386 x 427

    picturegrid PicVol
        Left   240
        Top    5040
        Rows   5
        Cols   2
        Bitmap "${KALIMO_GENERATED}/PicVol.bmp" 456 x 620

    picturegrid PicForSur
        Left   360
        Top    4920
        Rows   5
        Cols   2
        Bitmap "${KALIMO_GENERATED}/PicForSur.bmp" 379 x 266

    picturegrid PicSur
        Left   480
        Top    4800
        Rows   6
        Cols   2
        Bitmap "${KALIMO_GENERATED}/PicSur.bmp" 456 x 742

    label Label12
        Caption  "Label12"
        Position 2880 4080 615 255
        TabIndex 27

    label Label11
        Caption   "Label11"
        Position  240 4080 1575 255
        TabIndex  26
        Alignment Right

    label Label13
        Caption   "Formules"
        ForeColor #0000FF
        Position  3720 2400 1095 375
        TabIndex  25
        Font      "Comic Sans MS" 12 Bold

    label Label10
        Caption   "Volume :"
        ForeColor #0000FF
        Position  4440 4200 1335 255
        Visible   False
        TabIndex  21
        Font      "MS Sans Serif" 12 Bold

    label Label8
        Caption  "Label8"
        Position 2880 3600 615 255
        TabIndex 20

    label Label7
        Caption  "Label7"
        Position 2880 3120 615 255
        TabIndex 19

    label Label6
        Caption  "Label6"
        Position 2880 2640 615 255
        TabIndex 18

    label Label5
        Caption  "Label5"
        Position 2880 2160 615 255
        TabIndex 17

    label Label9
        Caption   "Surface :"
        ForeColor #0000FF
        Position  4440 3720 1215 255
        Visible   False
        TabIndex  16
        Font      "MS Sans Serif" 12 Bold

    label Label4
        Caption   "Label 4 :"
        Position  120 3600 1695 255
        TabIndex  14
        Alignment Right

    label Label3
        Caption   "Label 3 :"
        Position  240 3120 1575 255
        TabIndex  13
        Alignment Right

    label Label2
        Caption   "Label 2 :"
        Position  240 2640 1575 255
        TabIndex  12
        Alignment Right

    label Label1
        Caption   "Label 1 :"
        Position  240 2160 1575 255
        TabIndex  11
        Alignment Right
