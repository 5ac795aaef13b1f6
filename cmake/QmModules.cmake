# Helpers that keep each module's CMakeLists.txt to a line or two.
include(${CMAKE_CURRENT_LIST_DIR}/QmTestSuites.cmake)

# Unity builds: the sources of a module, and the files of its test program, compile in
# batches, so the standard library, Qt and GoogleTest headers are parsed once per batch instead
# of once per file. What code must do for it: names in anonymous namespaces and file-local
# statics are particular to their file (no generic `Helper`, `kSize`, `Fixture`), no two files
# of a target define the same class at namespace scope, and a macro a .cpp defines is #undef'd
# at its end. -DQM_UNITY_BUILD=OFF compiles file by file (it shows a missing include).
option(QM_UNITY_BUILD "Compile the sources of each module and test program in batches" ON)
# Every batch pays a fixed price before its first line: loading the precompiled header (about
# a second and a half, much of it the system's for fresh memory), the project's headers, and
# the inline functions and templates every file of the batch uses again. Two batches of 8 in
# one took a fifth to a third less processor time; a batch of 16 still leaves the large
# modules several batches for two cores, and a changed file recompiles its batch in seconds.
set(QM_UNITY_BATCH_SIZE 16 CACHE STRING "Most source files per unity batch")

function(_qm_unity target)
  # The files are shared out evenly: 18 files make two batches of 9, not one of 16 and one
  # of 2 that costs nearly as much as a full one.
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(batch ${QM_UNITY_BATCH_SIZE})
  if(count GREATER 0 AND batch GREATER 0)
    math(EXPR batches "(${count} + ${batch} - 1) / ${batch}")
    math(EXPR batch "(${count} + ${batches} - 1) / ${batches}")
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ${QM_UNITY_BUILD}
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${batch})
  if(QM_UNITY_BUILD)
    # A test fixture in an anonymous namespace is used by the TEST_F classes of its own file
    # only; in a batch GCC warns about it for every test.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# qm_module(<target> [SHARED] [LINKS <targets...>])
#   One library from the .cpp files directly in the current folder (main.cpp excluded);
#   its tests are tests/*_test.cpp beside it, one test program for the module.
function(qm_module target)
  cmake_parse_arguments(ARG "SHARED" "" "LINKS;TEST_LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_SHARED)
    add_library(${target} SHARED ${sources} ${headers})
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET default
                                               VISIBILITY_INLINES_HIDDEN OFF)
  elseif(sources)
    add_library(${target} STATIC ${sources} ${headers})
    # The shared ones compile with other visibility options than a common header allows.
    qm_reuse_library_pch(${target})
  else()
    add_library(${target} INTERFACE)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINKS})
  else()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    # Modules see the modules below them through their headers; PUBLIC keeps the chain
    # transitive for the programs and tests on top.
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    _qm_unity(${target})
  endif()
  qm_module_tests(${target} LINKS ${ARG_TEST_LINKS})
endfunction()

# Test programs compile their own files without optimisation: a test runs a few times per build,
# and optimising the test files took about a third of their compile time. The code under test
# comes from the libraries and keeps the build's optimisation. The test programs' shared
# precompiled header is compiled with the same options (platform/testing).
set(QM_TEST_COMPILE_OPTIONS -O0)

# What every GoogleTest program (and the test main they link) shares: batches, its compile
# options, a precompiled header (which one is known when every link is, see qm_apply_pch).
function(qm_test_program target)
  _qm_unity(${target})
  target_compile_options(${target} PRIVATE ${QM_TEST_COMPILE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY QM_PCH_TESTS ${target})
endfunction()

# The GoogleTest suites of a module: every tests/*_test.cpp becomes part of one program.
function(qm_module_tests target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  list(FILTER helpers EXCLUDE REGEX "_test\\.cpp$")
  set(test_target ${target}_tests)
  add_executable(${test_target} ${tests} ${helpers})
  target_link_libraries(${test_target} PRIVATE ${target} ${ARG_LINKS} qm_testmain GTest::gtest GTest::gmock)
  target_compile_definitions(${test_target} PRIVATE
    QM_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QM_TEST_BIN_DIR="${QM_BIN_DIR}")
  set_target_properties(${test_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  qm_test_program(${test_target})
  qm_test_suites(${test_target})
endfunction()

# qm_resources(<target> <module-name> <folder>...)
#   Compiles every file below the folders into <target> as numeric resources of <module-name>:
#   rcdata/<id-or-name>[.ext] and top-level <number>[.ext] files are RCDATA, strings.tsv the
#   string table ("<id><TAB><text>" lines, UTF-8). See platform/os/resources.h.
#   A target may embed several modules, one call each.
function(qm_resources target module)
  set(folders ${ARGN})
  set(files)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${folder}/*)
    list(APPEND files ${more})
  endforeach()
  list(JOIN folders "," folder_arg)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${module}_resources.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DMODULE=${module} -DFOLDERS=${folder_arg} -DOUT=${out}
    VERBATIM
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/EmbedResources.cmake
    COMMENT "Embedding ${module} resources")
  # Each generated file defines its table in an anonymous namespace under the same names. It
  # includes one small header: loading a test program's precompiled header for it took longer
  # than compiling it.
  set_source_files_properties(${out} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                                                SKIP_PRECOMPILE_HEADERS ON)
  target_sources(${target} PRIVATE ${out})
endfunction()
