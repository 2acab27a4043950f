# data-entry controls: each family lists its own sources
target_sources(kovrin_core PRIVATE controls/ControlMessages.h)
include(controls/amount.cmake)
include(controls/text.cmake)
include(controls/date.cmake)
