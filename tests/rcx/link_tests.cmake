# The brick link's tests: the encoder and disassembler on their own, the link against the virtual
# brick over pseudo-terminals, the picture of the brick.
velt_add_test(NAME tst_bytecode_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bytecode_encoder.cpp LIBS velt_rcx)
velt_add_test(NAME tst_transfer_report SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_transfer_report.cpp LIBS velt_rcx)
velt_add_test(NAME tst_spirit_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_spirit_view.cpp LIBS velt_rcx_link_widgets)
# Starts the built velt-brick and veltc, so they must be built first.
velt_add_test(NAME tst_link
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_link.cpp ${CMAKE_CURRENT_LIST_DIR}/scripted_peer.h
  LIBS velt_rcx TIMEOUT 600)
add_dependencies(tst_link velt-brick veltc)
