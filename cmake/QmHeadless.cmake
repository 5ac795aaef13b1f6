# qm_check_headless(TARGETS <target...> FORBIDDEN <target...>)
#   Stops the configuration when one of TARGETS reaches one of FORBIDDEN through its links,
#   directly or through any library it links (its own links and link interfaces, imported
#   targets included). The models, the store and billvault must load in a process without
#   windows; a model that links the widget toolkit could open one. Targets that do not exist
#   (yet) are skipped. Run at the end of the top-level CMakeLists.txt, after every target exists.
function(qm_check_headless)
  cmake_parse_arguments(ARG "" "" "TARGETS;FORBIDDEN" ${ARGN})
  set(forbidden)
  foreach(item IN LISTS ARG_FORBIDDEN)
    _qm_headless_canonical(${item} name)
    list(APPEND forbidden ${name})
  endforeach()
  set(failures)
  foreach(target IN LISTS ARG_TARGETS)
    if(NOT TARGET ${target})
      continue()
    endif()
    qm_link_path(${target} "${forbidden}" found)
    if(found)
      list(APPEND failures "  ${found}")
    endif()
  endforeach()
  if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "These libraries must stay headless but link the widget layer:\n${text}\n"
                        "Move the code that needs windows to a library above them and let it call "
                        "an interface the headless library declares.")
  endif()
endfunction()

# qm_link_path(<target> <forbidden-list> <out>)
#   Sets <out> to the chain of links by which <target> reaches one of the (canonical) targets
#   listed, or to "" when it reaches none of them.
function(qm_link_path target forbidden out)
  # Further arguments: targets the walk leaves out.
  set_property(GLOBAL PROPERTY _QM_HEADLESS_SEEN "${ARGN}")
  _qm_headless_walk(${target} "${target}" "${forbidden}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# qm_test_link_path(<target> <forbidden-list> <out>)
#   qm_link_path for a test program, leaving out the test main: qm_testmain names both mains
#   (platform/testing) and takes one of them by the program's other links.
function(qm_test_link_path target forbidden out)
  qm_link_path(${target} "${forbidden}" found qm_testmain qm_testmain_plain qm_testmain_widgets)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The real name of a target reached through an alias (Qt::Widgets is Qt6::Widgets).
function(_qm_headless_canonical item out)
  set(name ${item})
  if(TARGET ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(name ${aliased})
    endif()
  endif()
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Depth first over the link graph; `out` receives the first chain that ends in a forbidden
# target ("ledger_model -> storage -> ... -> Qt6::Widgets"), or nothing.
function(_qm_headless_walk target chain forbidden out)
  set(${out} "" PARENT_SCOPE)
  get_property(seen GLOBAL PROPERTY _QM_HEADLESS_SEEN)
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _QM_HEADLESS_SEEN ${target})

  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  # Generator expressions ($<LINK_ONLY:x>, $<$<CONFIG:y>:x>) and cross-folder markers are
  # taken apart into words; every word that names a target counts, whatever the condition.
  list(JOIN links ";" text)
  string(REGEX REPLACE "[$<>,]" ";" text "${text}")
  string(REGEX REPLACE "([^:]):([^:])" "\\1;\\2" text "${text}")
  foreach(item IN LISTS text)
    if(item STREQUAL "" OR NOT TARGET ${item})
      continue()
    endif()
    _qm_headless_canonical(${item} name)
    if(name IN_LIST forbidden)
      set(${out} "${chain} -> ${name}" PARENT_SCOPE)
      return()
    endif()
    _qm_headless_walk(${name} "${chain} -> ${name}" "${forbidden}" found)
    if(found)
      set(${out} "${found}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
