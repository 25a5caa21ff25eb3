# kalimo_window_description(<target> <source.window> <symbol>)
#
# Compiles a window description's readable source with tools/window_compiler into
# ${KALIMO_GENERATED}/<name>.bin (<name> being the source's name without its extension), and
# embeds the bytes into <target> between the symbols <symbol>_start and <symbol>_end
# (embedded_description.S). The source names the picture grids' sizes and cells as
# ${<grid>_WIDTH}, ${<grid>_HEIGHT}, ${<grid>_ROWS} and ${<grid>_COLS}. The icons and bitmaps the
# source names come from the resources' targets; the depfile tells the build which files each
# description was made from.
function(kalimo_window_description target source symbol)
  get_filename_component(name ${source} NAME_WE)
  set(bin ${KALIMO_GENERATED}/${name}.bin)
  # The picture grids' sizes and cells, from resources/grids.cmake.
  set(geometry)
  foreach(grid IN LISTS KALIMO_GRID_NAMES)
    foreach(field IN ITEMS WIDTH HEIGHT ROWS COLS)
      list(APPEND geometry -D ${grid}_${field}=${KALIMO_GRID_${grid}_${field}})
    endforeach()
  endforeach()
  add_custom_command(
    OUTPUT ${bin}
    COMMAND window_compiler -D KALIMO_GENERATED=${KALIMO_GENERATED} ${geometry} --depfile ${bin}.d
            ${source} ${bin}
    DEPENDS window_compiler ${source}
    DEPFILE ${bin}.d
    COMMENT "Compiling window description ${name}.bin"
    VERBATIM)
  add_custom_target(${target}_description DEPENDS ${bin})
  foreach(resource IN ITEMS kalimo_icons kalimo_grids kalimo_logo)
    if(TARGET ${resource})
      add_dependencies(${target}_description ${resource})
    endif()
  endforeach()
  set(embedded ${CMAKE_BINARY_DIR}/${target}_description.S)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/embedded_description.S ${embedded} COPYONLY)
  target_sources(${target} PRIVATE ${embedded})
  set_source_files_properties(
    ${embedded} TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_DEFINITIONS
               "KALIMO_DESCRIPTION_SYMBOL=${symbol};KALIMO_DESCRIPTION_BIN=\"${bin}\""
               OBJECT_DEPENDS ${bin})
  add_dependencies(${target} ${target}_description)
endfunction()
