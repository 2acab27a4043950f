# amount controls: calculator arithmetic, amount edit and calculator window
kovrin_add_test(controls_amount_test SOURCES controls/CalculatorEngineTest.cpp)
kovrin_add_test(controls_amount_widget_test WIDGETS SOURCES
  controls/CalculatorTest.cpp
  controls/DollarEditTest.cpp
)
