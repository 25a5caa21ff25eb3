# kalimo_built_in_files(<target> <resource> PREFIX <prefix> FILES <file>... [DEPENDS <target>...])
#
# Builds the files into <target> as the Qt resource <resource>: each file is
# :/<prefix>/<its file name>, stored uncompressed, so that QResource::data() points at the file's
# bytes, unchanged, in the program's read-only data (forms/resource_bytes.h reads them there).
# rcc writes the bytes straight into an object file (qt_add_big_resources) rather than through a
# C++ array, which would take the compiler long for files of megabytes. A static library holds
# the object file like its own; it registers the resource with Q_INIT_RESOURCE(<resource>)
# before it reads it, which also links the object file into the programs that use the library.
# DEPENDS names the targets that make the files.
function(kalimo_built_in_files target resource)
  cmake_parse_arguments(B "" "PREFIX" "FILES;DEPENDS" ${ARGN})
  set(qrc "<RCC>\n  <qresource prefix=\"/${B_PREFIX}\">\n")
  foreach(file IN LISTS B_FILES)
    get_filename_component(alias ${file} NAME)
    string(APPEND qrc "    <file alias=\"${alias}\">${file}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  set(qrc_file ${CMAKE_CURRENT_BINARY_DIR}/${resource}.qrc)
  file(CONFIGURE OUTPUT ${qrc_file} CONTENT "${qrc}" @ONLY)
  qt_add_big_resources(objects ${qrc_file} OPTIONS --no-compress)
  target_sources(${target} PRIVATE ${objects})
  if(B_DEPENDS)
    # rcc's first pass reads the files' sizes, its second pass their bytes.
    add_dependencies(big_resources_${resource} ${B_DEPENDS})
    add_dependencies(${target} ${B_DEPENDS})
  endif()
endfunction()
