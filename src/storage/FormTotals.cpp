/*
 * Maps each form type to the payee boxes that make up its reported amount and to its withholding
 * box. It sums those boxes for one payee and accumulates the sums across payees in FormTotals.
 * kBoxes is indexed by the numeric value of FormType, so its rows must keep that enum's order.
 */
#include "storage/FormTotals.h"

#include <array>

namespace kovrin {

namespace {

using F = PayeeField;

constexpr std::array k1098 = {F::F1098_1, F::F1098_6};
constexpr std::array kDIV = {F::F1099DIV1a, F::F1099DIV2a, F::F1099DIV3, F::F1099DIV9, F::F1099DIV10, F::F1099DIV12};
constexpr std::array kINT = {F::F1099INT1, F::F1099INT3, F::F1099INT8, F::F1099INT10, F::F1099INT11, F::F1099INT13};
constexpr std::array kMISC = {F::F1099MISC1, F::F1099MISC2, F::F1099MISC3,  F::F1099MISC5,  F::F1099MISC6,
                              F::F1099MISC8, F::F1099MISC9, F::F1099MISC10, F::F1099MISC11, F::F1099MISC14};
constexpr std::array kNEC = {F::F1099NEC1};
constexpr std::array kR = {F::F1099R1};
constexpr std::array kS = {F::F1099S2};

// In FormType order.
const std::array<FormAmountBoxes, kFormTypeCount> kBoxes = {{
    {k1098, std::nullopt},
    {kDIV, F::F1099DIV4},
    {kINT, F::F1099INT4},
    {kMISC, F::F1099MISC4},
    {kNEC, F::F1099NEC4},
    {kR, F::F1099R4},
    {kS, std::nullopt},
}};

} // namespace

const FormAmountBoxes &AmountBoxesOf(FormType type)
{
    // at() throws std::out_of_range for a type past the table instead of reading beyond it.
    return kBoxes.at(std::size_t(type));
}

double ReportedAmount(const TPayeeRecord &payee, FormType type)
{
    double sum = 0;
    for (PayeeField box : AmountBoxesOf(type).reported)
        sum += payee.amount(box);
    return sum;
}

double WithheldAmount(const TPayeeRecord &payee, FormType type)
{
    const auto withheld = AmountBoxesOf(type).withheld;
    // Forms without a withholding box (the 1098 and the 1099-S here) give 0.
    return withheld ? payee.amount(*withheld) : 0.0;
}

void FormTotals::add(const TPayeeRecord &payee, FormType type)
{
    FormTotalWithheld += WithheldAmount(payee, type);
    const double reported = ReportedAmount(payee, type);
    FormTotalAmount += reported;
    // Withholding is added even when the reported sum is not above 0. For example, reported 0 and
    // withheld 50 adds 50 to FormTotalWithheld and nothing to FormCount.
    if (reported > 0)
        ++FormCount;
}

} // namespace kovrin
