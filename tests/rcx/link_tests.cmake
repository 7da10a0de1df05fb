# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

# The brick link's tests: the encoder and disassembler on their own, the link against the virtual
# brick over pseudo-terminals, the picture of the brick.
velt_add_test(NAME tst_bytecode_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bytecode_encoder.cpp LIBS velt_rcx_link)
velt_add_test(NAME tst_transfer_report SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_transfer_report.cpp LIBS velt_rcx_exchanges)
velt_add_test(NAME tst_spirit_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_spirit_view.cpp LIBS velt_rcx_dialogs)
# Starts the built velt-brick and veltc, so they must be built first.
velt_add_test(NAME tst_link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_link.cpp ${CMAKE_CURRENT_LIST_DIR}/scripted_peer.h
  LIBS velt_rcx_link velt_rcx_exchanges velt_brick TIMEOUT 600)
add_dependencies(tst_link velt-brick veltc)
# A brick served in the test's own process that drops the install's SetVariable requests; runs the
# built veltc against it too.
velt_add_test(NAME tst_unconfirmed_install
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_unconfirmed_install.cpp
  LIBS velt_rcx_link velt_rcx_exchanges velt_brick TIMEOUT 300)
add_dependencies(tst_unconfirmed_install veltc)
# Firmware files, the firmware download and the probe's diagnosis, against velt-brick and nqc.
velt_add_test(NAME tst_firmware_image SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_firmware_image.cpp LIBS velt_rcx_link)
velt_add_test(NAME tst_block_sizing SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_block_sizing.cpp LIBS velt_rcx_link)
velt_add_test(NAME tst_firmware_link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_firmware_link.cpp ${CMAKE_CURRENT_LIST_DIR}/scripted_peer.h
  LIBS velt_rcx_link velt_rcx_exchanges velt_brick TIMEOUT 300)
add_dependencies(tst_firmware_link velt-brick veltc)
velt_add_test(NAME tst_probe_diagnosis
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_probe_diagnosis.cpp ${CMAKE_CURRENT_LIST_DIR}/scripted_peer.h
  LIBS velt_rcx_link velt_brick TIMEOUT 180)
add_dependencies(tst_probe_diagnosis velt-brick veltc)
# The link through a relay that damages the line on purpose (tests/common/fault_relay.h).
velt_add_test(NAME tst_noisy_link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_noisy_link.cpp
  LIBS velt_rcx_link velt_rcx_exchanges velt_fault_relay TIMEOUT 300)
add_dependencies(tst_noisy_link velt-brick)
velt_add_test(NAME tst_probe_reason SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_probe_reason.cpp LIBS velt_rcx_link)
