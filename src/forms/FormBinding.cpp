/*
 * Holds the constant tables that bind each form screen's control names to the boxes of the form's
 * picture and, for entry controls, to the payee field that stores the value. Small constexpr
 * builders fill in the defaults: the box or the field takes the control's own name unless another
 * is given. join concatenates the shared payer and payee label rows with each form's own rows.
 * kBindings holds one binding for each form type and the 1096 last, and the lookup functions index
 * into it or search it by control name.
 */
#include "forms/FormBinding.h"

#include <algorithm>
#include <array>

namespace kovrin {

using namespace Qt::Literals::StringLiterals;

namespace {

// A read-only item over `box`; an item whose box bears its own name names it once.
constexpr ControlBinding shown(ControlKind kind, QLatin1String control, QLatin1String box)
{
    // For example, label("PayerRTN") gets the box "PayerRTN", while label("PayerName",
    // "PayerName1") keeps "PayerName1". No field is set, so the item stores nothing.
    return {.control = control, .kind = kind, .box = box.isEmpty() ? control : box};
}

// An entry control over `box` that stores the payee field of its own name.
constexpr ControlBinding storedIn(ControlKind kind, QLatin1String control, QLatin1String box)
{
    // For example, amount("F1099INT1", "Box1") stores the payee field "F1099INT1" and shows it
    // over "Box1".
    return {.control = control, .kind = kind, .field = control, .box = box};
}

constexpr ControlBinding label(QLatin1String control, QLatin1String box = {})
{
    return shown(ControlKind::Label, control, box);
}
constexpr ControlBinding stateLabel(QLatin1String control, QLatin1String box = {})
{
    return shown(ControlKind::StateLabel, control, box);
}
// The year box of a form's picture shows the tax year.
constexpr ControlBinding calendarYear()
{
    // A caption with no box of its own takes its control name as its box, through shown.
    ControlBinding row = shown(ControlKind::Caption, "LblCalendarYear"_L1, {});
    row.label = "2022"_L1;
    return row;
}
// Shown while the 1099-R's box 7 has the focus; the blanks make it wrap into three lines in its box.
constexpr ControlBinding box7Hint()
{
    ControlBinding row = shown(ControlKind::Caption, "LblBox7Hint"_L1, {});
    row.label = " Double click within    box 7 for a list of   Distribution codes "_L1;
    return row;
}
constexpr ControlBinding cover(QLatin1String control, QLatin1String box = {})
{
    return shown(ControlKind::Cover, control, box);
}
constexpr ControlBinding amount(QLatin1String control, QLatin1String box)
{
    return storedIn(ControlKind::Amount, control, box);
}
constexpr ControlBinding check(QLatin1String control, QLatin1String box)
{
    return storedIn(ControlKind::CheckCell, control, box);
}
constexpr ControlBinding date(QLatin1String control, QLatin1String box)
{
    return storedIn(ControlKind::Date, control, box);
}

// A control with its entry rule written out; it stores the payee field of its own name unless the
// row names another.
constexpr ControlBinding stored(ControlBinding row)
{
    // Rows written out in full, like the 1098's box 8 lines, may leave .field empty, and this
    // fills it with the control name.
    if (row.field.isEmpty())
        row.field = row.control;
    return row;
}

// A check cell over the box of its own name that stores `field`: the CORRECTED, FATCA and 2nd TIN
// notice marks, one field per form.
constexpr ControlBinding mark(QLatin1String control, QLatin1String field)
{
    // Unlike check, the field is passed in, so each form's "Corrected" control can use the same
    // control name and still store a field of its own, such as "Corrected1099DIV".
    return {.control = control, .kind = ControlKind::CheckCell, .field = field, .box = control};
}

// A 1096 check cell: it shows which form the summary is for and stores nothing.
constexpr ControlBinding formCheck(QLatin1String control)
{
    // .field is left empty, which is what marks the cell as storing nothing.
    return {.control = control, .kind = ControlKind::CheckCell, .box = control};
}

// Every form's account number takes the same entry.
constexpr ControlBinding accountNumber(QLatin1String control)
{
    // The field takes the form's own control name, such as "AcctNum1099R", so each form keeps its
    // own account number, while every form's picture names the box "AcctNum". The entry takes up
    // to 25 upper-case letters, digits and hyphens.
    return {.control = control,
            .kind = ControlKind::Text,
            .field = control,
            .width = 25,
            .chars = "[A..Z,0..9,-]"_L1,
            .letterCase = LetterCase::Upper,
            .box = "AcctNum"_L1};
}

// Short names for the entry kinds, used in the rows written out in full.
constexpr ControlKind kPlain = ControlKind::PlainText;
constexpr ControlKind kText = ControlKind::Text;
constexpr ControlKind kDigits = ControlKind::Digits;
constexpr QLatin1String kEveryChar = "[]"_L1; // a filtered edit with no valid characters takes every one

// Builds one array whose size is the sum of the parts' sizes and copies the parts into it in
// argument order with a fold over std::copy. For kForm1099DIV that is 6 payer rows, then 5 payee
// rows, then the form's own rows.
template <std::size_t... Sizes>
constexpr auto join(const std::array<ControlBinding, Sizes> &...parts)
{
    std::array<ControlBinding, (Sizes + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return all;
}

// clang-format off
// The payer's labels of a 1099 screen; the reports name the telephone box differently.
constexpr std::array<ControlBinding, 6> payerLabels(QLatin1String phoneBox = "PayerTelephone"_L1)
{
    // The trade name row fills the payer's second name line; the 1099-S, which has no such line,
    // builds its own list instead of calling this.
    return {
        label("PayerName"_L1, "PayerName1"_L1),
        label("TradeName"_L1, "PayerName2"_L1),
        label("Address"_L1, "PayerAddress"_L1),
        label("CityStZip"_L1, "PayerCityStateZip"_L1),
        label("PhoneNum"_L1, phoneBox),
        label("EmpIDNum"_L1, "PayerFIDN"_L1),
    };
}

// The payee's labels of a 1099 screen.
constexpr std::array kPayeeLabels = {
    label("SSN_IDNum"_L1, "RecipientFIDN"_L1),
    label("PayeeName"_L1, "RecipientName1"_L1),
    label("PayeeCompName"_L1, "RecipientName2"_L1),
    label("PayeeAddress1"_L1, "RecipientAddress1"_L1),
    label("PayeeAddress2"_L1, "RecipientAddress2"_L1),
};

// On the 1098 the filer is the lender, named in the form's RECIPIENT'S/LENDER'S boxes, and the
// payee the borrower, in its PAYER'S/BORROWER'S boxes: the screen's labels keep their names and
// take the swapped boxes.
constexpr ControlBinding kForm1098[] = {
    label("PayerName"_L1, "RecipientName1"_L1),
    label("TradeName"_L1, "RecipientName2"_L1),
    label("Address"_L1, "RecipientAddress"_L1),
    label("CityStZip"_L1, "RecipientCityStateZip"_L1),
    label("PhoneNum"_L1, "RecipientTelephone"_L1),
    label("EmpIDNum"_L1, "RecipientID"_L1),
    label("SSN_IDNum"_L1, "PayerID"_L1),
    label("PayeeName"_L1, "PayerName1"_L1),
    label("PayeeCompName"_L1, "PayerName2"_L1),
    label("PayeeAddress1"_L1, "PayerAddress1"_L1),
    label("PayeeAddress2"_L1, "PayerAddress2"_L1),
    calendarYear(),
    cover("CopyDesignation"_L1),
    mark("Corrected"_L1, "Corrected1098"_L1),
    amount("F1098_1"_L1, "Box1"_L1),
    amount("F1098_2"_L1, "Box2"_L1),
    date("F1098_3"_L1, "Box3"_L1),
    amount("F1098_4"_L1, "Box4"_L1),
    amount("F1098_5"_L1, "Box5"_L1),
    amount("F1098_6"_L1, "Box6"_L1),
    check("F1098_7"_L1, "Box7"_L1),
    stored({.control = "F1098_8_1"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_1"_L1}),
    stored({.control = "F1098_8_2"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_2"_L1}),
    stored({.control = "F1098_8_3"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_3"_L1}),
    stored({.control = "F1098_8_4"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_4"_L1}),
    stored({.control = "F1098_8_5"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_5"_L1}),
    stored({.control = "F1098_8_6"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_6"_L1}),
    stored({.control = "F1098_8_7"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box8_7"_L1}),
    stored({.control = "F1098_9"_L1, .kind = kDigits, .width = 3, .box = "Box9"_L1}),
    stored({.control = "F1098_10"_L1, .kind = kText, .width = 25, .chars = kEveryChar, .box = "Box10"_L1}),
    accountNumber("AcctNum1098"_L1),
    date("F1098_11"_L1, "Box11"_L1),
};

// The state rows are read-only labels over boxes 14 and 15, which show state data; the dollar
// amounts of box 16 are entry controls further down.
constexpr auto kForm1099DIV = join(payerLabels(), kPayeeLabels, std::array{
    stateLabel("StateName1_1"_L1, "Box14_1"_L1),
    stateLabel("StateName1_2"_L1, "Box14_2"_L1),
    stateLabel("StateID2_1"_L1, "Box15_1"_L1),
    stateLabel("StateID2_2"_L1, "Box15_2"_L1),
    calendarYear(),
    cover("CopyDesignation"_L1),
    mark("Corrected"_L1, "Corrected1099DIV"_L1),
    amount("F1099DIV1a"_L1, "Box1a"_L1),
    amount("F1099DIV1b"_L1, "Box1b"_L1),
    amount("F1099DIV2a"_L1, "Box2a"_L1),
    amount("F1099DIV2b"_L1, "Box2b"_L1),
    amount("F1099DIV2c"_L1, "Box2c"_L1),
    amount("F1099DIV2d"_L1, "Box2d"_L1),
    amount("F1099DIV2e"_L1, "Box2e"_L1),
    amount("F1099DIV2f"_L1, "Box2f"_L1),
    amount("F1099DIV3"_L1, "Box3"_L1),
    amount("F1099DIV4"_L1, "Box4"_L1),
    amount("F1099DIV5"_L1, "Box5"_L1),
    amount("F1099DIV6"_L1, "Box6"_L1),
    amount("F1099DIV7"_L1, "Box7"_L1),
    stored({.control = "F1099DIV8"_L1, .kind = kPlain, .width = 12, .box = "Box8"_L1}),
    amount("F1099DIV9"_L1, "Box9"_L1),
    amount("F1099DIV10"_L1, "Box10"_L1),
    mark("FATCA"_L1, "FATCA1099DIV"_L1),
    amount("F1099DIV12"_L1, "Box12"_L1),
    amount("F1099DIV13"_L1, "Box13"_L1),
    accountNumber("AcctNum1099DIV"_L1),
    mark("SecTINnot"_L1, "SecTINnot1099DIV"_L1),
    amount("F1099DIV16_1"_L1, "Box16_1"_L1),
    amount("F1099DIV16_2"_L1, "Box16_2"_L1),
});

// PayerRTN is shown over a box of its own name, because label's box argument defaults to empty.
constexpr auto kForm1099INT = join(payerLabels(), kPayeeLabels, std::array{
    label("PayerRTN"_L1),
    stateLabel("StateID1_1"_L1, "Box15_1"_L1),
    stateLabel("StateID1_2"_L1, "Box15_2"_L1),
    stateLabel("StateID2_1"_L1, "Box16_1"_L1),
    stateLabel("StateID2_2"_L1, "Box16_2"_L1),
    calendarYear(),
    cover("CopyDesignation"_L1),
    mark("Corrected"_L1, "Corrected1099INT"_L1),
    amount("F1099INT1"_L1, "Box1"_L1),
    amount("F1099INT2"_L1, "Box2"_L1),
    amount("F1099INT3"_L1, "Box3"_L1),
    amount("F1099INT4"_L1, "Box4"_L1),
    amount("F1099INT5"_L1, "Box5"_L1),
    amount("F1099INT6"_L1, "Box6"_L1),
    stored({.control = "F1099INT7"_L1, .kind = kPlain, .width = 12, .box = "Box7"_L1}),
    amount("F1099INT8"_L1, "Box8"_L1),
    amount("F1099INT9"_L1, "Box9"_L1),
    amount("F1099INT10"_L1, "Box10"_L1),
    amount("F1099INT11"_L1, "Box11"_L1),
    mark("FATCA"_L1, "FATCA1099INT"_L1),
    amount("F1099INT12"_L1, "Box12"_L1),
    amount("F1099INT13"_L1, "Box13"_L1),
    accountNumber("AcctNum1099INT"_L1),
    mark("SecTINnot"_L1, "SecTINnot1099INT"_L1),
    stored({.control = "F1099INT14"_L1, .kind = kText, .width = 15, .chars = "[A..Z,0..9]"_L1, .letterCase = LetterCase::Upper, .box = "Box14"_L1}),
    amount("F1099INT17_1"_L1, "Box17_1"_L1),
    amount("F1099INT17_2"_L1, "Box17_2"_L1),
});

// The 1099-MISC's state boxes are named with letters (Box16a, Box18a), while the controls carry
// "_1" and "_2".
constexpr auto kForm1099MISC = join(payerLabels(), kPayeeLabels, std::array{
    stateLabel("PayerStateID1"_L1, "Box17a"_L1),
    stateLabel("PayerStateID2"_L1, "Box17b"_L1),
    calendarYear(),
    cover("CopyDesignation"_L1),
    mark("Corrected"_L1, "Corrected1099MISC"_L1),
    amount("F1099MISC1"_L1, "Box1"_L1),
    amount("F1099MISC2"_L1, "Box2"_L1),
    amount("F1099MISC3"_L1, "Box3"_L1),
    amount("F1099MISC4"_L1, "Box4"_L1),
    amount("F1099MISC5"_L1, "Box5"_L1),
    amount("F1099MISC6"_L1, "Box6"_L1),
    check("F1099MISC7"_L1, "Box7"_L1),
    amount("F1099MISC8"_L1, "Box8"_L1),
    amount("F1099MISC9"_L1, "Box9"_L1),
    amount("F1099MISC10"_L1, "Box10"_L1),
    amount("F1099MISC11"_L1, "Box11"_L1),
    amount("F1099MISC12"_L1, "Box12"_L1),
    accountNumber("AcctNum1099MISC"_L1),
    mark("FATCA"_L1, "FATCA1099MISC"_L1),
    mark("SecTINnot"_L1, "SecTINnot1099MISC"_L1),
    amount("F1099MISC14"_L1, "Box14"_L1),
    amount("F1099MISC15"_L1, "Box15"_L1),
    amount("F1099MISC16_1"_L1, "Box16a"_L1),
    amount("F1099MISC18_1"_L1, "Box18a"_L1),
    amount("F1099MISC16_2"_L1, "Box16b"_L1),
    amount("F1099MISC18_2"_L1, "Box18b"_L1),
});

// The 1099-NEC has no year caption distinct from the other forms, and only boxes 1, 2 and 4 plus
// the state rows are entry controls.
constexpr auto kForm1099NEC = join(payerLabels(), kPayeeLabels, std::array{
    stateLabel("PayerStateID1"_L1, "Box6a"_L1),
    stateLabel("PayerStateID2"_L1, "Box6b"_L1),
    calendarYear(),
    cover("CopyDesignation"_L1),
    mark("Corrected"_L1, "Corrected1099NEC"_L1),
    amount("F1099NEC1"_L1, "Box1"_L1),
    check("F1099NEC2"_L1, "Box2"_L1),
    amount("F1099NEC4"_L1, "Box4"_L1),
    accountNumber("AcctNum1099NEC"_L1),
    mark("SecTINnot"_L1, "SecTINnot1099NEC"_L1),
    amount("F1099NEC5_1"_L1, "Box5a"_L1),
    amount("F1099NEC7_1"_L1, "Box7a"_L1),
    amount("F1099NEC5_2"_L1, "Box5b"_L1),
    amount("F1099NEC7_2"_L1, "Box7b"_L1),
});

// Passes "PayerPhoneNum" so that the 1099-R's telephone label sits over the box of that name. The
// year caption is replaced here by the box 7 hint.
constexpr auto kForm1099R = join(payerLabels("PayerPhoneNum"_L1), kPayeeLabels, std::array{
    stateLabel("PayerStateID1"_L1, "Box15a"_L1),
    stateLabel("PayerStateID2"_L1, "Box15b"_L1),
    stateLabel("PayerLocality1"_L1, "Box18a"_L1),
    stateLabel("PayerLocality2"_L1, "Box18b"_L1),
    box7Hint(),
    cover("CopyDesignation"_L1),
    mark("Corrected"_L1, "Corrected1099R"_L1),
    amount("F1099R1"_L1, "Box1"_L1),
    amount("F1099R2"_L1, "Box2"_L1),
    check("F1099R2b1"_L1, "Box2b1"_L1),
    check("F1099R2b2"_L1, "Box2b2"_L1),
    amount("F1099R3"_L1, "Box3"_L1),
    amount("F1099R4"_L1, "Box4"_L1),
    amount("F1099R5"_L1, "Box5"_L1),
    amount("F1099R6"_L1, "Box6"_L1),
    stored({.control = "F1099R7"_L1, .kind = kText, .width = 2, .chars = "[1..9,A..H,J,K,L,M,N,P,Q,R,S,T,U,W]"_L1, .letterCase = LetterCase::Upper, .box = "Box7"_L1}),
    check("F1099R7a"_L1, "Box7a"_L1),
    amount("F1099R8"_L1, "Box8"_L1),
    stored({.control = "F1099R8a"_L1, .kind = kDigits, .width = 3, .box = "Box8a"_L1}),
    stored({.control = "F1099R9a"_L1, .kind = kDigits, .width = 3, .box = "Box9a"_L1}),
    amount("F1099R9b"_L1, "Box9b"_L1),
    amount("F1099R10"_L1, "Box10"_L1),
    stored({.control = "F1099R11"_L1, .kind = kDigits, .width = 4, .box = "Box11"_L1}),
    mark("FATCA"_L1, "FATCA1099R"_L1),
    amount("F1099R14_1"_L1, "Box14a"_L1),
    amount("F1099R16_1"_L1, "Box16a"_L1),
    amount("F1099R14_2"_L1, "Box14b"_L1),
    amount("F1099R16_2"_L1, "Box16b"_L1),
    accountNumber("AcctNum1099R"_L1),
    date("F1099RDOP"_L1, "DOP"_L1),
    amount("F1099R17_1"_L1, "Box17a"_L1),
    amount("F1099R19_1"_L1, "Box19a"_L1),
    amount("F1099R17_2"_L1, "Box17b"_L1),
    amount("F1099R19_2"_L1, "Box19b"_L1),
});

// The 1099-S has no trade name line: its one payer name line always shows the payer's name.
constexpr auto kForm1099S = join(
    std::array{
        label("PayerName"_L1, "PayerName1"_L1),
        label("Address"_L1, "PayerAddress"_L1),
        label("CityStZip"_L1, "PayerCityStateZip"_L1),
        label("PhoneNum"_L1, "PayerTelephone"_L1),
        label("EmpIDNum"_L1, "PayerFIDN"_L1),
    },
    kPayeeLabels,
    std::array{
        calendarYear(),
        cover("CopyDesignation"_L1),
        mark("Corrected"_L1, "Corrected1099S"_L1),
        date("F1099S1"_L1, "Box1"_L1),
        amount("F1099S2"_L1, "Box2"_L1),
        stored({.control = "F1099S3_1"_L1, .kind = kPlain, .width = 25, .box = "Box3_1"_L1}),
        stored({.control = "F1099S3_2"_L1, .kind = kPlain, .width = 25, .box = "Box3_2"_L1}),
        stored({.control = "F1099S3_3"_L1, .kind = kPlain, .width = 25, .box = "Box3_3"_L1}),
        check("F1099S4"_L1, "Box4"_L1),
        check("F1099S5"_L1, "Box5"_L1),
        accountNumber("AcctNum1099S"_L1),
        amount("F1099S6"_L1, "Box6"_L1),
    });

// The 1096 shows the payer and the totals of the form in use; it stores nothing.
constexpr ControlBinding kForm1096[] = {
    label("PayerName"_L1, "FilerName1"_L1),
    label("TradeName"_L1, "FilerName2"_L1),
    label("Address1"_L1, "FilerAddress1"_L1),
    label("Address2"_L1, "FilerAddress2"_L1),
    label("CityStZip"_L1, "FilerCityStateZip"_L1),
    label("Contact"_L1, "ContactPerson"_L1),
    label("PhoneNum"_L1, "TelNum"_L1),
    label("Email"_L1),
    label("FaxNum"_L1),
    label("EmpIDNum"_L1, "EIN"_L1),
    label("SocSecNum"_L1, "SSN"_L1),
    label("TotalForms"_L1),
    label("FITW"_L1),
    label("Total"_L1),
    formCheck("CB1098"_L1),
    formCheck("CB1099DIV"_L1),
    formCheck("CB1099INT"_L1),
    formCheck("CB1099MISC"_L1),
    formCheck("CB1099NEC"_L1),
    formCheck("CB1099R"_L1),
    formCheck("CB1099S"_L1),
};

// FormBindingOf indexes this by std::size_t(type), so the rows must stand in FormType order. The
// extra row at the end is the 1096, which Form1096Binding takes with back().
const std::array<FormBinding, kFormTypeCount + 1> kBindings = {{
    {"Form1098"_L1, kForm1098},
    {"Form1099DIV"_L1, kForm1099DIV},
    {"Form1099INT"_L1, kForm1099INT},
    {"Form1099MISC"_L1, kForm1099MISC},
    {"Form1099NEC"_L1, kForm1099NEC},
    {"Form1099R"_L1, kForm1099R},
    {"Form1099S"_L1, kForm1099S},
    {"Form1096"_L1, kForm1096},
}};
// clang-format on

} // namespace

// Searches by control name through a projection and returns the first match, or nullptr when no
// control has that name.
const ControlBinding *FormBinding::Control(QLatin1String name) const
{
    const auto found = std::ranges::find(controls, name, &ControlBinding::control);
    return found == controls.end() ? nullptr : &*found;
}

const FormBinding &FormBindingOf(FormType type)
{
    // at() throws std::out_of_range for an index past the 1096 row instead of reading beyond the
    // array.
    return kBindings.at(std::size_t(type));
}

const FormBinding &Form1096Binding()
{
    return kBindings.back();
}

std::span<const FormBinding> FormBindings()
{
    // Gives every binding, the 1096 included, in kBindings order.
    return kBindings;
}

} // namespace kovrin
