#pragma once

#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"

#include <QString>

#include <vector>

namespace kovrin {

// A whole payer file pair read into memory, for tools that only look (kovrinctl). Opens nothing
// for writing and takes no share lock, so it may read a file the program has open.
struct PayerFileContents
{
    TPayerRecord payer;
    std::vector<TPayeeRecord> payees;
};

// Reads `payeeFile` (".PE22") and the payer file beside it. A missing, unreadable or damaged
// pair (a payer file that is not one record, a payee file that is empty or not a whole number of
// records) throws AppException with a one-line message.
PayerFileContents ReadPayerFilePair(const QString &payeeFile);

// The record as one JSON object, fields in file order: texts as strings, amounts and integers as
// numbers, flags as booleans; reserved bytes are left out. A password is never shown: a set one
// appears as "********".
QString PayerToJson(const TPayerRecord &payer, int indent);
QString PayeeToJson(const TPayeeRecord &payee, int indent);

} // namespace kovrin
