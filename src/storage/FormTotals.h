#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"

#include <optional>
#include <span>

namespace kovrin {

// Which boxes of a form count as its reported amounts and which box is its federal withholding,
// for the Form 1096 totals and for deciding whether a payee has a form to print.
struct FormAmountBoxes
{
    std::span<const PayeeField> reported;
    std::optional<PayeeField> withheld;
};

const FormAmountBoxes &AmountBoxesOf(FormType type);

// The sum of the reported amounts of one payee's form, as stored, without rounding.
double ReportedAmount(const TPayeeRecord &payee, FormType type);
// The payee's federal withholding on the form (0 for forms without it).
double WithheldAmount(const TPayeeRecord &payee, FormType type);

struct FormTotals
{
    int FormCount = 0;            // payees whose reported amounts sum above 0
    double FormTotalAmount = 0;   // all reported amounts
    double FormTotalWithheld = 0; // all withholding, payees without a form included

    void add(const TPayeeRecord &payee, FormType type);
};

} // namespace kovrin
