# form types and their definitions
target_sources(kovrin_core PRIVATE
  forms/FormType.cpp
  forms/FormType.h
)
