# date controls
kovrin_add_test(controls_date_test SOURCES
  controls/DateShortcutsTest.cpp
  controls/IntegerListTest.cpp
)
kovrin_add_test(controls_date_widget_test WIDGETS SOURCES
  controls/CalendarTest.cpp
  controls/DateEditTest.cpp
  controls/TabListBoxTest.cpp
)
