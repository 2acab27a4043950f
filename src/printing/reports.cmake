# payee labels: the Avery 5160 grid and the POSTNET bar code
target_sources(kovrin_core PRIVATE
  printing/LabelShell.cpp
  printing/LabelShell.h
  printing/Postnet.cpp
  printing/Postnet.h
)

# report projects: the drawings of the forms with their named boxes
target_sources(kovrin_core PRIVATE
  printing/ReportProject.cpp
  printing/ReportProject.h
)
