# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

velt_add_test(NAME tst_download SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_download.cpp
  LIBS velt_rcx_exchanges)
velt_add_test(NAME tst_resident_programs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resident_programs.cpp
  LIBS velt_rcx_exchanges)
velt_add_test(NAME tst_brick_dialogs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_brick_dialogs.cpp
  LIBS velt_rcx_dialogs velt_dialog_answerer)
# The firmware dialog's label against a scripted ROM.
velt_add_test(NAME tst_firmware_dialog
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_firmware_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/scripted_peer.h
  LIBS velt_rcx_dialogs velt_rcx_link velt_brick velt_dialog_answerer)

# Runs the built veltc, so it must be built first.
velt_add_test(NAME tst_veltc_ops SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_veltc_ops.cpp LIBS Qt6::Core)
add_dependencies(tst_veltc_ops veltc)
velt_add_test(NAME tst_resident_arithmetic SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_resident_arithmetic.cpp
  LIBS velt_rcx_exchanges)
velt_add_test(NAME tst_slot_contents SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_slot_contents.cpp
  LIBS velt_rcx_exchanges)
