# sources of storage

# record file engine
target_sources(kovrin_core PRIVATE
  storage/RecordFile.cpp
  storage/RecordFile.h
  storage/RecordSet.cpp
  storage/RecordSet.h
)

# data module, payee index, form totals, settings
target_sources(kovrin_core PRIVATE
  storage/DataModule.cpp
  storage/DataModule.h
  storage/FormTotals.cpp
  storage/FormTotals.h
  storage/PayeeIndex.cpp
  storage/PayeeIndex.h
  storage/RecentFiles.cpp
  storage/RecentFiles.h
  storage/Settings.cpp
  storage/Settings.h
)

# read-only access to a whole pair, for tools
target_sources(kovrin_core PRIVATE
  storage/PayerFileReader.cpp
  storage/PayerFileReader.h
)
include(storage/ui.cmake)
