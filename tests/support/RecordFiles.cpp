/*
 * Writes and reads files of payee records and files holding one payer record, and builds payee
 * records for tests. A file is record images laid end to end. The header's ImageOf and
 * RecordFromImage make and split those images, and TestFiles does the whole-file reads and writes.
 */
#include "support/RecordFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kovrin::test {

void WritePayees(const QString &path, const std::vector<TPayeeRecord> &payees)
{
    QByteArray bytes;
    for (const TPayeeRecord &payee : payees)
        bytes += ImageOf(payee);
    WriteWholeFile(path, bytes);
}

std::vector<TPayeeRecord> ReadPayees(const QString &path)
{
    const QByteArray bytes = ReadWholeFile(path);
    std::vector<TPayeeRecord> payees;
    // Only whole records are read, so trailing bytes are dropped. For example, if RecordSize were
    // 100, a file of 250 bytes would give two records.
    for (int i = 0; i < bytes.size() / TPayeeRecord::RecordSize; ++i)
        payees.push_back(RecordFromImage<TPayeeRecord>(bytes, i));
    return payees;
}

void WritePayer(const QString &path, const TPayerRecord &payer)
{
    WriteWholeFile(path, ImageOf(payer));
}

TPayerRecord ReadPayer(const QString &path)
{
    // Only the first image is read, and any bytes after it are ignored.
    return RecordFromImage<TPayerRecord>(ReadWholeFile(path));
}

TPayeeRecord Business(const QString &name)
{
    TPayeeRecord payee;
    payee.setText(PayeeField::PayeeName, name);
    return payee;
}

TPayeeRecord Individual(const QString &lastName, const QString &firstName)
{
    TPayeeRecord payee;
    payee.setFlag(PayeeField::Individual, true);
    payee.setText(PayeeField::LastName, lastName);
    payee.setText(PayeeField::FirstName, firstName);
    // The display name is the first name, a space and the last name, so Individual("B", "A") gives
    // the PayeeName "A B".
    payee.setText(PayeeField::PayeeName, firstName + u' ' + lastName);
    return payee;
}

} // namespace kovrin::test
