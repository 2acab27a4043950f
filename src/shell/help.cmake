# the help window and the help pages it shows
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    shell/HelpWindow.cpp
    shell/HelpWindow.h
    ${CMAKE_SOURCE_DIR}/resources/help/help.qrc
  )
endif()
