# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

# The brick link: TSpirit and its operations, the bytecode encoder, the serial link and port
# mapping, the transfer queue on its own thread, the probe. QtCore only.
add_library(velt_rcx STATIC
  ${CMAKE_CURRENT_LIST_DIR}/brick_operations.h
  ${CMAKE_CURRENT_LIST_DIR}/SPIRIT.h ${CMAKE_CURRENT_LIST_DIR}/SPIRIT.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece.h ${CMAKE_CURRENT_LIST_DIR}/piece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/download_error.h ${CMAKE_CURRENT_LIST_DIR}/download_error.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_report.h ${CMAKE_CURRENT_LIST_DIR}/transfer_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/operation_bytes.h ${CMAKE_CURRENT_LIST_DIR}/operation_bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bytecode_encoder.h ${CMAKE_CURRENT_LIST_DIR}/bytecode_encoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_disassembly.h ${CMAKE_CURRENT_LIST_DIR}/piece_disassembly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/port_map.h ${CMAKE_CURRENT_LIST_DIR}/port_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_device.h ${CMAKE_CURRENT_LIST_DIR}/serial_device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/serial_link.h ${CMAKE_CURRENT_LIST_DIR}/serial_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/direct_commands.h ${CMAKE_CURRENT_LIST_DIR}/direct_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_transfer.h ${CMAKE_CURRENT_LIST_DIR}/piece_transfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_ports.h ${CMAKE_CURRENT_LIST_DIR}/link_ports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_queue.h ${CMAKE_CURRENT_LIST_DIR}/transfer_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/probe.h ${CMAKE_CURRENT_LIST_DIR}/probe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/probe_reason.h ${CMAKE_CURRENT_LIST_DIR}/probe_reason.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firmware_image.h ${CMAKE_CURRENT_LIST_DIR}/firmware_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firmware_transfer.h ${CMAKE_CURRENT_LIST_DIR}/firmware_transfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_estimate.h ${CMAKE_CURRENT_LIST_DIR}/transfer_estimate.cpp
)
target_include_directories(velt_rcx PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velt_rcx PUBLIC velt_rcx_protocol velt_language Qt6::Core)

# The picture of the brick on the main window (Spirit1).
add_library(velt_rcx_link_widgets STATIC
  ${CMAKE_CURRENT_LIST_DIR}/spirit_view.h ${CMAKE_CURRENT_LIST_DIR}/spirit_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firmware_dialog.h ${CMAKE_CURRENT_LIST_DIR}/firmware_dialog.cpp
)
target_include_directories(velt_rcx_link_widgets PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velt_rcx_link_widgets PUBLIC velt_rcx velt_rcx_widgets Qt6::Widgets)
