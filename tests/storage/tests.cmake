# tests of storage

# record file engine
kovrin_add_test(storage_record_set_test SOURCES storage/RecordSetTest.cpp storage/RecordFileBuilder.h)

add_executable(RecordSetHolder storage/RecordSetHolder.cpp)
target_link_libraries(RecordSetHolder PRIVATE kovrin_core)
kovrin_add_test(storage_record_set_sharing_test SOURCES storage/RecordSetSharingTest.cpp storage/RecordFileBuilder.h)
target_compile_definitions(storage_record_set_sharing_test PRIVATE RECORD_SET_HOLDER="$<TARGET_FILE:RecordSetHolder>")
add_dependencies(storage_record_set_sharing_test RecordSetHolder)

# data module, recent files
kovrin_add_test(storage_data_module_test SOURCES storage/DataModuleTest.cpp storage/RecentFilesTest.cpp)
include(storage/ui.cmake)
