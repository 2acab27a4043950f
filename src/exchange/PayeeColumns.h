#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"

#include <QString>

#include <optional>
#include <span>

namespace kovrin {

// What a CSV column can hold for a payee: every field of the payee record (the reserved bytes
// aside), and the TIN as an SSN or an EIN typed without hyphens.
enum class ColumnValue : std::uint8_t {
    Text,    // as written, up to the field's length
    Amount,  // US dollars: "1234.5", "1,234.50", "$1,234.50"; never negative
    Flag,    // "X", "Yes", "Y", "True", "1" or empty, "No", "N", "False", "0"
    Integer, // a whole number
    Date,    // "mm/dd/yyyy", "m/d/yyyy" or "yyyy-mm-dd", stored "mm/dd/yyyy"
    State,   // a two-letter state code, either case
    Ssn,     // a TIN known to be an SSN: "123456789" or "123-45-6789", stored "123-45-6789"
    Ein,     // a TIN known to be an EIN: "123456789" or "12-3456789", stored "12-3456789"
};

struct PayeeColumn
{
    QString key;     // the header the export writes and the import matches first: the field's name
    QString caption; // what the mapping window shows: "Federal ID no.", "1099-NEC box 1"
    PayeeField field;
    ColumnValue value;
    std::optional<FormType> form; // the form a box belongs to
};

// Every column in the payee record's order (identity, then the forms' boxes), then "SSN" and
// "EIN".
std::span<const PayeeColumn> PayeeColumns();
const PayeeColumn *FindPayeeColumn(const QString &key);

// The column a header names: its key, a caption, or a common name ("TIN", "Tax ID", "Name",
// "Address", "ZIP", "Box 1" of `form`, "Nonemployee compensation"); nullptr when none fits.
const PayeeColumn *GuessPayeeColumn(const QString &header, std::optional<FormType> form);

// Puts `text` into the payee's field as the column reads it (nine digits in the ZIP code column
// as a ZIP+4); the message for the user when it
// cannot (nothing is changed then). Empty text clears the field.
std::optional<QString> SetColumnValue(const PayeeColumn &column, const QString &text, TPayeeRecord &payee);

// The field as the export writes it, in the form SetColumnValue reads back to the same bytes.
QString ColumnValueText(const PayeeColumn &column, const TPayeeRecord &payee);

} // namespace kovrin
