target_sources(kovrin_core PRIVATE
  helpers/AppException.h
  helpers/AppInfo.h
  helpers/UserInterface.cpp
  helpers/UserInterface.h
)
