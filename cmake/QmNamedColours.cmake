# The toolkit's named colours are not the class library's: its gray is RGB(160, 160, 164) where
# clGray is RGB(128, 128, 128), its green is the library's lime, its cyan and magenta are aqua and
# fuchsia, and its dark names read as other colours than they are. Windows take their colours
# from the widget layer (platform/vcl/colors.h, clGray, clSilver, clNavy ...); the names below
# are refused everywhere else. Those whose name and value agree with the library's (white, black,
# red, blue, yellow) stay free.
set(QM_REFUSED_COLOURS_REGEX
    "(Qt::(gray|darkGray|lightGray|green|darkGreen|cyan|darkCyan|magenta|darkMagenta|darkRed|darkBlue|darkYellow)|QColorConstants::(Gray|DarkGray|LightGray|Green|DarkGreen|Cyan|DarkCyan|Magenta|DarkMagenta|DarkRed|DarkBlue|DarkYellow))([^A-Za-z0-9_]|$)")

if(CMAKE_SCRIPT_MODE_FILE)
  # The check itself: every file of the list that names a refused colour, with the names.
  file(STRINGS "${SOURCES_FILE}" sources)
  set(found)
  foreach(source IN LISTS sources)
    file(READ "${source}" text)
    string(REGEX MATCHALL "${QM_REFUSED_COLOURS_REGEX}" names "${text}")
    if(names)
      # Each match ends with the character after the name.
      list(TRANSFORM names REPLACE "[^A-Za-z0-9_:]$" "")
      list(JOIN names ", " names)
      list(APPEND found "  ${source}: ${names}")
    endif()
  endforeach()
  if(found)
    list(JOIN found "\n" text)
    message(FATAL_ERROR "The toolkit's named colours differ from the platform's; use the widget "
                        "layer's (platform/vcl/colors.h):\n${text}")
  endif()
  file(TOUCH "${STAMP}")
  return()
endif()

# qm_check_named_colours(<folder>...)
#   A build step over the sources below the folders (the widget layer excepted), run again
#   whenever one of them changes: the build stops on a refused colour name.
function(qm_check_named_colours)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${more})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/platform/vcl/")
  list(JOIN sources "\n" text)
  set(list_file ${CMAKE_BINARY_DIR}/named_colours_sources.txt)
  file(WRITE ${list_file}.new "${text}\n")
  file(COPY_FILE ${list_file}.new ${list_file} ONLY_IF_DIFFERENT)
  set(stamp ${CMAKE_BINARY_DIR}/named_colours.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCES_FILE=${list_file} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/QmNamedColours.cmake
    DEPENDS ${sources} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/QmNamedColours.cmake
    COMMENT "Checking the colours the windows name"
    VERBATIM)
  add_custom_target(named_colours_check ALL DEPENDS ${stamp})
endfunction()
