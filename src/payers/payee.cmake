# payee dialog: its rules without a window, and the window
target_sources(kovrin_core PRIVATE
  payers/PayeeRules.cpp
  payers/PayeeRules.h
)
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    payers/Payee.cpp
    payers/Payee.h
  )
endif()
