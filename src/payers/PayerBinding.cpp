/*
 * Describes the payer window as data: a control table placing each label and field, fifteen
 * refusal rules tested against a TPayerRecord, and a compose step that derives CityStZip and the
 * SignerPresent flag. PayerBinding bundles the three into one WindowBinding, built on its first
 * call. The placement helpers turn a row or line number into coordinates, so moving a control
 * means changing its row, not its pixels. Several rules look at a pair of fields, such as a state
 * and its ID number, and they read the stored record rather than the controls.
 */
#include "payers/PayerBinding.h"

#include "helpers/IdentifierChecks.h"
#include "helpers/TextHelpers.h"

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

namespace {

// Two columns of label and field below the two name lines, which span both; the signer block
// and the buttons below them.
constexpr std::int16_t kNameTop = 10;
// The first column row sits below the second name line at 34; rows step by 23, so row 8 (E-mail
// address, Routing number) is at 60 + 8 × 23 = 244.
constexpr std::int16_t kColumnsTop = 60;
constexpr std::int16_t kRowPitch = 23;
constexpr std::int16_t kLabelDrop = 3; // a label's text sits level with its field's
constexpr std::int16_t kLeftLabel = 10;
constexpr std::int16_t kLeftField = 104;
constexpr std::int16_t kRightLabel = 300;
// The right column puts its labels at 300 and its fields at 416, so a narrow field there ends at
// 416 + 110 = 526.
constexpr std::int16_t kRightField = 416;
constexpr std::int16_t kWide = 180;
constexpr std::int16_t kNarrow = 110;
constexpr std::int16_t kStateWidth = 60;
// The signer caption starts below the last column row at 244 and spans 566 pixels to x 576, the
// same right edge as the name lines (104 + 472).
constexpr std::int16_t kSignerTop = 272;
// Signer name and title share this row, the title field aligned with the right column at 416.
constexpr std::int16_t kSignerFieldsTop = 320;

constexpr ControlPlace nameLine(int line)
{
    return {kLeftField, std::int16_t(kNameTop + line * 24), 472};
}
constexpr ControlPlace nameLabel(int line)
{
    return {kLeftLabel, std::int16_t(kNameTop + line * 24 + kLabelDrop)};
}
constexpr ControlPlace left(int row, std::int16_t width)
{
    return {kLeftField, std::int16_t(kColumnsTop + row * kRowPitch), width};
}
constexpr ControlPlace leftLabel(int row)
{
    return {kLeftLabel, std::int16_t(kColumnsTop + row * kRowPitch + kLabelDrop)};
}
constexpr ControlPlace right(int row, std::int16_t width)
{
    return {kRightField, std::int16_t(kColumnsTop + row * kRowPitch), width};
}
constexpr ControlPlace rightLabel(int row)
{
    return {kRightLabel, std::int16_t(kColumnsTop + row * kRowPitch + kLabelDrop)};
}

// A control that edits the payer field of its own name.
constexpr ControlBinding stored(ControlBinding row)
{
    // Every entry except the LblSigner caption goes through this, so each editable control is tied
    // to the field of its own name.
    row.field = row.control;
    return row;
}

// The masks "999-999-9999", "99-9999999" and "999-99-9999" with every digit optional, literals
// kept in the text and a blank as the fill character. Qt writes an optional digit as "0".
constexpr QLatin1String kPhoneMask = "000-000-0000; "_L1;
constexpr QLatin1String kEINMask = "00-0000000; "_L1;
constexpr QLatin1String kSSNMask = "000-00-0000; "_L1;

constexpr ControlKind kPlain = ControlKind::PlainText;
constexpr ControlKind kText = ControlKind::Text;
constexpr ControlKind kMasked = ControlKind::Masked;
constexpr ControlKind kState = ControlKind::State;

// clang-format off
constexpr ControlBinding kControls[] = {
    stored({.control = "PayerName"_L1, .kind = kPlain, .width = 40, .place = nameLine(0), .label = "Payer's name"_L1, .labelPlace = nameLabel(0)}),
    stored({.control = "TradeName"_L1, .kind = kPlain, .width = 40, .place = nameLine(1), .label = "Trade name"_L1, .labelPlace = nameLabel(1)}),
    stored({.control = "Address1"_L1, .kind = kPlain, .width = 30, .place = left(0, kWide), .label = "Address 1"_L1, .labelPlace = leftLabel(0)}),
    stored({.control = "Address2"_L1, .kind = kPlain, .width = 10, .place = left(1, kNarrow), .label = "Address 2"_L1, .labelPlace = leftLabel(1)}),
    stored({.control = "City"_L1, .kind = kPlain, .width = 16, .place = left(2, kWide), .label = "City"_L1, .labelPlace = leftLabel(2)}),
    stored({.control = "State"_L1, .kind = kState, .place = left(3, kStateWidth), .label = "State"_L1, .labelPlace = leftLabel(3)}),
    stored({.control = "ZipCode"_L1, .kind = kText, .width = 10, .chars = "[0..9,-]"_L1, .place = left(4, kNarrow), .label = "Zip Code"_L1, .labelPlace = leftLabel(4)}),
    stored({.control = "Contact"_L1, .kind = kPlain, .width = 30, .place = left(5, kWide), .label = "Contact"_L1, .labelPlace = leftLabel(5)}),
    stored({.control = "PhoneNum"_L1, .kind = kMasked, .chars = kPhoneMask, .place = left(6, kNarrow), .label = "Telephone no."_L1, .labelPlace = leftLabel(6)}),
    stored({.control = "FaxNum"_L1, .kind = kMasked, .chars = kPhoneMask, .place = left(7, kNarrow), .label = "Fax number"_L1, .labelPlace = leftLabel(7)}),
    stored({.control = "Email"_L1, .kind = kPlain, .width = 40, .place = left(8, kWide), .label = "E-mail address"_L1, .labelPlace = leftLabel(8)}),
    stored({.control = "EmpIDNum"_L1, .kind = kMasked, .chars = kEINMask, .place = right(0, kNarrow), .label = "Federal I.D. no."_L1, .labelPlace = rightLabel(0)}),
    stored({.control = "SocSecNum"_L1, .kind = kMasked, .chars = kSSNMask, .place = right(1, kNarrow), .label = "or Soc. Sec. no."_L1, .labelPlace = rightLabel(1)}),
    stored({.control = "StateName1"_L1, .kind = kState, .emptyAllowed = true, .place = right(2, kStateWidth), .label = "Primary state"_L1, .labelPlace = rightLabel(2)}),
    stored({.control = "StateID1"_L1, .kind = kText, .width = 12, .chars = "[0..9]"_L1, .letterCase = LetterCase::Upper, .place = right(3, kNarrow), .label = "and I.D. no."_L1, .labelPlace = rightLabel(3)}),
    stored({.control = "StateName2"_L1, .kind = kState, .emptyAllowed = true, .place = right(4, kStateWidth), .label = "Secondary state"_L1, .labelPlace = rightLabel(4)}),
    stored({.control = "StateID2"_L1, .kind = kText, .width = 12, .chars = "[0..9]"_L1, .letterCase = LetterCase::Upper, .place = right(5, kNarrow), .label = "and I.D. no."_L1, .labelPlace = rightLabel(5)}),
    stored({.control = "Locality1"_L1, .kind = kPlain, .width = 15, .place = right(6, kNarrow), .label = "Primary locality"_L1, .labelPlace = rightLabel(6)}),
    stored({.control = "Locality2"_L1, .kind = kPlain, .width = 15, .place = right(7, kNarrow), .label = "Secondary locality"_L1, .labelPlace = rightLabel(7)}),
    stored({.control = "RTN"_L1, .kind = kText, .width = 9, .chars = "[0..9]"_L1, .place = right(8, kNarrow), .label = "Routing number"_L1, .labelPlace = rightLabel(8)}),
    {.control = "LblSigner"_L1, .kind = ControlKind::Caption, .place = {kLeftLabel, kSignerTop, 566},
     .label = "Person responsible for signing tax forms  (this data is optional, however, if you enter a name, you must "
              "also complete the title field). If you complete these fields, the name will be printed on the signature "
              "line along with the current date:"_L1},
    stored({.control = "SignerName"_L1, .kind = kText, .width = 30, .chars = "[]"_L1, .place = {50, kSignerFieldsTop, 240}, .label = "Name"_L1, .labelPlace = {kLeftLabel, kSignerFieldsTop + kLabelDrop}}),
    stored({.control = "SignerTitle"_L1, .kind = kText, .width = 20, .chars = "[]"_L1, .place = {kRightField, kSignerFieldsTop, 160}, .label = "Title"_L1, .labelPlace = {kRightLabel, kSignerFieldsTop + kLabelDrop}}),
};
// clang-format on

QString textOf(const TPayerRecord &payer, PayerField field)
{
    // Hands the stored text to the validity checks as it is, with no trimming.
    return payer.text(field);
}

bool blank(const TPayerRecord &payer, PayerField field)
{
    // Besides the required fields, it gates the optional ones: RTN is checked for validity only
    // when not blank, and a title is demanded only when the signer name is not blank.
    return IsBlank(payer.text(field));
}

// A state field with no code chosen stores an empty text.
bool stateChosen(const TPayerRecord &payer, PayerField field)
{
    // For the primary state the three rules split the cases: no state and no ID gives "missing",
    // an ID without a state gives "invalid", and a state without an ID refuses StateID1. The
    // secondary pair raises nothing when both are empty. The EmpIDNum rule passes when either the
    // EIN or the SSN is valid, and its refusal always focuses EmpIDNum.
    return !payer.text(field).isEmpty();
}

using Rule = FieldRule<TPayerRecord>;

// clang-format off
const Rule kRules[] = {
    {"PayerName"_L1, "Payer name is missing."_L1, [](const TPayerRecord &p) { return blank(p, PayerField::PayerName); }},
    {"Address1"_L1, "Payer address 1 is missing."_L1, [](const TPayerRecord &p) { return blank(p, PayerField::Address1); }},
    {"City"_L1, "Payer's city name is missing."_L1, [](const TPayerRecord &p) { return blank(p, PayerField::City); }},
    {"State"_L1, "Payer's state name is missing."_L1, [](const TPayerRecord &p) { return !stateChosen(p, PayerField::State); }},
    {"ZipCode"_L1, "Payer's Zip Code is invalid."_L1, [](const TPayerRecord &p) { return !IsValidZip(textOf(p, PayerField::ZipCode)); }},
    {"Contact"_L1, "Payer's contact person is missing."_L1, [](const TPayerRecord &p) { return blank(p, PayerField::Contact); }},
    {"PhoneNum"_L1, "Payer's telephone number is invalid."_L1, [](const TPayerRecord &p) { return !IsValidPhone(textOf(p, PayerField::PhoneNum)); }},
    // One valid taxpayer identification number is enough.
    {"EmpIDNum"_L1, "Payer's Employer I.D. or Social security number is invalid."_L1,
     [](const TPayerRecord &p) { return !IsValidEIN(textOf(p, PayerField::EmpIDNum)) && !IsValidSSN(textOf(p, PayerField::SocSecNum)); }},
    {"RTN"_L1, "Routing number is invalid."_L1,
     [](const TPayerRecord &p) { return !blank(p, PayerField::RTN) && !IsValidRoutingNumber(textOf(p, PayerField::RTN)); }},
    {"StateName1"_L1, "Primary State Code and ID number are missing."_L1,
     [](const TPayerRecord &p) { return blank(p, PayerField::StateID1) && !stateChosen(p, PayerField::StateName1); }},
    {"StateName1"_L1, "Primary State Code is invalid."_L1,
     [](const TPayerRecord &p) { return !blank(p, PayerField::StateID1) && !stateChosen(p, PayerField::StateName1); }},
    {"StateID1"_L1, "Primary state ID number is missing."_L1,
     [](const TPayerRecord &p) { return blank(p, PayerField::StateID1) && stateChosen(p, PayerField::StateName1); }},
    {"StateName2"_L1, "Secondary State Code is missing."_L1,
     [](const TPayerRecord &p) { return !blank(p, PayerField::StateID2) && !stateChosen(p, PayerField::StateName2); }},
    {"StateID2"_L1, "Secondary state ID number is missing."_L1,
     [](const TPayerRecord &p) { return blank(p, PayerField::StateID2) && stateChosen(p, PayerField::StateName2); }},
    {"SignerTitle"_L1, "Signer title is missing."_L1,
     [](const TPayerRecord &p) { return !blank(p, PayerField::SignerName) && blank(p, PayerField::SignerTitle); }},
};
// clang-format on

// Composed from what the record now holds, so each part is already cut to its width.
void composePayer(TPayerRecord &payer)
{
    // Rebuilt on every compose from the stored city, state and ZIP code; an empty state gives two
    // blanks, as in "Salem  97301".
    payer.setText(
        PayerField::CityStZip,
        ComposeCityStZip(payer.text(PayerField::City), payer.text(PayerField::State), payer.text(PayerField::ZipCode)));
    // SignerPresent has no control and follows the signer name alone, so clearing the name clears
    // the flag on the next compose.
    payer.setFlag(PayerField::SignerPresent, IsSignerPresent(payer.text(PayerField::SignerName)));
}

} // namespace

const WindowBinding<TPayerRecord> &PayerBinding()
{
    // Initialized once, on the first call, as the language guarantees for a function-local static;
    // later calls return the same object.
    static const WindowBinding<TPayerRecord> binding{kControls, kRules, composePayer};
    return binding;
}

QString ComposeCityStZip(const QString &city, const QString &state, const QString &zipCode)
{
    // The parts are joined exactly as given, one blank between each, with no trimming or cutting
    // here.
    return city + QLatin1Char(' ') + state + QLatin1Char(' ') + zipCode;
}

bool IsSignerPresent(const QString &signerName)
{
    // Uses IsBlank, the same test the SignerTitle rule applies to the name, so the flag and that
    // rule agree on whether a signer is given.
    return !IsBlank(signerName);
}

} // namespace kovrin
