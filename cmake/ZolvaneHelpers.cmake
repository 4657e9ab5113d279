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

# zolvane_add_test(NAME name SOURCES a.cpp ... LIBS lib ...)
# One test program per class or module; each GoogleTest case becomes its own ctest entry,
# so tests run in separate processes and in parallel.
function(zolvane_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ztest_harness ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZOLVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZOLVANE_BIN_DIR=${ZOLVANE_BIN_DIR}"
               TIMEOUT 300)
endfunction()

# A static library of a main-program subsystem registers itself here; the Zolvane program
# links every registered library.
function(zolvane_register_subsystem lib)
  set_property(GLOBAL APPEND PROPERTY ZOLVANE_SUBSYSTEM_LIBS ${lib})
endfunction()
