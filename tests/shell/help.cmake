# the help window and its pages
kovrin_add_test(shell_help_test WIDGETS SOURCES shell/HelpWindowTest.cpp)
