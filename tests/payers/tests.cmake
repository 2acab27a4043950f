# payer and payee records
kovrin_add_test(payers_record_layout_test SOURCES payers/RecordLayoutTest.cpp)
target_compile_definitions(payers_record_layout_test PRIVATE
  KOVRIN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/payers/data")
include(payers/payee.cmake)
include(payers/dialogs.cmake)
