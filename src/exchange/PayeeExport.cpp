/*
 * Picks the columns for an export of one form or of all forms. It then writes payees through
 * CsvLine: a header of column keys, then one row per payee until next returns null.
 */
#include "exchange/PayeeExport.h"

#include "exchange/CsvTable.h"
#include "exchange/PayeeColumns.h"
#include "helpers/AppException.h"

#include <QIODevice>

namespace kovrin {

std::vector<const PayeeColumn *> ExportColumns(std::optional<FormType> form)
{
    std::vector<const PayeeColumn *> columns;
    for (const PayeeColumn &column : PayeeColumns()) {
        // The SSN and EIN columns read a TIN typed without hyphens; the export writes it as stored.
        if (column.value == ColumnValue::Ssn || column.value == ColumnValue::Ein)
            continue;
        if (!column.form || !form || column.form == form)
            columns.push_back(&column);
    }
    return columns;
}

int ExportPayees(QIODevice &out, const NextPayee &next, std::optional<FormType> form)
{
    const std::vector<const PayeeColumn *> columns = ExportColumns(form);
    const auto write = [&out](const QByteArray &line) {
        // A short write throws at once, leaving in out the lines already written.
        if (out.write(line) != line.size())
            throw AppException(QStringLiteral("The CSV file cannot be written: %1.").arg(out.errorString()));
    };
    QStringList header;
    for (const PayeeColumn *column : columns)
        header.append(column->key);
    // The header is written even when next gives no payee, and the count is then 0.
    write(CsvLine(header));
    int count = 0;
    while (const TPayeeRecord *payee = next()) {
        QStringList fields;
        for (const PayeeColumn *column : columns)
            fields.append(ColumnValueText(*column, *payee));
        write(CsvLine(fields));
        ++count;
    }
    return count;
}

} // namespace kovrin
