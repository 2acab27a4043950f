#pragma once

#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "storage/PayeeIndex.h"

#include <QFile>
#include <QString>

namespace kovrin {

// Reads a payer file pair for tools that only look (kovrinctl): the payer record at once, the
// payees one at a time, so that memory stays the same however many payees the file holds. Opens
// nothing for writing and takes no share lock, so it may read a file the program has open.
class PayerFileReader
{
public:
    // Opens `payeeFile` (".PE22") and the payer file beside it and reads the payer. A missing,
    // unreadable or damaged pair (a payer file that is not one record, a payee file that is empty
    // or not a whole number of records) throws AppException with a one-line message.
    explicit PayerFileReader(const QString &payeeFile);

    const TPayerRecord &Payer() const { return m_payer; }
    int PayeeCount() const { return m_payeeCount; }

    // Reads the next payee, in file order, into `payee`; false after the last one. A file that
    // cannot be read any further throws AppException.
    bool NextPayee(TPayeeRecord &payee);
    // Reads the payee at zero-based `recordIndex` (0 <= recordIndex < PayeeCount()); the next
    // NextPayee reads the one after it.
    void ReadPayee(int recordIndex, TPayeeRecord &payee);
    // The payees in name order, as the program lists and prints them: only the names and record
    // indexes are kept, not the records.
    TPayeeIndex NameOrder();

private:
    QFile m_payees;
    TPayerRecord m_payer;
    int m_payeeCount = 0;
    int m_read = 0;
};

// Reads the payees of a reader in name order, one at a time.
class PayeeNameWalk
{
public:
    explicit PayeeNameWalk(PayerFileReader &reader)
        : PayeeNameWalk(reader, reader.NameOrder())
    {}
    // A walk in the order of an index made before by NameOrder().
    PayeeNameWalk(PayerFileReader &reader, TPayeeIndex index)
        : m_reader(reader)
        , m_index(std::move(index))
    {}

    // The next payee, or nullptr after the last; valid until the next call.
    const TPayeeRecord *Next();
    // The zero-based place in the payee file of the payee Next() returned last.
    int CurrentRecordIndex() const { return m_next > 0 ? m_index[m_next - 1].RecordIndex : -1; }

private:
    PayerFileReader &m_reader;
    TPayeeIndex m_index;
    std::size_t m_next = 0;
    TPayeeRecord m_payee;
};

// The record as one JSON object, fields in file order: texts as strings, amounts and integers as
// numbers, flags as booleans; reserved bytes are left out. A password is never shown: a set one
// appears as "********".
QString PayerToJson(const TPayerRecord &payer, int indent);
QString PayeeToJson(const TPayeeRecord &payee, int indent);

} // namespace kovrin
