# The report engine: canvas, recorder and snapshot files in core; the QPainter canvas, the PDF,
# image, printer and HTML outputs in kovrin_render (QtGui and QtPrintSupport, no widgets).
target_sources(kovrin_core PRIVATE
  printing/RecordedItem.cpp
  printing/RecordedItem.h
  printing/RecordingCanvas.cpp
  printing/RecordingCanvas.h
  printing/ReportCanvas.cpp
  printing/ReportCanvas.h
  printing/ReportFont.h
  printing/ReportRecording.cpp
  printing/ReportRecording.h
)

if(KOVRIN_BUILD_UI)
  add_library(kovrin_render STATIC)
  target_sources(kovrin_render PRIVATE
    printing/FormPicture.cpp
    printing/FormPicture.h
    printing/HtmlCanvas.cpp
    printing/HtmlCanvas.h
    printing/PainterCanvas.cpp
    printing/PainterCanvas.h
    printing/ReportOutput.cpp
    printing/ReportOutput.h
  )
  target_include_directories(kovrin_render PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(kovrin_render PUBLIC kovrin_core Qt6::Gui Qt6::PrintSupport)
  target_link_libraries(kovrin_ui PUBLIC kovrin_render)
endif()
