# kovrinctl, run as its own process
kovrin_add_test(app_kovrinctl_test SOURCES app/KovrinctlTest.cpp)
target_compile_definitions(app_kovrinctl_test PRIVATE KOVRINCTL="$<TARGET_FILE:kovrinctl>")
add_dependencies(app_kovrinctl_test kovrinctl)
if(TARGET kovrin_render)
  target_compile_definitions(app_kovrinctl_test PRIVATE KOVRINCTL_RENDERS
    KOVRIN_PRINTING_DATA="${CMAKE_CURRENT_SOURCE_DIR}/printing/data")
endif()
