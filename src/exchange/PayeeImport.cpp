/*
 * Imports payees from a CSV table in steps run in order. PayeesOf indexes the open file's payees
 * by TIN digits, and GuessImportMapping or MappingFromText pairs each header with a column.
 * PlanImport then converts and checks every row without touching the file, and ApplyImport posts
 * the rows that passed. Rows and stored payees meet through data.WorkPayee, the buffer that GetRec
 * fills and PostPayee writes. Payee numbers are 0-based here and 1-based in the record set, hence
 * the +1 and -1 at each crossing.
 */
#include "exchange/PayeeImport.h"

#include "forms/FormScreen.h"
#include "helpers/AppException.h"
#include "payers/PayeeBinding.h"
#include "storage/FrmDataModule.h"

#include <QHash>

#include <set>

namespace kovrin {

namespace {

// A payee whose name fields came from the file is an individual when the file gives a last name.
void settleIdentity(const ImportMapping &mapping, TPayeeRecord &payee)
{
    bool lastName = false;
    bool individual = false;
    for (const PayeeColumn *column : mapping) {
        // Only the mapping is looked at, not the row, so a row whose last name is blank gets the
        // flag cleared.
        lastName = lastName || (column && column->field == PayeeField::LastName);
        individual = individual || (column && column->field == PayeeField::Individual);
    }
    if (lastName && !individual)
        payee.setFlag(PayeeField::Individual, !payee.text(PayeeField::LastName).trimmed().isEmpty());
    // The binding's compose step runs for every row, whatever the mapping holds.
    if (PayeeBinding().compose)
        PayeeBinding().compose(payee);
}

// The forms whose boxes the mapping fills: their screens' rules apply to every row.
std::set<FormType> formsOf(const ImportMapping &mapping)
{
    // std::set keeps the forms in FormType order, so screen messages come in that order.
    std::set<FormType> forms;
    for (const PayeeColumn *column : mapping) {
        if (column && column->form)
            forms.insert(*column->form);
    }
    return forms;
}

} // namespace

ImportMapping GuessImportMapping(const QStringList &header, std::optional<FormType> form, QStringList *unplaced)
{
    ImportMapping mapping;
    for (const QString &name : header) {
        const PayeeColumn *column = GuessPayeeColumn(name, form);
        // Two headers for one field: the first keeps it.
        for (const PayeeColumn *taken : mapping) {
            // Matching on both field and value kind keeps the SSN and EIN columns apart, though
            // both write SSN_IDNum.
            if (column && taken && taken->field == column->field && taken->value == column->value)
                column = nullptr;
        }
        // Blank headers stay unplaced without being listed.
        if (!column && unplaced && !name.trimmed().isEmpty())
            unplaced->append(name);
        mapping.push_back(column);
    }
    return mapping;
}

QString MappingToText(const QStringList &header, const ImportMapping &mapping)
{
    QStringList lines;
    // Stops at the shorter of header and mapping; each line is "header=key", with nothing after
    // "=" for an unmapped header.
    for (qsizetype i = 0; i < header.size() && std::size_t(i) < mapping.size(); ++i)
        lines.append(header[i].trimmed() + u'=' + (mapping[std::size_t(i)] ? mapping[std::size_t(i)]->key : QString()));
    return lines.join(u'\n');
}

ImportMapping MappingFromText(const QString &saved, const QStringList &header, std::optional<FormType> form)
{
    QHash<QString, QString> keys;
    for (const QString &line : saved.split(u'\n', Qt::SkipEmptyParts)) {
        // Splitting at the last "=" keeps a header that itself holds "=" whole; equals > 0 skips
        // lines with no header part.
        const qsizetype equals = line.lastIndexOf(u'=');
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    // Headers the saved text does not name keep the guess. A saved empty key unmaps its header,
    // and so does a key no column has; the first-keeps-it rule of the guess is not applied to
    // saved keys.
    ImportMapping mapping = GuessImportMapping(header, form, nullptr);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const auto found = keys.find(header[i].trimmed());
        if (found != keys.end())
            mapping[std::size_t(i)] = found.value().isEmpty() ? nullptr : FindPayeeColumn(found.value());
    }
    return mapping;
}

ImportPlan PlanImport(const CsvTable &table, const ImportMapping &mapping, const TPayerRecord &payer,
                      const ExistingPayees &existing, bool matchByTin)
{
    const QHash<QString, int> none;
    // Without matching, the empty hash makes every row a new payee.
    const QHash<QString, int> &byTin = matchByTin ? existing.byTin : none;
    const std::set<FormType> forms = formsOf(mapping);
    ImportPlan plan;
    plan.rows.reserve(table.rows.size());
    for (const CsvRow &row : table.rows) {
        ImportRow result;
        result.line = row.line;
        // Extra fields get a message; fields past the mapping are ignored, and missing ones leave
        // the fresh payee's defaults.
        if (row.fields.size() > table.header.size())
            result.messages.append(QStringLiteral("The row has %1 fields; the header names %2.")
                                       .arg(row.fields.size())
                                       .arg(table.header.size()));
        // The values go into a fresh payee first, to find the TIN to match by.
        TPayeeRecord fresh;
        for (std::size_t i = 0; i < mapping.size() && qsizetype(i) < row.fields.size(); ++i) {
            if (mapping[i]) {
                if (auto message = SetColumnValue(*mapping[i], row.fields[qsizetype(i)], fresh))
                    result.messages.append(*message);
            }
        }
        const auto match = byTin.find(TinDigits(fresh));
        // The empty test keeps a row without TIN digits a new payee.
        if (match != byTin.end() && !TinDigits(fresh).isEmpty()) {
            // An update changes only the columns of the file; the TIN stays as the payee has it.
            result.existing = match.value();
            result.payee = existing.read(match.value());
            // This second pass repeats the first one's conversions on the stored payee, so their
            // messages are not collected again. The SSN and EIN columns are skipped here as well,
            // since they write SSN_IDNum.
            for (std::size_t i = 0; i < mapping.size() && qsizetype(i) < row.fields.size(); ++i) {
                if (mapping[i] && mapping[i]->field != PayeeField::SSN_IDNum)
                    SetColumnValue(*mapping[i], row.fields[qsizetype(i)], result.payee);
            }
        } else {
            result.payee = fresh;
            // Nine bare digits can only come from the TIN's own column, since the SSN and EIN
            // columns store hyphens.
            if (const QString tin = fresh.text(PayeeField::SSN_IDNum); tin.size() == 9 && TinDigits(fresh) == tin)
                result.messages.append(QStringLiteral("The TIN \"%1\" has no hyphens: it could be an SSN or an EIN. "
                                                      "Map its column as SSN or as EIN.")
                                           .arg(tin));
        }
        settleIdentity(mapping, result.payee);
        result.name = result.payee.text(PayeeField::PayeeName);
        // Screen checks run only on rows with no message so far, so a refused row lists either
        // conversion messages or check failures, not both.
        if (result.messages.isEmpty()) {
            if (const auto failure = PayeeBinding().Check(result.payee))
                result.messages.append(failure->message);
            for (const FormType form : forms) {
                if (const auto failure = FormScreenOf(form).Check({result.payee, payer}))
                    result.messages.append(FormName(form) + QStringLiteral(": ") + failure->message);
            }
        }
        // Every row lands in exactly one of refused, updated or added.
        if (!result.messages.isEmpty())
            ++plan.refused;
        else if (result.existing >= 0)
            ++plan.updated;
        else
            ++plan.added;
        plan.rows.push_back(std::move(result));
    }
    return plan;
}

void ApplyImport(TFrmDataModule &data, const ImportPlan &plan)
{
    TRecordSet &payees = data.RSPayee;
    if (!payees.Active() || payees.BrowseOnly())
        throw AppException(
            QStringLiteral("The payer file is open for browsing only: nothing can be imported into it."));
    // A new file holds one empty payee, which the first new payee fills.
    payees.SetCurrentRecord(1);
    payees.GetRec();
    // Both names empty on the only record mark it as that empty payee.
    bool emptyFirst = payees.LastRecord() == 1 && data.WorkPayee.text(PayeeField::PayeeName).isEmpty()
        && data.WorkPayee.text(PayeeField::LastName).isEmpty();
    for (const ImportRow &row : plan.rows) {
        if (!row.messages.isEmpty())
            continue;
        if (row.existing >= 0) {
            payees.SetCurrentRecord(row.existing + 1);
        } else if (emptyFirst) {
            payees.SetCurrentRecord(1);
            emptyFirst = false;
        } else {
            const int before = payees.LastRecord();
            payees.NewRec();
            // At the most payees a file holds, NewRec shows why and adds none: stop there.
            if (payees.LastRecord() == before)
                throw AppException(QStringLiteral("The payer file holds as many payees as it can; the rows from line "
                                                  "%1 on were not imported.")
                                       .arg(row.line));
        }
        data.WorkPayee = row.payee;
        data.PostPayee();
    }
    data.PayeeIndexDirty = true;
}

QString TinDigits(const TPayeeRecord &payee)
{
    QString digits;
    // Every non-digit is dropped, so "12-3456789" and "123456789" give the same key.
    for (const QChar ch : payee.text(PayeeField::SSN_IDNum)) {
        if (ch.isDigit())
            digits += ch;
    }
    return digits;
}

ExistingPayees PayeesOf(TFrmDataModule &data)
{
    ExistingPayees existing;
    TRecordSet &set = data.RSPayee;
    // An inactive set leaves byTin empty and read unset, and PlanImport never calls read then, as
    // no row can match.
    if (!set.Active())
        return existing;
    // PushRec and PopRec put the record set back on the payee it was on, and GetRec reloads
    // WorkPayee from it, so the buffer shows that payee again.
    set.PushRec();
    for (int record = 1; record <= set.LastRecord(); ++record) {
        set.SetCurrentRecord(record);
        set.GetRec();
        const QString tin = TinDigits(data.WorkPayee);
        // Two payees with one TIN: the first is the one updated.
        if (!tin.isEmpty() && !existing.byTin.contains(tin))
            existing.byTin.insert(tin, record - 1);
    }
    set.PopRec();
    set.GetRec();
    // The lambda holds a reference to data, so it must not be called once data is gone; it saves
    // and restores the current record the same way.
    existing.read = [&data](int record) {
        TRecordSet &payees = data.RSPayee;
        payees.PushRec();
        payees.SetCurrentRecord(record + 1);
        payees.GetRec();
        const TPayeeRecord payee = data.WorkPayee;
        payees.PopRec();
        payees.GetRec();
        return payee;
    };
    return existing;
}

} // namespace kovrin
