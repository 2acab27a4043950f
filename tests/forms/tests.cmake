# where the form screens lay their labels and controls over the form drawings
kovrin_add_test(forms_layout_test SOURCES forms/ScreenLayoutTest.cpp)
target_compile_definitions(forms_layout_test PRIVATE KOVRIN_REPORT_PROJECT="${KOVRIN_REPORT_PROJECT}")
add_dependencies(forms_layout_test kovrin_report_project)
