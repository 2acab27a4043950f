# Joins the reports in resources/forms/*.json (one report object each) into the report project
# "TaxForms.RAV" beside the executables.
#   cmake -DOUTPUT=<file> -DREPORTS="<json>|<json>|..." -P MakeReportProject.cmake
# (";" separates the files as well.)
string(REPLACE "|" ";" REPORTS "${REPORTS}")
set(text "{\n  \"format\": \"kovrin-report-project\",\n  \"version\": 1,\n  \"reports\": [\n")
set(first TRUE)
foreach(report IN LISTS REPORTS)
  file(READ "${report}" body)
  string(STRIP "${body}" body)
  if(NOT first)
    string(APPEND text ",\n")
  endif()
  string(APPEND text "${body}")
  set(first FALSE)
endforeach()
string(APPEND text "\n  ]\n}\n")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
