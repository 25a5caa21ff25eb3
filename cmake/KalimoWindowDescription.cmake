# kalimo_window_description(<target> <source.window> <resource>)
#
# Compiles a window description's readable source with tools/window_compiler into
# ${KALIMO_GENERATED}/<name>.bin (<name> being the source's name without its extension), and
# builds the bytes into <target> as the Qt resource <resource>, read at :/descriptions/<name>.bin
# (KalimoBuiltInFiles.cmake). The source names the picture grids' sizes and cells as
# ${<grid>_WIDTH}, ${<grid>_HEIGHT}, ${<grid>_ROWS} and ${<grid>_COLS}. The icons and bitmaps the
# source names come from the resources' targets; the depfile tells the build which files each
# description was made from.
function(kalimo_window_description target source resource)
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
  foreach(resource_target IN ITEMS kalimo_icons kalimo_grids kalimo_logo)
    if(TARGET ${resource_target})
      add_dependencies(${target}_description ${resource_target})
    endif()
  endforeach()
  kalimo_built_in_files(${target} ${resource} PREFIX descriptions FILES ${bin}
                        DEPENDS ${target}_description)
endfunction()
