#pragma once

#include "forms/FormType.h"
#include "printing/NextPayee.h"

#include <optional>
#include <vector>

class QIODevice;

namespace kovrin {

struct PayeeColumn;

// The columns an export writes: the payee's identity and the boxes of `form`, or, without a
// form, every column of the payee record. Import reads them back by their keys.
std::vector<const PayeeColumn *> ExportColumns(std::optional<FormType> form);

// Writes the payees `next` gives as CSV (UTF-8, comma, CR LF): the columns' keys as the header,
// then one row a payee. Returns the number of payees; throws AppException when `out` cannot be
// written.
int ExportPayees(QIODevice &out, const NextPayee &next, std::optional<FormType> form);

} // namespace kovrin
