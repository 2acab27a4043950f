# payer and payee records
target_sources(kovrin_core PRIVATE
  payers/AnsiText.cpp
  payers/AnsiText.h
  payers/FixedRecord.h
  payers/PayeeRecord.cpp
  payers/PayeeRecord.h
  payers/PayerRecord.cpp
  payers/PayerRecord.h
  payers/RecordField.cpp
  payers/RecordField.h
)
include(payers/payee.cmake)
include(payers/dialogs.cmake)
