# payer dialog: its rules without a window, and the window
target_sources(kovrin_core PRIVATE
  payers/PayerRules.cpp
  payers/PayerRules.h
)
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    payers/Payer.cpp
    payers/Payer.h
  )
endif()
