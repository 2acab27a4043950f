# tests of helpers
kovrin_add_test(helpers_test SOURCES
  helpers/DateHelpersTest.cpp
  helpers/FileHelpersTest.cpp
  helpers/IdentifierChecksTest.cpp
  helpers/InteractionTest.cpp
  helpers/NumberHelpersTest.cpp
  helpers/TextHelpersTest.cpp
)
kovrin_add_test(shell_qt_user_interface_test WIDGETS SOURCES
  shell/QtUserInterfaceTest.cpp
)
