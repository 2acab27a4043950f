/*
 * Holds each payee form's validation rules and the table tying every form screen to its binding,
 * captions, help and rules. Each rule pairs the control to focus, a message and a predicate over
 * FormEntries that returns true when the entries are wrong. FormScreen::Check walks a screen's
 * rules in table order and stops at the first that fires, so earlier rules win: on the 1099-R a
 * missing distribution code is reported before an invalid one. Predicates read payee amounts,
 * texts and flags and, for state and locality lines, the payer. kScreens is indexed by FormType
 * value; the 1096 screen stands apart.
 */
#include "forms/FormScreen.h"

#include "forms/DistributionCodes.h"
#include "forms/FormLabels.h"
#include "helpers/DateHelpers.h"
#include "helpers/TextHelpers.h"

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

const QLatin1String kInstructionsMissing = "The IRS Instructions cannot be found"_L1;

namespace {

using Rule = FieldRule<FormEntries>;

// Most rules count a box as holding data only when its amount is above zero.
double box(const FormEntries &e, PayeeField field)
{
    return e.payee.amount(field);
}

// Text boxes such as 1099-INT box 7 or 1099-DIV box 8 are tested for blankness, not for an amount.
bool blank(const FormEntries &e, PayeeField field)
{
    return IsBlank(e.payee.text(field));
}

// A state line of the payer counts as filled when it has a code or a number.
bool stateLineBlank(const FormEntries &e, int line)
{
    return IsBlank(PayerStateLine(e.payer, line));
}

// A locality line is a single payer field, so unlike a state line there is no code and number to
// combine.
bool localityBlank(const FormEntries &e, int line)
{
    return IsBlank(e.payer.text(line == 1 ? PayerField::Locality1 : PayerField::Locality2));
}

constexpr QLatin1String kKeepFocus{};

// clang-format off
constexpr Rule kRules1099NEC[] = {
    {"F1099NEC7_1"_L1, "Boxes 6 and 7 must not be blank when there is data in box 5."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099NEC5_1) > 0 && (stateLineBlank(e, 1) || box(e, PayeeField::F1099NEC7_1) == 0); }},
    {kKeepFocus, "Box 6 must not be blank when there is data in box 7."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099NEC7_1) > 0 && stateLineBlank(e, 1); }},
    {"F1099NEC7_2"_L1, "Boxes 6 and 7 must not be blank when there is data in box 5."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099NEC5_2) > 0 && (stateLineBlank(e, 2) || box(e, PayeeField::F1099NEC7_2) == 0); }},
    {kKeepFocus, "Box 6 must not be blank when there is data in box 7."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099NEC7_2) > 0 && stateLineBlank(e, 2); }},
};

// The two "box 17" messages differ between the first and the second state line.
constexpr Rule kRules1099MISC[] = {
    {"F1099MISC18_1"_L1, "Boxes 17 and 18 must not be blank when there is data in box 16."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099MISC16_1) > 0 && (stateLineBlank(e, 1) || box(e, PayeeField::F1099MISC18_1) == 0); }},
    {kKeepFocus, "Box 17 must be completed when there is data in box 18."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099MISC18_1) > 0 && stateLineBlank(e, 1); }},
    {"F1099MISC18_2"_L1, "Boxes 17 and 18 must not be blank when there is data in box 16."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099MISC16_2) > 0 && (stateLineBlank(e, 2) || box(e, PayeeField::F1099MISC18_2) == 0); }},
    {kKeepFocus, "Box 17 must not be blank when there is data in box 18."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099MISC18_2) > 0 && stateLineBlank(e, 2); }},
};

// Each INT rule is the other's converse: an amount in box 6 needs text in box 7 (focus on box 7),
// and text in box 7 needs an amount above zero in box 6 (focus on box 6).
constexpr Rule kRules1099INT[] = {
    {"F1099INT7"_L1, "If you enter an amount in box 6, you must complete box 7"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099INT6) > 0 && blank(e, PayeeField::F1099INT7); }},
    {"F1099INT6"_L1, "If you complete box 7, you must enter an amount in box 6"_L1,
     [](const FormEntries &e) { return !(box(e, PayeeField::F1099INT6) > 0) && !blank(e, PayeeField::F1099INT7); }},
};

