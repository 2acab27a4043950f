# text controls: filtered edit, check-box cell, state-code list, Enter-as-Tab

# pattern parser and state-code list
kovrin_add_test(controls_text_test SOURCES controls/ValidCharsPatternTest.cpp controls/StateCodesTest.cpp)

# the widgets, driven with typed keys and mouse clicks
kovrin_add_test(controls_text_widget_test WIDGETS SOURCES
  controls/CheckBoxEditTest.cpp
  controls/EnterAsTabTest.cpp
  controls/FilterEditTest.cpp
  controls/StateEditTest.cpp
)
