# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

# What Download, the installs and the parameters dialog send, as functions over BrickOperations
# (velt_rcx_exchanges, no display needed), and the two brick dialogs with the controller behind the
# main window's brick handlers (velt_rcx_widgets).
add_library(velt_rcx_exchanges STATIC
  ${CMAKE_CURRENT_LIST_DIR}/brick_operations.h
  ${CMAKE_CURRENT_LIST_DIR}/calling_convention.h
  ${CMAKE_CURRENT_LIST_DIR}/operation_recorder.h ${CMAKE_CURRENT_LIST_DIR}/operation_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/download.h ${CMAKE_CURRENT_LIST_DIR}/download.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resident_programs.h ${CMAKE_CURRENT_LIST_DIR}/resident_programs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parameters.h ${CMAKE_CURRENT_LIST_DIR}/parameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slot_contents.h ${CMAKE_CURRENT_LIST_DIR}/slot_contents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resident_arithmetic.h ${CMAKE_CURRENT_LIST_DIR}/resident_arithmetic.cpp
)
target_include_directories(velt_rcx_exchanges PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velt_rcx_exchanges PUBLIC velt_language Qt6::Core)

add_library(velt_rcx_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/error_box.h ${CMAKE_CURRENT_LIST_DIR}/error_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/button_keys_dialog.h ${CMAKE_CURRENT_LIST_DIR}/button_keys_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Slots.h ${CMAKE_CURRENT_LIST_DIR}/Slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Reset_Tobo1.h ${CMAKE_CURRENT_LIST_DIR}/Reset_Tobo1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slot_question.h ${CMAKE_CURRENT_LIST_DIR}/slot_question.cpp
  ${CMAKE_CURRENT_LIST_DIR}/brick_commands.h ${CMAKE_CURRENT_LIST_DIR}/brick_commands.cpp
)
target_include_directories(velt_rcx_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velt_rcx_widgets PUBLIC velt_rcx_exchanges velt_rcx velt_widgets Qt6::Widgets)
