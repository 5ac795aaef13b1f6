# Libraries reuse one of two precompiled headers of the standard library and Qt: nine tenths of
# what a library's batch parses are those headers. Headless libraries take the one of Qt Core;
# those that link the widget toolkit take the one that adds Qt Gui and Widgets. Only headers of
# the system go in: the project's own change too often. -DQM_LIB_PCH=OFF parses every header
# in every batch (with -DQM_UNITY_BUILD=OFF that shows a missing include).
option(QM_LIB_PCH "Libraries reuse a precompiled header of the standard library and Qt" ON)

set(_qm_pch_core
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <string> <utility>
  <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString>
  <QStringList>)
set(_qm_pch_widgets
  <QAction> <QApplication> <QGridLayout> <QHBoxLayout> <QHeaderView> <QImage> <QKeyEvent>
  <QLineEdit> <QMenu> <QPainter> <QScrollBar> <QStyle> <QVBoxLayout> <QWidget>)

if(QM_LIB_PCH)
  set(_qm_pch_source ${CMAKE_BINARY_DIR}/qm_lib_pch.cpp)
  # Written only when it differs, so a new configuration rebuilds nothing.
  file(CONFIGURE OUTPUT ${_qm_pch_source}
       CONTENT "// The precompiled headers of the libraries are built with this file.\n")
  add_library(qm_lib_pch_core OBJECT ${_qm_pch_source})
  target_link_libraries(qm_lib_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(qm_lib_pch_core PRIVATE ${_qm_pch_core})
  add_library(qm_lib_pch_widgets OBJECT ${_qm_pch_source})
  target_link_libraries(qm_lib_pch_widgets PRIVATE Qt6::Widgets)
  target_precompile_headers(qm_lib_pch_widgets PRIVATE ${_qm_pch_core} ${_qm_pch_widgets})
endif()

# qm_reuse_library_pch(<target>...): targets compiled with the libraries' options (programs,
# tools, the C libraries' objects) take the libraries' precompiled header their links allow.
function(qm_reuse_library_pch)
  set_property(GLOBAL APPEND PROPERTY QM_PCH_LIBRARIES ${ARGN})
endfunction()

# qm_reuse_library_pch_here(): every program and static library of the current folder does.
function(qm_reuse_library_pch_here)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
      qm_reuse_library_pch(${target})
    endif()
  endforeach()
endfunction()

# Gives every library qm_module made, and every target that asked, the libraries' precompiled
# header its links allow, and every test program its test main and the test header its links
# allow. Run at the end of the top-level CMakeLists.txt, when every link is known.
function(qm_apply_pch)
  get_property(tests GLOBAL PROPERTY QM_PCH_TESTS)
  foreach(test IN LISTS tests)
    # The test main a program takes (platform/testing) follows its other links.
    qm_test_link_path(${test} "platform_vcl" widgets)
    if(widgets)
      set_property(TARGET ${test} PROPERTY QM_WIDGET_TESTS ON)
    endif()
  endforeach()
  if(TARGET qm_test_pch)
    foreach(test IN LISTS tests)
      qm_test_link_path(${test} "Qt6::Test" qttest)
      qm_test_link_path(${test} "Qt6::Network" network)
      if(qttest AND network AND TARGET qm_test_pch_windows)
        target_precompile_headers(${test} REUSE_FROM qm_test_pch_windows)
      else()
        target_precompile_headers(${test} REUSE_FROM qm_test_pch)
      endif()
    endforeach()
  endif()
  if(NOT QM_LIB_PCH)
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY QM_PCH_LIBRARIES)
  foreach(library IN LISTS libraries)
    qm_link_path(${library} "Qt6::Core" core)
    qm_link_path(${library} "Qt6::Widgets" widgets)
    if(NOT core)
      continue()
    elseif(widgets)
      target_precompile_headers(${library} REUSE_FROM qm_lib_pch_widgets)
    else()
      target_precompile_headers(${library} REUSE_FROM qm_lib_pch_core)
    endif()
  endforeach()
endfunction()
