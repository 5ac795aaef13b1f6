include_guard(GLOBAL)
# qm_c_library(<target> OUTPUT_NAME <name> ENTRIES <entry...> SOURCES <file...> [LINKS <lib...>]
#              [BROKEN_WITHOUT <entry>])
#   A shared library whose only exports are the named C entries: everything is compiled with
#   hidden visibility and a generated version script makes every symbol but the entries local.
#   The library lands in the deliverables folder as lib<name>.so.
#   BROKEN_WITHOUT also builds a copy from the same objects that lacks that one entry, in
#   <build>/brokenlibs/<name>/, so the tests can check how a binding refuses it.
function(qm_c_library target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;BROKEN_WITHOUT" "ENTRIES;SOURCES;LINKS" ${ARGN})
  add_library(${target}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${target}_objects PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target}_objects PUBLIC ${ARG_LINKS})
  qm_reuse_library_pch(${target}_objects)

  _qm_c_library_link(${target} ${target}_objects "${ARG_ENTRIES}" ${ARG_OUTPUT_NAME} "${ARG_LINKS}")

  if(ARG_BROKEN_WITHOUT)
    set(entries ${ARG_ENTRIES})
    list(REMOVE_ITEM entries ${ARG_BROKEN_WITHOUT})
    _qm_c_library_link(${target}_broken ${target}_objects "${entries}" ${ARG_OUTPUT_NAME} "${ARG_LINKS}")
    set_target_properties(${target}_broken PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/brokenlibs/${ARG_OUTPUT_NAME})
  endif()
endfunction()

function(_qm_c_library_link target objects entries output_name links)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  list(JOIN entries ";\n    " body)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global:\n    ${body};\n  local: *;\n};\n")
  add_library(${target} SHARED $<TARGET_OBJECTS:${objects}>)
  target_link_libraries(${target} PRIVATE ${links})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  # A sanitized library leaves the sanitizer's runtime to the program that loads it.
  if(NOT QM_BUILD_FUZZ)
    target_link_options(${target} PRIVATE "LINKER:--no-undefined")
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output_name} LINK_DEPENDS ${map})
endfunction()
