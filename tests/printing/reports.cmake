# payee labels, POSTNET and report projects
kovrin_add_test(printing_reports_test SOURCES printing/LabelsTest.cpp printing/ReportProjectTest.cpp)
target_compile_definitions(printing_reports_test PRIVATE KOVRIN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/printing/data")
