#pragma once

#include "exchange/CsvTable.h"
#include "exchange/PayeeColumns.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"

#include <QHash>
#include <QStringList>

#include <functional>

#include <optional>
#include <vector>

namespace kovrin {

class TFrmDataModule;

// Which payee column each column of a CSV file goes into; nullptr: the column is not imported.
using ImportMapping = std::vector<const PayeeColumn *>;

// The column of each header as far as it can be guessed (see GuessPayeeColumn); the headers it
// cannot place in `unplaced`.
ImportMapping GuessImportMapping(const QStringList &header, std::optional<FormType> form, QStringList *unplaced);

// The mapping as saved for next time ("header=key" lines) and read back against a file's header;
// a header the saved mapping does not know is guessed.
QString MappingToText(const QStringList &header, const ImportMapping &mapping);
ImportMapping MappingFromText(const QString &saved, const QStringList &header, std::optional<FormType> form);

// One data row of the file as it would be stored.
struct ImportRow
{
    int line = 0;
    QString name;         // the payee's name as the row gives it
    TPayeeRecord payee;   // the record as it would be written
    QStringList messages; // why the row is refused; empty: it is imported
    int existing = -1;    // the zero-based record it updates; -1: a new payee
};

struct ImportPlan
{
    std::vector<ImportRow> rows;
    int added = 0;
    int updated = 0;
    int refused = 0;
};

// The payees already in the file, for matching rows by TIN: the record of each TIN, read only
// when a row matches it, so memory does not grow with the file.
struct ExistingPayees
{
    QHash<QString, int> byTin; // the TIN's digits → the zero-based record
    std::function<TPayeeRecord(int record)> read;
};

// Builds every row of `table` into a payee and checks it with the payee window's rules and the
// rules of every form whose boxes the mapping fills. With `matchByTin`, a row whose TIN is that
// of a payee in `existing` updates that payee (only the columns mapped change); otherwise every
// row is a new payee.
ImportPlan PlanImport(const CsvTable &table, const ImportMapping &mapping, const TPayerRecord &payer,
                      const ExistingPayees &existing, bool matchByTin);

// Writes the plan's good rows into the open payer file: updates in place, new payees at the end.
// Throws AppException when the file is open only for browsing.
void ApplyImport(TFrmDataModule &data, const ImportPlan &plan);

// The payees of the open payer file, for PlanImport; `data` must outlive the result.
ExistingPayees PayeesOf(TFrmDataModule &data);

// The TIN's digits, by which an imported row finds its payee.
QString TinDigits(const TPayeeRecord &payee);

} // namespace kovrin
