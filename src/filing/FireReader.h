#pragma once

#include "filing/FireLayout.h"

#include <QString>

#include <optional>
#include <vector>

class QIODevice;

namespace kovrin {

// Reads a FIRE file, ours or another program's, one 750-byte record at a time, so that memory
// stays the same whatever its size. A record ends after 750 bytes, or earlier at a line feed
// before its last two positions (a record of the wrong length, reported, after which reading
// goes on at the next line).
class FireReader
{
public:
    struct Item
    {
        FireRecord record;
        qint64 number = 0; // 1-based place in the file
        qint64 length = 0; // bytes the record took in the file, line end included
    };

    explicit FireReader(QIODevice &in);

    // The next record, or nothing at the end of the file. Throws AppException when the device
    // cannot be read.
    std::optional<Item> Next();

private:
    QIODevice &m_in;
    qint64 m_number = 0;
};

struct FireFileFault
{
    qint64 record = 0; // the record's place in the file, 1-based; 0 for the file as a whole
    char type = 0;     // its record type as read
    QString name;      // the payee's name on a B record, the payer's on an A
    QString message;
};

struct FireFileReport
{
    qint64 records = 0;
    int transmitters = 0;              // T records
    int payers = 0;                    // A records
    int payees = 0;                    // B records
    int states = 0;                    // K records
    std::vector<FireFileFault> faults; // at most kMaxFaults, in file order
    qint64 faultsLeftOut = 0;          // further faults not listed

    static constexpr int kMaxFaults = 1000;
    bool Passed() const { return faults.empty(); }
};

// Every fault that would make FIRE reject the file or that loses money: record lengths, record
// types and order, sequence numbers, the payment year, the TCC, TINs, payees' names and
// addresses, amount codes not declared, state codes outside the Combined Federal/State Filing
// Program, and counts and totals that do not match their records.
FireFileReport CheckFireFile(QIODevice &in);

// The same for a file on disk; a file that cannot be opened throws AppException.
FireFileReport CheckFireFile(const QString &path);

} // namespace kovrin
