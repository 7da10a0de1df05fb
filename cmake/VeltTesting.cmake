# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

# velt_add_test(NAME name SOURCES file... LIBS target... [TIMEOUT seconds] [ENV VAR=value...] [ARGS arg...]
#               [DESKTOP])
# One test program, one ctest entry. Every test runs under Qt's offscreen platform, so no display
# is needed, and gets a timeout so that an unanswered modal dialog cannot hang the run. A DESKTOP
# test starts an X server and a window manager of its own instead (label "desktop"), so that it
# sees what only a real desktop shows, and runs alone. Tests read the texts in English, whatever the desktop's
# language (ENV can ask for another: LANGUAGE=de), the counted ones in their English plural forms
# (tests/common/english_plurals.cpp).
function(velt_add_test)
  cmake_parse_arguments(T "DESKTOP" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;ARGS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  qt_add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/common/english_plurals.cpp)
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test velt_translations ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS})
  if(T_DESKTOP)
    set(platform xcb)
    # Alone: a window manager's focus and placement come late on a machine busy with other tests,
    # and a key typed then lands in another window.
    set_tests_properties(${T_NAME} PROPERTIES LABELS desktop RUN_SERIAL TRUE)
    set(home "")
  else()
    set(platform offscreen)
    # A home of the tests' own: the file dialogs make the pupils' folder in the documents folder.
    set(home "HOME=${PROJECT_BINARY_DIR}/tests/home/${T_NAME};")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/tests/home/${T_NAME}")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${home}QT_QPA_PLATFORM=${platform};LANGUAGE=en;LC_ALL=C.UTF-8;VELT_SOURCE_DIR=${PROJECT_SOURCE_DIR};VELT_BINARY_DIR=${PROJECT_BINARY_DIR};${T_ENV}")
endfunction()
