# date controls: the date edit with its calendar, the tabbed list box and their core parts
target_sources(kovrin_core PRIVATE
  controls/DateShortcuts.cpp
  controls/DateShortcuts.h
  controls/IntegerList.cpp
  controls/IntegerList.h
)
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    controls/Calendar.cpp
    controls/Calendar.h
    controls/DateEdit.cpp
    controls/DateEdit.h
    controls/TabListBox.cpp
    controls/TabListBox.h
  )
endif()
