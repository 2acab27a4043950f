# tests of helpers
kovrin_add_test(HelpersTest SOURCES
  helpers/DateHelpersTest.cpp
  helpers/FileHelpersTest.cpp
  helpers/IdentifierChecksTest.cpp
  helpers/InteractionTest.cpp
  helpers/NumberHelpersTest.cpp
  helpers/TextHelpersTest.cpp
)
kovrin_add_test(QtUserInterfaceTest WIDGETS SOURCES
  shell/QtUserInterfaceTest.cpp
)
