# tests of shell

# password stored form, prior-year transfer
kovrin_add_test(shell_core_test SOURCES shell/PriorYearTransferTest.cpp shell/StartupTest.cpp shell/PayerFileCommandsTest.cpp)

# main window
kovrin_add_test(shell_main_window_test WIDGETS SOURCES shell/MainWindowTest.cpp)

# web update against a local HTTP server
kovrin_add_test(shell_web_update_test WIDGETS SOURCES shell/WebUpdateTest.cpp)

# the shell's windows: new file, password, transfer
kovrin_add_test(shell_windows_test WIDGETS SOURCES shell/ShellWindowsTest.cpp)
