# tests of shell

# password stored form, prior-year transfer
kovrin_add_test(shell_core_test SOURCES shell/PriorYearTransferTest.cpp shell/StartupTest.cpp)

# main window
kovrin_add_test(shell_main_window_test WIDGETS SOURCES shell/MainWindowTest.cpp)
