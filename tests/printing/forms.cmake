# the drawings of the eight forms in the report project the program ships
kovrin_add_test(printing_forms_test SOURCES printing/FormReportsTest.cpp)
target_compile_definitions(printing_forms_test PRIVATE KOVRIN_REPORT_PROJECT="${KOVRIN_REPORT_PROJECT}")
add_dependencies(printing_forms_test kovrin_report_project)
target_compile_definitions(printing_forms_test PRIVATE KOVRIN_GOLDEN_DIR="${CMAKE_CURRENT_SOURCE_DIR}/printing/golden")

# the form pictures of the form screens, drawn at screen scale (needs the render library)
if(KOVRIN_BUILD_UI)
  kovrin_add_test(printing_picture_test WIDGETS SOURCES printing/FormPictureTest.cpp)
  target_compile_definitions(printing_picture_test PRIVATE KOVRIN_REPORT_PROJECT="${KOVRIN_REPORT_PROJECT}")
  add_dependencies(printing_picture_test kovrin_report_project)
endif()
