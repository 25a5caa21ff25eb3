# The picture grids: each one bitmap of Rows x Cols equal cells. This table is the one place that
# states a grid's bitmap size and cells; the resources build draws the bitmaps from it, the window
# descriptions take Rows, Cols and the bitmap size from it (as ${<grid>_ROWS}, ${<grid>_COLS},
# ${<grid>_WIDTH} and ${<grid>_HEIGHT}), and the tests read it from grid_geometry.h.
#
#             grid       width height rows cols
set(KALIMO_GRIDS
  "PicSur      456   742    6    2"   # plane figures' diagrams
  "PicForSur   379   266    5    2"   # plane figures' formulas
  "PicVol      456   620    5    2"   # solids' diagrams
  "PicForVol   386   427    5    2"   # solids' formulas
  "Anime       488   610    5    4")  # the about window's turning logo

# Sets KALIMO_GRID_NAMES and, for each grid G, KALIMO_GRID_<G>_WIDTH, _HEIGHT, _ROWS and _COLS.
set(KALIMO_GRID_NAMES)
foreach(row IN LISTS KALIMO_GRIDS)
  string(REGEX MATCHALL "[^ ]+" fields "${row}")
  list(GET fields 0 grid)
  list(GET fields 1 KALIMO_GRID_${grid}_WIDTH)
  list(GET fields 2 KALIMO_GRID_${grid}_HEIGHT)
  list(GET fields 3 KALIMO_GRID_${grid}_ROWS)
  list(GET fields 4 KALIMO_GRID_${grid}_COLS)
  list(APPEND KALIMO_GRID_NAMES ${grid})
endforeach()
