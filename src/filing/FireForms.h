#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"

#include <QString>

#include <optional>
#include <span>

namespace kovrin {

// What each form puts into the FIRE records beyond the layout: which box goes into which
// payment amount field of the B record, and which boxes hold the state and local figures.

struct FireAmountBox
{
    char code;        // the payment amount code, one of kFireAmountCodes
    PayeeField field; // the payee's box
    const char *box;  // the box as the form names it: "1", "2a", ...
};

struct FireFormFacts
{
    std::span<const FireAmountBox> amounts; // in amount code order
    // The two state lines' boxes (state tax withheld; state income or distribution) and the
    // local tax withheld (the 1099-R only); nothing for a form without them.
    std::optional<PayeeField> stateTaxWithheld[2];
    std::optional<PayeeField> stateIncome[2];
    std::optional<PayeeField> localTaxWithheld[2];
    // Whether the form takes part in the Combined Federal/State Filing Program.
    bool combinedFiling;
};

const FireFormFacts &FireFormOf(FormType form);

// The Combined Federal/State Filing Program's code of a state ("CT" → "08"), or nothing when the
// state does not take part.
std::optional<QString> CombinedFilingStateCode(const QString &state);
// The state of a Combined Federal/State Filing code ("08" → "CT"), or nothing.
std::optional<QString> StateOfCombinedFilingCode(const QString &code);

} // namespace kovrin
