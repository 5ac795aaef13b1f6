# qm_test_suites(<target>)
#   Registers one CTest test per GoogleTest suite of a test program, named <target>/<suite>
#   (two programs may hold suites of the same name) and running `--gtest_filter=<suite>.*` in
#   the program's own process.
#
# A test program starts Qt and loads the suite's shared libraries before its first test; run
# once per test, that start-up cost more than most tests themselves (about 3,000 processes for
# a full run). A suite shares one process, as GoogleTest intends; suites stay apart, so state a
# suite leaves behind never reaches another one. The suites are listed when CTest runs, after
# the program was built, and listed again only when the program (or this listing) changes.
function(qm_test_suites target)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  set(list_file "${base}_tests.cmake")
  set(workdir "${CMAKE_CURRENT_BINARY_DIR}")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(qm_program \"$<TARGET_FILE:${target}>\")
set(qm_list_file \"${list_file}\")
if(NOT EXISTS \"\${qm_program}\")
  add_test(${target}_NOT_BUILT \"\${qm_program}\")
elseif(NOT EXISTS \"\${qm_list_file}\" OR NOT \"\${qm_list_file}\" IS_NEWER_THAN \"\${qm_program}\"
       OR NOT \"\${qm_list_file}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND \"\${qm_program}\" --gtest_list_tests
    WORKING_DIRECTORY \"${workdir}\" TIMEOUT 60
    OUTPUT_VARIABLE qm_listing ERROR_VARIABLE qm_errors RESULT_VARIABLE qm_result)
  if(NOT qm_result EQUAL 0)
    message(FATAL_ERROR \"${target} could not list its tests (\${qm_result}):\\n\${qm_listing}\${qm_errors}\")
  endif()
  # A suite line starts at the first column (\"Suite.\" or \"Prefix/Suite/0.  # TypeParam...\");
  # its tests follow indented. Brackets and semicolons in a type's comment are cut off first.
  string(REGEX REPLACE \"[][;]\" \"\" qm_listing \"\${qm_listing}\")
  string(REPLACE \"\\n\" \";\" qm_lines \"\${qm_listing}\")
  set(qm_suite \"\")
  set(qm_text \"\")
  foreach(qm_line IN LISTS qm_lines)
    if(qm_line MATCHES \"^([^ #][^ ]*)\\\\.\")
      set(qm_suite \"\${CMAKE_MATCH_1}\")
      if(qm_suite MATCHES \"^DISABLED_\")
        set(qm_suite \"\")
      endif()
    elseif(qm_suite AND qm_line MATCHES \"^  [^ ]\")
      string(APPEND qm_text
        \"add_test([==[${target}/\${qm_suite}]==] [==[\${qm_program}]==] [==[--gtest_filter=\${qm_suite}.*]==])\\n\"
        \"set_tests_properties([==[${target}/\${qm_suite}]==] PROPERTIES WORKING_DIRECTORY [==[${workdir}]==]\"
        \" ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300)\\n\")
      set(qm_suite \"\")
    endif()
  endforeach()
  file(WRITE \"\${qm_list_file}\" \"\${qm_text}\")
endif()
if(EXISTS \"\${qm_list_file}\")
  include(\"\${qm_list_file}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
