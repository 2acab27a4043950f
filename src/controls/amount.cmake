# amount controls: the amount edit and its calculator
target_sources(kovrin_core PRIVATE
  controls/CalculatorEngine.cpp
  controls/CalculatorEngine.h
)
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    controls/Calculator.cpp
    controls/Calculator.h
    controls/DollarEdit.cpp
    controls/DollarEdit.h
  )
endif()
