/*
 * Describes the payee identity window as data: a control table that places each label and field,
 * eight refusal rules tested against a TPayeeRecord, and a compose step that derives PayeeName and
 * CityStZip. PayeeBinding bundles the three into one WindowBinding, built on its first call. The
 * rules and the compose step share the two small readers blank and individual, and both read the
 * record itself rather than any control, so they see only what has been stored into it.
 */
#include "payers/PayeeBinding.h"

#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

namespace {

// The widest name ComposePayeeName keeps, the same 40 characters the control table gives the
// PayeeName and CompName fields.
constexpr int kPayeeNameLength = 40;

// Labels at the left, fields from x = 104, one row every 28 pixels; the last and first names
// have their labels above them.
constexpr std::int16_t kLabelLeft = 8;
constexpr std::int16_t kFieldLeft = 104;
// The second field of a shared row: 262 = 104 + 150 + 8, the first field's width plus an 8-pixel
// gap, so First name and State sit beside Last name and City.
constexpr std::int16_t kSecondField = 262;
// Moves a side label down so its text lines up with its field; City's label is at 140 + 3 = 143.
constexpr std::int16_t kLabelDrop = 3;

constexpr std::int16_t rowTop(int row)
{
    // Row 0 starts at 28, under the caption at 10 and the name labels at 12; row 4 (City, State,
    // ZIP code) is at 28 + 4 × 28 = 140.
    return std::int16_t(28 + 28 * row);
}

// A control that edits the payee field of its own name.
constexpr ControlBinding stored(ControlBinding row)
{
    // The caption LblPayeesName is the only entry that skips this, so it is tied to no field.
    row.field = row.control;
    return row;
}

constexpr ControlKind kPlain = ControlKind::PlainText;
constexpr QLatin1String kDigitsAndHyphen = "[0..9,-]"_L1;

// clang-format off
constexpr ControlBinding kControls[] = {
    {.control = "LblPayeesName"_L1, .kind = ControlKind::Caption, .place = {kLabelLeft, 10}, .label = "Payee's name:"_L1},
    stored({.control = "Individual"_L1, .kind = ControlKind::CheckBox, .place = {kLabelLeft, rowTop(0), 90}, .label = "Indi&vidual*"_L1}),
    stored({.control = "LastName"_L1, .kind = kPlain, .width = 20, .place = {kFieldLeft, rowTop(0), 150}, .label = "Last name"_L1, .labelPlace = {kFieldLeft, 12}}),
    stored({.control = "FirstName"_L1, .kind = kPlain, .width = 20, .place = {kSecondField, rowTop(0), 150}, .label = "First name"_L1, .labelPlace = {kSecondField, 12}}),
    stored({.control = "PayeeName"_L1, .kind = kPlain, .width = 40, .place = {kFieldLeft, rowTop(1), 308}}),
    stored({.control = "CompName"_L1, .kind = kPlain, .width = 40, .place = {kFieldLeft, rowTop(2), 308}, .label = "Trade name"_L1, .labelPlace = {kLabelLeft, rowTop(2) + kLabelDrop}}),
    stored({.control = "Address1"_L1, .kind = kPlain, .width = 30, .place = {kFieldLeft, rowTop(3), 308}, .label = "Street Address"_L1, .labelPlace = {kLabelLeft, rowTop(3) + kLabelDrop}}),
    stored({.control = "City"_L1, .kind = kPlain, .width = 16, .place = {kFieldLeft, rowTop(4), 150}, .label = "City, State, Zip"_L1, .labelPlace = {kLabelLeft, rowTop(4) + kLabelDrop}}),
    stored({.control = "State"_L1, .kind = ControlKind::State, .place = {kSecondField, rowTop(4), 56}}),
    stored({.control = "ZipCode"_L1, .kind = ControlKind::Text, .width = 10, .chars = kDigitsAndHyphen, .place = {324, rowTop(4), 88}}),
    stored({.control = "SSN_IDNum"_L1, .kind = ControlKind::Text, .width = 11, .chars = kDigitsAndHyphen, .place = {kFieldLeft, rowTop(5), 120}, .label = "Federal ID no."_L1, .labelPlace = {kLabelLeft, rowTop(5) + kLabelDrop}}),
};
// clang-format on

bool blank(const TPayeeRecord &payee, PayeeField field)
{
    // Blank is whatever IsBlank decides about the stored text; the State rule tests isEmpty
    // instead.
    return IsBlank(payee.text(field));
}

bool individual(const TPayeeRecord &payee)
{
    return payee.flag(PayeeField::Individual);
}

// clang-format off
const FieldRule<TPayeeRecord> kRules[] = {
    {"LastName"_L1, "Payee's Last name is missing"_L1, [](const TPayeeRecord &p) { return individual(p) && blank(p, PayeeField::LastName); }},
    {"FirstName"_L1, "Payee's First name is missing"_L1, [](const TPayeeRecord &p) { return individual(p) && blank(p, PayeeField::FirstName); }},
    {"PayeeName"_L1, "Payee's name is missing"_L1, [](const TPayeeRecord &p) { return !individual(p) && blank(p, PayeeField::PayeeName); }},
    {"Address1"_L1, "Payee address is missing"_L1, [](const TPayeeRecord &p) { return blank(p, PayeeField::Address1); }},
    {"City"_L1, "Payee's city name is missing"_L1, [](const TPayeeRecord &p) { return blank(p, PayeeField::City); }},
    // A state field with no code chosen stores an empty text.
    {"State"_L1, "Payee's State code is missing"_L1, [](const TPayeeRecord &p) { return p.text(PayeeField::State).isEmpty(); }},
    {"ZipCode"_L1, "Payee's Zip Code is not valid"_L1, [](const TPayeeRecord &p) { return !IsValidZip(p.text(PayeeField::ZipCode)); }},
    {"SSN_IDNum"_L1, "Payee's Federal ID number is not valid"_L1,
     [](const TPayeeRecord &p) { return !IsValidSSN(p.text(PayeeField::SSN_IDNum)) && !IsValidEIN(p.text(PayeeField::SSN_IDNum)); }},
};
// clang-format on

// The last and first names stay stored as typed, also for a business.
void composePayee(TPayeeRecord &payee)
{
    // Only an individual's PayeeName is rebuilt, and a business keeps the name typed there; first
    // "Jane" and last "Doe" give "Jane Doe".
    if (individual(payee))
        payee.setText(PayeeField::PayeeName,
                      ComposePayeeName(payee.text(PayeeField::FirstName), payee.text(PayeeField::LastName)));
    // Rebuilt for every payee from the values already stored, joined by single blanks: "Salem",
    // "OR", "97301" give "Salem OR 97301"; an empty state leaves two blanks in a row.
    payee.setText(PayeeField::CityStZip,
                  payee.text(PayeeField::City) + u' ' + payee.text(PayeeField::State) + u' '
                      + payee.text(PayeeField::ZipCode));
}

} // namespace

const WindowBinding<TPayeeRecord> &PayeeBinding()
{
    // Initialized once, on the first call, as the language guarantees for a function-local static;
    // every later call returns the same object.
    static const WindowBinding<TPayeeRecord> binding{kControls, kRules, composePayee};
    return binding;
}

QString ComposePayeeName(const QString &firstName, const QString &lastName)
{
    // The blank is added before cutting, so a first name of 40 characters or more leaves no room
    // for the last name, and an empty first name gives a leading blank.
    return LeftStr(firstName + u' ' + lastName, kPayeeNameLength);
}

} // namespace kovrin