// Example for the second rule: 2b = 10, 2c = 5, 2d = 0 and 2f = 0 sum to 15, which exceeds a box
// 2a of 12, so the check fails with the focus on 2a. The 1b rule comes first, so a payee breaking
// both sees only the 1b message.
constexpr Rule kRules1099DIV[] = {
    {"F1099DIV1b"_L1, "Value of Box 1b cannot be greater than the value of Box 1a"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099DIV1b) > box(e, PayeeField::F1099DIV1a); }},
    // Summed in the order written: 2b + 2c, then + 2d, then + 2f.
    {"F1099DIV2a"_L1, "Value of Box 2a must not be less than the sum Value of boxes 2b, 2c, 2d and 2f"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099DIV2b) + box(e, PayeeField::F1099DIV2c) + box(e, PayeeField::F1099DIV2d) + box(e, PayeeField::F1099DIV2f) > box(e, PayeeField::F1099DIV2a); }},
    {"F1099DIV2e"_L1, "Value of box 2e cannot be greater than th value of box 1a"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099DIV2e) > box(e, PayeeField::F1099DIV1a); }},
    {"F1099DIV5"_L1, "Value of Box 5 cannot be greater than the value of Box 1a"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099DIV5) > box(e, PayeeField::F1099DIV1a); }},
    {"F1099DIV8"_L1, "If you enter an amount in box 7, you must complete box 8"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099DIV7) > 0 && blank(e, PayeeField::F1099DIV8); }},
    {"F1099DIV7"_L1, "If you complete box 8, you must enter an amount in box 7"_L1,
     [](const FormEntries &e) { return !(box(e, PayeeField::F1099DIV7) > 0) && !blank(e, PayeeField::F1099DIV8); }},
};

// Without a gross distribution the distribution code is not examined.
constexpr Rule kRules1099R[] = {
    {"F1099R2"_L1, "Box 2a cannot be greater than box 1"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R2) > box(e, PayeeField::F1099R1); }},
    {"F1099R3"_L1, "Box 3 cannot be greater than box 2a"_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R3) > box(e, PayeeField::F1099R2); }},
    {"F1099R7"_L1, "Distribution code is missing."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R1) > 0 && blank(e, PayeeField::F1099R7); }},
    {"F1099R7"_L1, "Distribution Code is invalid.~~Check the specific IRS instructions~regarding the correct combinations~of Distribution Codes for box 7."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R1) > 0 && !IsAcceptedDistributionEntry(e.payee.text(PayeeField::F1099R7)); }},
    {"F1099R16_1"_L1, "Boxes 15 and 16 must not be blank when there is data in box 14."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R14_1) > 0 && (stateLineBlank(e, 1) || box(e, PayeeField::F1099R16_1) == 0); }},
    {kKeepFocus, "Box 15 must not be blank when there is data in box 16."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R16_1) > 0 && stateLineBlank(e, 1); }},
    {"F1099R16_2"_L1, "Boxes 15 and 16 must not be blank when there is data in box 14."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R14_2) > 0 && (stateLineBlank(e, 2) || box(e, PayeeField::F1099R16_2) == 0); }},
    {kKeepFocus, "Box 15 must not be blank when there is data in box 16."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R16_2) > 0 && stateLineBlank(e, 2); }},
    {"F1099R19_1"_L1, "Boxes 18 and 19 must not be blank when there is data in box 17."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R17_1) > 0 && (localityBlank(e, 1) || box(e, PayeeField::F1099R19_1) == 0); }},
    {kKeepFocus, "Box 18 must not be blank when there is data in box 19."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R19_1) > 0 && localityBlank(e, 1); }},
    {"F1099R19_2"_L1, "Boxes 18 and 19 must not be blank when there is data in box 17."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R17_2) > 0 && (localityBlank(e, 2) || box(e, PayeeField::F1099R19_2) == 0); }},
    {kKeepFocus, "Box 18 must not be blank when there is data in box 19."_L1,
     [](const FormEntries &e) { return box(e, PayeeField::F1099R19_2) > 0 && localityBlank(e, 2); }},
};

// A payee without mortgage interest and points has no Form 1098 and is not checked at all.
bool has1098(const FormEntries &e)
{
    // Example: box 1 = 0 and box 6 = 250 still counts as a 1098, so all three of its rules run;
    // only both boxes at zero skip them.
    return !(box(e, PayeeField::F1098_1) == 0 && box(e, PayeeField::F1098_6) == 0);
}

bool box8Blank(const FormEntries &e)
{
    // The seven lines of box 8; one non-blank line is enough.
    for (PayeeField line : {PayeeField::F1098_8_1, PayeeField::F1098_8_2, PayeeField::F1098_8_3, PayeeField::F1098_8_4,
                            PayeeField::F1098_8_5, PayeeField::F1098_8_6, PayeeField::F1098_8_7}) {
        if (!blank(e, line))
            return false;
    }
    return true;
}

// Box 8 is required only when the box 7 check is off, and box 9 is read as an integer, so any
// non-zero count passes.
constexpr Rule kRules1098[] = {
    {"F1098_3"_L1, "Mortgage origination date is invalid"_L1,
     [](const FormEntries &e) { return has1098(e) && !IsValidDate(e.payee.text(PayeeField::F1098_3)); }},
    {"F1098_8_1"_L1, "When box 7 is not checked; you must complete~atleast one line within box 8"_L1,
     [](const FormEntries &e) { return has1098(e) && !e.payee.flag(PayeeField::F1098_7) && box8Blank(e); }},
    {"F1098_9"_L1, "Number of properties securing the mortgage must not be zero"_L1,
     [](const FormEntries &e) { return has1098(e) && e.payee.integer(PayeeField::F1098_9) == 0; }},
};

