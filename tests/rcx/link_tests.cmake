# The brick link's tests: the encoder and disassembler on their own, the link against the virtual
# brick over pseudo-terminals, the picture of the brick.
velt_add_test(NAME tst_bytecode_encoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_bytecode_encoder.cpp LIBS velt_rcx)
velt_add_test(NAME tst_spirit_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_spirit_view.cpp LIBS velt_rcx_link_widgets)
