# form types and their definitions; where each form screen lays its labels and controls
target_sources(kovrin_core PRIVATE
  forms/FormType.cpp
  forms/FormType.h
  forms/ScreenLayout.cpp
  forms/ScreenLayout.h
)
