# text controls: filtered edit, check-box cell, state-code list, Enter-as-Tab
target_sources(kovrin_core PRIVATE
  controls/StateCodes.cpp
  controls/StateCodes.h
  controls/ValidCharsPattern.cpp
  controls/ValidCharsPattern.h
)
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    controls/CheckBoxEdit.cpp
    controls/CheckBoxEdit.h
    controls/EnterAsTab.cpp
    controls/EnterAsTab.h
    controls/FilterEdit.cpp
    controls/FilterEdit.h
    controls/StateEdit.cpp
    controls/StateEdit.h
  )
endif()
