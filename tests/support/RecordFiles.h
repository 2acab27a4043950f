/*
 * Declares the payee and payer file helpers and two templates that turn a record into its byte
 * image and back. An image is exactly Record::RecordSize bytes, and in a file of several records
 * image i starts at offset i times RecordSize.
 */
#pragma once

#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "support/QtPrinters.h"
#include "support/TestFiles.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace kovrin::test {

// Builders and readers of record files for tests, written independently of the record engine.

template <typename Record>
QByteArray ImageOf(const Record &record)
{
    // Exactly RecordSize bytes are copied from the start of the record's storage.
    return QByteArray(reinterpret_cast<const char *>(record.bytes().data()), Record::RecordSize);
}

template <typename Record>
Record RecordFromImage(const QByteArray &bytes, int index = 0)
{
    Record record;
    // The image at `index` starts at index * RecordSize, so `bytes` must hold at least index + 1
    // whole images.
    record.assign(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()) + index * Record::RecordSize,
                            std::size_t(Record::RecordSize)));
    return record;
}

void WritePayees(const QString &path, const std::vector<TPayeeRecord> &payees);
std::vector<TPayeeRecord> ReadPayees(const QString &path);
void WritePayer(const QString &path, const TPayerRecord &payer);
TPayerRecord ReadPayer(const QString &path);

TPayeeRecord Business(const QString &name);
TPayeeRecord Individual(const QString &lastName, const QString &firstName);

} // namespace kovrin::test
