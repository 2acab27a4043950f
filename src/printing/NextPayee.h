#pragma once

#include <functional>

namespace kovrin {

class TPayeeRecord;

// The next payee of a print run, in the run's order, or nullptr after the last.
using NextPayee = std::function<const TPayeeRecord *()>;

} // namespace kovrin