// Every payee shown needs a date of closing in 2022, whatever the other boxes hold.
constexpr Rule kRules1099S[] = {
    {"F1099S1"_L1, "Date of closing is invalid"_L1,
     [](const FormEntries &e) { return !IsValidDate(e.payee.text(PayeeField::F1099S1)); }},
    {"F1099S1"_L1, "Date of closing must be within calendar year 2022"_L1,
     [](const FormEntries &e) { return !IsDateInRange(e.payee.text(PayeeField::F1099S1), QStringLiteral("01/01/2022"), QStringLiteral("12/31/2022")); }},
};

// Shared by six of the seven payee screens; the 1099-NEC and the 1096 carry their own text.
constexpr QLatin1String kNoForms = "There are no forms available for printing"_L1;

// Rows must stay in FormType order, since FormScreenOf indexes this array with the enum's value;
// each row looks up its binding through FormBindingOf as the table is built. Only the 1099-R sets
// storesBeforeCheckOnClose, and the 1099-NEC row names the 1099-MISC instructions file.
const FormScreen kScreens[] = {
    {FormType::Form1098, FormBindingOf(FormType::Form1098), "Form 1098 Mortgage Interest Statement"_L1, "Form 1098"_L1, 13, "i1098_22.pdf"_L1, "F1098"_L1, kNoForms, false, kRules1098},
    {FormType::Form1099DIV, FormBindingOf(FormType::Form1099DIV), "Form 1099-DIV Dividends and Distributions"_L1, "Form 1099-DIV"_L1, 14, "i1099div22.pdf"_L1, "F1099DIV"_L1, kNoForms, false, kRules1099DIV},
    {FormType::Form1099INT, FormBindingOf(FormType::Form1099INT), "Form 1099-INT Interest Income"_L1, "Form 1099-INT"_L1, 15, "i1099int22.pdf"_L1, "F1099INT"_L1, kNoForms, false, kRules1099INT},
    {FormType::Form1099MISC, FormBindingOf(FormType::Form1099MISC), "Form 1099-MISC Miscellaneous Information"_L1, "Form 1099-MISC"_L1, 16, "i1099misc22.pdf"_L1, "F1099MISC"_L1, kNoForms, false, kRules1099MISC},
    // The 1099-NEC screen has no help topic of its own; F1 opens the topic of its menu command.
    {FormType::Form1099NEC, FormBindingOf(FormType::Form1099NEC), "Form 1099-NEC Nonemployee Compensation"_L1, "Form 1099-NEC"_L1, 26, "i1099misc22.pdf"_L1, "F1099NEC"_L1, "There are no forms available for printing."_L1, false, kRules1099NEC},
    {FormType::Form1099R, FormBindingOf(FormType::Form1099R), "Form 1099-R Distributions From Pensions, Annuities, Retirement or Profit Sharing Plans, IRAs. Insurance Contracts, etc."_L1, "Form 1099-R"_L1, 17, "i1099r22.pdf"_L1, "F1099R"_L1, kNoForms, true, kRules1099R},
    {FormType::Form1099S, FormBindingOf(FormType::Form1099S), "Form 1099-S Proceeds From Real Estate Transactions"_L1, "Form 1099-S"_L1, 18, "i1099s22.pdf"_L1, "F1099S"_L1, kNoForms, false, kRules1099S},
};

// The 1096 screen has no form type, no instructions file and an empty rule span, so its Check
// always returns nothing.
const FormScreen k1096Screen{std::nullopt, Form1096Binding(), "Form 1096 Annual Summary and Transmittal of U.S. Information Returns"_L1, "Form 1096"_L1, 12, {}, "F1096"_L1, "There are no forms of the selected type available for printing"_L1, false, {}};
// clang-format on

} // namespace

std::optional<FieldFailure> FormScreen::Check(const FormEntries &entries) const
{
    // With no rules, or none broken, the loop ends and the result is empty.
    for (const Rule &rule : rules) {
        // A kKeepFocus rule yields an empty field, and TildeToLineBreak turns the '~' marks of a
        // message, as in the 1099-R code message, into line breaks.
        if (rule.broken(entries))
            return FieldFailure{QString(rule.field), TildeToLineBreak(QString(rule.message))};
    }
    return std::nullopt;
}

const FormScreen &FormScreenOf(FormType type)
{
    // Precondition: type is one of the seven FormType values, whose numbers match the rows of
    // kScreens.
    return kScreens[std::size_t(type)];
}

const FormScreen &Form1096Screen()
{
    return k1096Screen;
}

} // namespace kovrin
