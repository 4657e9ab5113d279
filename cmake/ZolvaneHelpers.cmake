# Build helpers shared by every folder. The fast way is the default: every library, program and
# test program defined anywhere in the tree gets a precompiled header and a unity build without
# a line of its own (see zolvane_finish_targets at the end).

# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# so that new subsystems and their tests join the build without touching this file.
function(zolvane_add_subfolders)
  file(GLOB _entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _entries)
  foreach(_e IN LISTS _entries)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${_e}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_e}/CMakeLists.txt")
      add_subdirectory(${_e})
    endif()
  endforeach()
endfunction()

# zolvane_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [DEPENDS target ...])
# Adds a group of test sources to the one test program of this folder (tests_<folder>):
# linking one program per folder instead of one per class is most of what a cold build costs.
# Each GoogleTest case still becomes its own ctest entry, run in its own process and in
# parallel, so a failure names its case. The program also runs once as a whole
# (tests_<folder>.whole, label "whole"), as a user of the test program would run it: a test
# that leaves shared state behind fails there. `ctest -LE whole` leaves those out. DEPENDS
# names targets that must be built before the tests run (the engine program `curve`, for instance). NAME is a target of its own that the
# folder's program waits for, so `add_dependencies(NAME ...)` works as well.
function(zolvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;DEPENDS" ${ARGN})
  get_filename_component(_folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(_program "tests_${_folder}")
  if(NOT TARGET ${_program})
    add_executable(${_program})
    target_link_libraries(${_program} PRIVATE ztest_harness)
    set_target_properties(${_program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    gtest_discover_tests(${_program}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZOLVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZOLVANE_BIN_DIR=${ZOLVANE_BIN_DIR}"
                 TIMEOUT 300)
    add_test(NAME ${_program}.whole COMMAND ${_program})
    # Started first: each is one long process among many short ones.
    set_tests_properties(${_program}.whole PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZOLVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZOLVANE_BIN_DIR=${ZOLVANE_BIN_DIR}"
      TIMEOUT 1200 LABELS whole COST 1000)
  endif()
  add_custom_target(${T_NAME})
  add_dependencies(${_program} ${T_NAME})
  target_sources(${_program} PRIVATE ${T_SOURCES})
  if(T_LIBS)
    target_link_libraries(${_program} PRIVATE ${T_LIBS})
  endif()
  if(T_DEPENDS)
    add_dependencies(${_program} ${T_DEPENDS})
  endif()
endfunction()

# A static library of a main-program subsystem registers itself here; the Zolvane program
# links every registered library.
function(zolvane_register_subsystem lib)
  set_property(GLOBAL APPEND PROPERTY ZOLVANE_SUBSYSTEM_LIBS ${lib})
endfunction()

# --- Precompiled headers ---------------------------------------------------------------------
# Three flavours, by what a target links: the standard headers, plus Qt Core, plus Qt Widgets;
# test programs add GoogleTest. One donor target per flavour compiles the header once and every
# other target of that flavour reuses it (REUSE_FROM), so a cold build parses Qt's headers a
# handful of times instead of once per source.
set(ZOLVANE_PCH_DIR "${CMAKE_CURRENT_LIST_DIR}/pch")

# True when `target` links `qtlib`, directly or through the project's own libraries.
function(_zolvane_links target qtlib out)
  set(_todo ${target})
  set(_seen "")
  set(_found FALSE)
  while(_todo AND NOT _found)
    list(POP_FRONT _todo _t)
    if(_t IN_LIST _seen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _seen ${_t})
    if(_t STREQUAL qtlib)
      set(_found TRUE)
      break()
    endif()
    get_target_property(_imported ${_t} IMPORTED)
    if(_imported)
      continue()
    endif()
    get_target_property(_libs ${_t} LINK_LIBRARIES)
    get_target_property(_ilibs ${_t} INTERFACE_LINK_LIBRARIES)
    foreach(_l IN LISTS _libs _ilibs)
      if(_l AND NOT _l MATCHES "^\\$<" AND NOT _l MATCHES "-NOTFOUND$")
        list(APPEND _todo ${_l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

function(_zolvane_pch_donor flavour header libs)
  set(_donor zpch_${flavour})
  if(flavour MATCHES "exe$")
    # Executables without Qt compile position-independent executable code (-fPIE), which a
    # header compiled for a library (-fPIC) does not match: they get a donor of their own kind.
    file(WRITE "${CMAKE_BINARY_DIR}/pch/${_donor}.cpp"
         "// Compiles the ${flavour} precompiled header once for every target that reuses it.\nint main() { return 0; }\n")
    add_executable(${_donor} "${CMAKE_BINARY_DIR}/pch/${_donor}.cpp")
    set_target_properties(${_donor} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/pch")
  else()
    file(WRITE "${CMAKE_BINARY_DIR}/pch/${_donor}.cpp" "// Compiles the ${flavour} precompiled header once for every target that reuses it.\n")
    add_library(${_donor} STATIC "${CMAKE_BINARY_DIR}/pch/${_donor}.cpp")
  endif()
  set_target_properties(${_donor} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  target_link_libraries(${_donor} PRIVATE ${libs})
  target_precompile_headers(${_donor} PRIVATE "${ZOLVANE_PCH_DIR}/${header}")
endfunction()

# Gives every target of the tree its precompiled header; called once, after the whole tree
# has been read.
function(zolvane_finish_targets)
  if(NOT ZOLVANE_PCH)
    return()
  endif()
  _zolvane_pch_donor(std std.h "")
  _zolvane_pch_donor(stdexe std.h "")
  _zolvane_pch_donor(qtcore qtcore.h Qt6::Core)
  _zolvane_pch_donor(qtwidgets qtwidgets.h "Qt6::Core;Qt6::Gui;Qt6::Widgets")
  if(TARGET GTest::gtest)
    _zolvane_pch_donor(tests tests.h "Qt6::Core;Qt6::Gui;Qt6::Widgets;GTest::gtest")
  endif()

  set(_dirs "${CMAKE_SOURCE_DIR}")
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_sub DIRECTORY "${_dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_sub})
    get_property(_targets DIRECTORY "${_dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_type ${_t} TYPE)
      if(NOT _type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" OR _t MATCHES "^zpch_")
        continue()
      endif()
      get_target_property(_own ${_t} PRECOMPILE_HEADERS)
      get_target_property(_reuse ${_t} PRECOMPILE_HEADERS_REUSE_FROM)
      if(_own OR _reuse)
        continue()
      endif()
      _zolvane_links(${_t} GTest::gtest _gtest)
      _zolvane_links(${_t} Qt6::Widgets _widgets)
      _zolvane_links(${_t} Qt6::Core _core)
      if(_gtest AND _widgets)
        set(_donor zpch_tests)
      elseif(_widgets)
        set(_donor zpch_qtwidgets)
      elseif(_core)
        set(_donor zpch_qtcore)
      elseif(_type STREQUAL "EXECUTABLE")
        set(_donor zpch_stdexe)
      else()
        set(_donor zpch_std)
      endif()
      target_precompile_headers(${_t} REUSE_FROM ${_donor})
    endforeach()
  endwhile()
endfunction()
