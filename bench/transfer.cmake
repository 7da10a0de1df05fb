# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The VELT developers

# The real-time transfer benchmark (Tobo 1 install, Downloads of 100 and 4 commands, nqc -d of the
# same 33 bytes) against the virtual brick at 2400 baud:
#   cmake --build BUILD --target bench_transfer && BUILD/bench/bench_transfer
qt_add_executable(bench_transfer ${CMAKE_CURRENT_LIST_DIR}/bench_transfer.cpp)
target_link_libraries(bench_transfer PRIVATE velt_rcx_exchanges velt_rcx_link velt_brick velt_language Qt6::Core)
