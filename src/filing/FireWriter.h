#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "storage/Settings.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace kovrin {

// One step of a walk over a payer file's payees: the payee, and its zero-based place in the
// payee file (which finds it again when a fault is to be mended); `record` is nullptr after the
// last.
struct FirePayee
{
    const TPayeeRecord *record = nullptr;
    int recordIndex = -1;
};
using NextFirePayee = std::function<FirePayee()>;

// One payer file of a transmission.
struct FireFiler
{
    QString fileName; // the payee file, shown with its faults
    TPayerRecord payer;
    // Starts a walk over the payees, in the order their B records are to be written; called once
    // to check and plan and once to write.
    std::function<NextFirePayee()> payees;
};

struct FireChoices
{
    std::vector<FormType> forms; // written in FormType order, each once
    bool testFile = false;       // a test file for the IRS's test system, not a filing
    bool combinedFiling = false; // Combined Federal/State Filing: state codes and K records
    // A correction file: only the returns whose CORRECTED box is ticked, each marked "G" (a
    // one-step correction). FIRE takes corrections in a file of their own; an original file
    // holds every return and marks none.
    bool corrections = false;
};

// A fault that keeps the file from being written, for the user to mend.
struct FireProblem
{
    QString fileName; // the payer file; empty for the transmitter
    std::optional<FormType> form;
    int payeeIndex = -1; // the payee's zero-based place in its file, -1 for the payer or the transmitter
    QString payeeName;   // empty for the payer or the transmitter
    QString box;         // where to mend it: "Box 1", "TIN", "Name", "Address", "TCC", ...
    QString message;

    friend bool operator==(const FireProblem &, const FireProblem &) = default;
};

// Where a fault of a name, TIN or address is mended: the names the faults give as their box. The
// payee's own are kept in the payee window, not on a form.
inline const QString kFireNameBox = QStringLiteral("Name");
inline const QString kFireTinBox = QStringLiteral("TIN");
inline const QString kFireAddressBox = QStringLiteral("Address");
inline const QString kFireCityBox = QStringLiteral("City");
inline const QString kFireStateBox = QStringLiteral("State");
inline const QString kFireZipBox = QStringLiteral("ZIP code");

inline bool IsFireIdentityBox(const QString &box)
{
    return box == kFireNameBox || box == kFireTinBox || box == kFireAddressBox || box == kFireCityBox
        || box == kFireStateBox || box == kFireZipBox;
}

// The box of the fault that no payee has a return of the chosen forms: it belongs to no payer
// file and to no transmitter field.
inline const QString kFireFormsBox = QStringLiteral("Forms");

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
