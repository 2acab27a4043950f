# record navigator bar and payee list window
kovrin_add_test(storage_navigator_test WIDGETS SOURCES storage/RSNavigatorTest.cpp storage/RecListTest.cpp)
