# Kalimo's about window. Lengths in twips; texts UTF-8 (stored as Windows-1252).
# Compiled by tools/form_compiler into the stored description; see form_source.h for the format.
# The controls stand in the order the toolkit creates them; each frame holds one label.

window Form2
    ClassId     {08CA19B0-71F5-4423-B450-BD810BFB748D}
    InterfaceId {8E7126CF-F791-41B8-A8B0-E53F867DE4B0}
    Caption     "A Propos"
    ClientArea  1065 1140 6840 3585
    Icon        "${KALIMO_GENERATED}/eye.ico"
    LinkTopic   "Form2"

    # No Interval stored: the timer starts when Form_Load sets it.
    timer Timer1
        Left 1800
        Top  2760

    # Exactly one cell of Anime in size.
    picturebox Logo
        Position  240 240 1830 1830
        TabIndex  5
        ExtraByte 0

    button Command1
        Caption  "&OK"
        Position 720 2400 975 855
        TabIndex 4
        Style    Graphical
        Picture  "${KALIMO_GENERATED}/smile.ico"

    frame Frame2
        Caption  "A propos du programme"
        Position 2400 1320 4335 2175
        TabIndex 2
        Font     "MS Sans Serif" 8.25 Bold

        # The paragraph, 99 blanks, the contact block, 114 blanks and the closing words: the
        # runs of blanks start the next words on a line of their own.
        label Label1
            Caption  "Ce programme est le premier \"gros\" programme que je réalise. "
                     "Je serais content de recevoir vos commentaires, vos idées d'amélioration "
                     "(et il y en a) et les éventuels bugs découverts."
                     "                                                                                                   "
                     "Kalimo 1.0, calculateur de surfaces et de volumes. Vos remarques, vos idées "
                     "et les bugs que vous trouverez sont les bienvenus à l'adresse "
                     "kalimo@example.org. Une réponse suivra."
                     "                                                                                                                  "
                     "Merci d'avance.  :-)"
            Position 120 240 4095 1815
            TabIndex 3

    frame Frame1
        Caption  "Introduction"
        Position 2400 120 4335 975
        TabIndex 0
        Font     "MS Sans Serif" 8.25 Bold

        label Label2
            Caption  "Ce programme permet de calculer différents volumes et surfaces. "
                     "Il suffit pour cela d'entrer les dimensions de la forme géométrique et de "
                     "cliquer sur [Calcul]."
            Position 120 240 4095 615
            TabIndex 1

    # The 20 frames of the turning logo; never shown, only its place is stored.
    picturegrid Anime
        Left   120
        Top    3240
        Rows   5
        Cols   4
        Bitmap "${KALIMO_GENERATED}/Anime.bmp" 488 x 610
