#pragma once

namespace kovrin {

// A form's shift of every pre-printed position, in inches: positive to the right and downwards.
// Set by the printer offsets window, read by the form's screen when it is shown.
struct PrintOffsets
{
    double horizontal = 0;
    double vertical = 0;

    friend bool operator==(const PrintOffsets &, const PrintOffsets &) = default;
};

} // namespace kovrin
