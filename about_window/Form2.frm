# Kalimo's about window. Lengths in twips; texts UTF-8 (stored as Windows-1252).
# Compiled by tools/form_compiler into the stored description; see form_source.h for the format.

window Form2
    ClassId     {08CA19B0-71F5-4423-B450-BD810BFB748D}
    InterfaceId {8E7126CF-F791-41B8-A8B0-E53F867DE4B0}
    Caption     "A Propos"
    ClientArea  1065 1140 6840 3585
    LinkTopic   "Form2"

    button Command1
        Caption  "&OK"
        Position 720 2400 975 855
        TabIndex 4
