# tests of the report engine: the recorder (core) and the outputs on QtGui (PDF, image, HTML)
kovrin_add_test(printing_test SOURCES
  printing/ReportCanvasTest.cpp
  printing/ReportRecordingTest.cpp
)
kovrin_add_test(printing_output_test WIDGETS SOURCES
  printing/ReportOutputTest.cpp
)
