#pragma once

#include "forms/FormType.h"
#include "payers/PayerRecord.h"
#include "printing/NextPayee.h"
#include "storage/Settings.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace kovrin {

// One payer file of a transmission.
struct FireFiler
{
    QString fileName; // the payee file, shown with its faults
    TPayerRecord payer;
    // Starts a walk over the payees, in the order their B records are to be written; called once
    // for checking and once for writing.
    std::function<NextPayee()> payees;
};

struct FireChoices
{
    std::vector<FormType> forms; // written in FormType order, each once
    bool testFile = false;       // a test file for the IRS's test system, not a filing
    bool combinedFiling = false; // Combined Federal/State Filing: state codes and K records
};

// A fault that keeps the file from being written, for the user to mend.
struct FireProblem
{
    QString fileName; // the payer file; empty for the transmitter
    std::optional<FormType> form;
    int payeeRecNum = -1; // the payee's RecNum, -1 for the payer or the transmitter
    QString payeeName;    // empty for the payer or the transmitter
    QString box;          // where to mend it: "Box 1", "TIN", "Name", "Address", "TCC", ...
    QString message;

    friend bool operator==(const FireProblem &, const FireProblem &) = default;
};

// What a written file holds.
struct FireSummary
{
    int payers = 0; // A records
    int payees = 0; // B records
    int states = 0; // K records
    int records = 0;
};

// Writes the IRS FIRE file of one or more payer files and form types. Each payee that gets a
// program-generated form gets a B record. Texts go in upper case in the characters FIRE takes:
// accented letters lose their accents; any other character is a fault, never dropped silently.
class FireWriter
{
public:
    FireWriter(FireTransmitter transmitter, FireChoices choices);

    void AddFiler(FireFiler filer);

    // Every fault of the transmitter, the payers and the payees; empty when the file can be
    // written.
    std::vector<FireProblem> Check() const;

    // Writes the file to `out` (a new, empty device that can seek). Throws AppException when
    // Check() finds a fault or the device cannot be written.
    FireSummary Write(QIODevice &out) const;

private:
    FireTransmitter m_transmitter;
    FireChoices m_choices;
    std::vector<FireFiler> m_filers;
};

// The vendor of the software that wrote the file, as the T record names it.
inline constexpr char kFireVendorName[] = "KOVRIN 2022";

} // namespace kovrin
