# record navigator bar and payee list window
if(KOVRIN_BUILD_UI)
  target_sources(kovrin_ui PRIVATE
    storage/RecList.cpp
    storage/RecList.h
    storage/RSNavigator.cpp
    storage/RSNavigator.h
  )
endif()
