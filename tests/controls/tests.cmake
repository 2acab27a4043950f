include(controls/amount.cmake)
include(controls/text.cmake)
include(controls/date.cmake)
