/*
 * Declares at compile time the item list of every form screen: each item names a screen element,
 * its kind and the box of the report drawing it sits over. The ItemMaker objects build items of
 * one kind each, payerLabels and kPayeeLabels supply the label blocks most 1099 screens share, and
 * join concatenates blocks into one array. kLayouts gathers the seven payee layouts in FormType
 * order followed by the Form 1096, and the lookup functions read it by index or, for one item, by
 * linear name search.
 */
#include "forms/ScreenLayout.h"

#include <algorithm>
#include <array>

namespace kovrin {

namespace {

// Makes the items of one kind; a control whose box bears its own name names it once.
template <ScreenItemKind Kind>
struct ItemMaker
{
    // Example: amount("F1099R1", "Box1") gives an Amount item named F1099R1 over Box1, while
    // check("Corrected") gives a Check item whose box is also Corrected.
    constexpr ScreenItem operator()(const char *name, const char *box = nullptr) const
    {
        return {QLatin1String(name), Kind, QLatin1String(box ? box : name)};
    }
};

constexpr ItemMaker<ScreenItemKind::Label> label;
constexpr ItemMaker<ScreenItemKind::StateLabel> stateLabel;
constexpr ItemMaker<ScreenItemKind::Caption> caption;
constexpr ItemMaker<ScreenItemKind::Cover> cover;
constexpr ItemMaker<ScreenItemKind::Amount> amount;
constexpr ItemMaker<ScreenItemKind::Check> check;
constexpr ItemMaker<ScreenItemKind::Text> text;
constexpr ItemMaker<ScreenItemKind::PlainText> plainText;
constexpr ItemMaker<ScreenItemKind::Digits> digits;
constexpr ItemMaker<ScreenItemKind::Date> date;
constexpr ItemMaker<ScreenItemKind::FreeText> freeText;

// clang-format off
// The payer's labels of a 1099 screen; the reports name the telephone box differently.
constexpr std::array<ScreenItem, 6> payerLabels(const char *phoneBox = "PayerTelephone")
{
    // The label names are those FormLabelText answers to; only the boxes vary by screen, and the
    // 1099-R passes "PayerPhoneNum" for the telephone.
    return {
        label("PayerName", "PayerName1"),
        label("TradeName", "PayerName2"),
        label("Address", "PayerAddress"),
        label("CityStZip", "PayerCityStateZip"),
        label("PhoneNum", phoneBox),
        label("EmpIDNum", "PayerFIDN"),
    };
}

// The payee's labels of a 1099 screen.
constexpr std::array kPayeeLabels = {
    label("SSN_IDNum", "RecipientFIDN"),
    label("PayeeName", "RecipientName1"),
    label("PayeeCompName", "RecipientName2"),
    label("PayeeAddress1", "RecipientAddress1"),
    label("PayeeAddress2", "RecipientAddress2"),
};

// Copies each part in turn into one array whose size is the sum of the parts' sizes; the 1099-NEC
// joins 6 payer labels, 5 payee labels and 14 items into 25. The comma fold runs left to right, so
// the parts' order is the items' order.
template <std::size_t... Sizes>
constexpr auto join(const std::array<ScreenItem, Sizes> &...parts)
{
    // Every slot is value-initialized here and then overwritten by the copies below.
    std::array<ScreenItem, (Sizes + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(parts.begin(), parts.end(), next)), ...);
    return all;
}

// On the 1098 the filer is the lender, named in the form's RECIPIENT'S/LENDER'S boxes, and the
// payee the borrower, in its PAYER'S/BORROWER'S boxes: the screen's labels keep their names and
// take the swapped boxes.
constexpr ScreenItem k1098[] = {
    label("PayerName", "RecipientName1"),
    label("TradeName", "RecipientName2"),
    label("Address", "RecipientAddress"),
    label("CityStZip", "RecipientCityStateZip"),
    label("PhoneNum", "RecipientTelephone"),
    label("EmpIDNum", "RecipientID"),
    label("SSN_IDNum", "PayerID"),
    label("PayeeName", "PayerName1"),
    label("PayeeCompName", "PayerName2"),
    label("PayeeAddress1", "PayerAddress1"),
    label("PayeeAddress2", "PayerAddress2"),
    caption("LblCalendarYear"),
    cover("CopyDesignation"),
    check("Corrected"),
    amount("F1098_1", "Box1"),
    amount("F1098_2", "Box2"),
    date("F1098_3", "Box3"),
    amount("F1098_4", "Box4"),
    amount("F1098_5", "Box5"),
    amount("F1098_6", "Box6"),
    check("F1098_7", "Box7"),
    freeText("F1098_8_1", "Box8_1"),
    freeText("F1098_8_2", "Box8_2"),
    freeText("F1098_8_3", "Box8_3"),
    freeText("F1098_8_4", "Box8_4"),
    freeText("F1098_8_5", "Box8_5"),
    freeText("F1098_8_6", "Box8_6"),
    freeText("F1098_8_7", "Box8_7"),
    digits("F1098_9", "Box9"),
    freeText("F1098_10", "Box10"),
    text("AcctNum1098", "AcctNum"),
    date("F1098_11", "Box11"),
};

// The DIV state boxes name line n's code StateName1_n and its number StateID2_n; payerText
// resolves both names.
constexpr auto k1099DIV = join(payerLabels(), kPayeeLabels, std::array{
    stateLabel("StateName1_1", "Box14_1"),
    stateLabel("StateName1_2", "Box14_2"),
    stateLabel("StateID2_1", "Box15_1"),
    stateLabel("StateID2_2", "Box15_2"),
    caption("LblCalendarYear"),
    cover("CopyDesignation"),
    check("Corrected"),
    amount("F1099DIV1a", "Box1a"),
    amount("F1099DIV1b", "Box1b"),
    amount("F1099DIV2a", "Box2a"),
    amount("F1099DIV2b", "Box2b"),
    amount("F1099DIV2c", "Box2c"),
    amount("F1099DIV2d", "Box2d"),
    amount("F1099DIV2e", "Box2e"),
    amount("F1099DIV2f", "Box2f"),
    amount("F1099DIV3", "Box3"),
    amount("F1099DIV4", "Box4"),
    amount("F1099DIV5", "Box5"),
    amount("F1099DIV6", "Box6"),
    amount("F1099DIV7", "Box7"),
    plainText("F1099DIV8", "Box8"),
    amount("F1099DIV9", "Box9"),
    amount("F1099DIV10", "Box10"),
    check("FATCA"),
    amount("F1099DIV12", "Box12"),
    amount("F1099DIV13", "Box13"),
    text("AcctNum1099DIV", "AcctNum"),
    check("SecTINnot"),
    amount("F1099DIV16_1", "Box16_1"),
    amount("F1099DIV16_2", "Box16_2"),
});

// PayerRTN is a label whose box bears its own name; the INT screen spells the state code names
// StateID1_n rather than the DIV's StateName1_n.
constexpr auto k1099INT = join(payerLabels(), kPayeeLabels, std::array{
    label("PayerRTN"),
    stateLabel("StateID1_1", "Box15_1"),
    stateLabel("StateID1_2", "Box15_2"),
    stateLabel("StateID2_1", "Box16_1"),
    stateLabel("StateID2_2", "Box16_2"),
    caption("LblCalendarYear"),
    cover("CopyDesignation"),
    check("Corrected"),
    amount("F1099INT1", "Box1"),
    amount("F1099INT2", "Box2"),
    amount("F1099INT3", "Box3"),
    amount("F1099INT4", "Box4"),
    amount("F1099INT5", "Box5"),
    amount("F1099INT6", "Box6"),
    plainText("F1099INT7", "Box7"),
    amount("F1099INT8", "Box8"),
    amount("F1099INT9", "Box9"),
    amount("F1099INT10", "Box10"),
    amount("F1099INT11", "Box11"),
    check("FATCA"),
    amount("F1099INT12", "Box12"),
    amount("F1099INT13", "Box13"),
    text("AcctNum1099INT", "AcctNum"),
    check("SecTINnot"),
    text("F1099INT14", "Box14"),
    amount("F1099INT17_1", "Box17_1"),
    amount("F1099INT17_2", "Box17_2"),
});

// Both state lines come from PayerStateLine through the names PayerStateID1 and PayerStateID2,
// code and number together in one box each.
constexpr auto k1099MISC = join(payerLabels(), kPayeeLabels, std::array{
    stateLabel("PayerStateID1", "Box17a"),
    stateLabel("PayerStateID2", "Box17b"),
    caption("LblCalendarYear"),
    cover("CopyDesignation"),
    check("Corrected"),
    amount("F1099MISC1", "Box1"),
    amount("F1099MISC2", "Box2"),
    amount("F1099MISC3", "Box3"),
    amount("F1099MISC4", "Box4"),
    amount("F1099MISC5", "Box5"),
    amount("F1099MISC6", "Box6"),
    check("F1099MISC7", "Box7"),
    amount("F1099MISC8", "Box8"),
    amount("F1099MISC9", "Box9"),
    amount("F1099MISC10", "Box10"),
    amount("F1099MISC11", "Box11"),
    amount("F1099MISC12", "Box12"),
    text("AcctNum1099MISC", "AcctNum"),
    check("FATCA"),
    check("SecTINnot"),
    amount("F1099MISC14", "Box14"),
    amount("F1099MISC15", "Box15"),
    amount("F1099MISC16_1", "Box16a"),
    amount("F1099MISC18_1", "Box18a"),
    amount("F1099MISC16_2", "Box16b"),
    amount("F1099MISC18_2", "Box18b"),
});

// The same two-line state layout as the MISC, over boxes 6a and 6b.
constexpr auto k1099NEC = join(payerLabels(), kPayeeLabels, std::array{
    stateLabel("PayerStateID1", "Box6a"),
    stateLabel("PayerStateID2", "Box6b"),
    caption("LblCalendarYear"),
    cover("CopyDesignation"),
    check("Corrected"),
    amount("F1099NEC1", "Box1"),
    check("F1099NEC2", "Box2"),
    amount("F1099NEC4", "Box4"),
    text("AcctNum1099NEC", "AcctNum"),
    check("SecTINnot"),
    amount("F1099NEC5_1", "Box5a"),
    amount("F1099NEC7_1", "Box7a"),
    amount("F1099NEC5_2", "Box5b"),
    amount("F1099NEC7_2", "Box7b"),
});

// The locality labels show Locality1 and Locality2 as they are; the caption here is LblBox7Hint
// instead of the calendar-year caption.
constexpr auto k1099R = join(payerLabels("PayerPhoneNum"), kPayeeLabels, std::array{
    stateLabel("PayerStateID1", "Box15a"),
    stateLabel("PayerStateID2", "Box15b"),
    stateLabel("PayerLocality1", "Box18a"),
    stateLabel("PayerLocality2", "Box18b"),
    caption("LblBox7Hint"),
    cover("CopyDesignation"),
    check("Corrected"),
    amount("F1099R1", "Box1"),
    amount("F1099R2", "Box2"),
    check("F1099R2b1", "Box2b1"),
    check("F1099R2b2", "Box2b2"),
    amount("F1099R3", "Box3"),
    amount("F1099R4", "Box4"),
    amount("F1099R5", "Box5"),
    amount("F1099R6", "Box6"),
    text("F1099R7", "Box7"),
    check("F1099R7a", "Box7a"),
    amount("F1099R8", "Box8"),
    digits("F1099R8a", "Box8a"),
    digits("F1099R9a", "Box9a"),
    amount("F1099R9b", "Box9b"),
    amount("F1099R10", "Box10"),
    digits("F1099R11", "Box11"),
    check("FATCA"),
    amount("F1099R14_1", "Box14a"),
    amount("F1099R16_1", "Box16a"),
    amount("F1099R14_2", "Box14b"),
    amount("F1099R16_2", "Box16b"),
    text("AcctNum1099R", "AcctNum"),
    date("F1099RDOP", "DOP"),
    amount("F1099R17_1", "Box17a"),
    amount("F1099R19_1", "Box19a"),
    amount("F1099R17_2", "Box17b"),
    amount("F1099R19_2", "Box19b"),
});

// The 1099-S has no trade name line: its one payer name line always shows the payer's name.
constexpr auto k1099S = join(
    std::array{
        label("PayerName", "PayerName1"),
        label("Address", "PayerAddress"),
        label("CityStZip", "PayerCityStateZip"),
        label("PhoneNum", "PayerTelephone"),
        label("EmpIDNum", "PayerFIDN"),
    },
    kPayeeLabels,
    std::array{
        caption("LblCalendarYear"),
        cover("CopyDesignation"),
        check("Corrected"),
        date("F1099S1", "Box1"),
        amount("F1099S2", "Box2"),
        plainText("F1099S3_1", "Box3_1"),
        plainText("F1099S3_2", "Box3_2"),
        plainText("F1099S3_3", "Box3_3"),
        check("F1099S4", "Box4"),
        check("F1099S5", "Box5"),
        text("AcctNum1099S", "AcctNum"),
        amount("F1099S6", "Box6"),
    });

// TotalForms, FITW and Total have no case in Form1096LabelText, which gives them empty text; the
// CB checks, one per payee form, follow in FormType order.
constexpr ScreenItem k1096[] = {
    label("PayerName", "FilerName1"),
    label("TradeName", "FilerName2"),
    label("Address1", "FilerAddress1"),
    label("Address2", "FilerAddress2"),
    label("CityStZip", "FilerCityStateZip"),
    label("Contact", "ContactPerson"),
    label("PhoneNum", "TelNum"),
    label("Email"),
    label("FaxNum"),
    label("EmpIDNum", "EIN"),
    label("SocSecNum", "SSN"),
    label("TotalForms"),
    label("FITW"),
    label("Total"),
    check("CB1098"),
    check("CB1099DIV"),
    check("CB1099INT"),
    check("CB1099MISC"),
    check("CB1099NEC"),
    check("CB1099R"),
    check("CB1099S"),
};

// Eight rows: the seven payee layouts at the index of their FormType, then the Form 1096 as the
// last row, which Form1096ScreenLayout reads with back().
const std::array<ScreenLayout, kFormTypeCount + 1> kLayouts = {{
    {QLatin1String("Form1098"), k1098},
    {QLatin1String("Form1099DIV"), k1099DIV},
    {QLatin1String("Form1099INT"), k1099INT},
    {QLatin1String("Form1099MISC"), k1099MISC},
    {QLatin1String("Form1099NEC"), k1099NEC},
    {QLatin1String("Form1099R"), k1099R},
    {QLatin1String("Form1099S"), k1099S},
    {QLatin1String("Form1096"), k1096},
}};

} // namespace

// clang-format on

const ScreenItem *ScreenLayout::item(QLatin1String name) const
{
    // Returns the first item of that name, as a pointer into the static array, or nullptr when
    // none matches.
    for (const ScreenItem &candidate : items) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

const ScreenLayout &ScreenLayoutOf(FormType type)
{
    // at() throws std::out_of_range for a value past the last row.
    return kLayouts.at(std::size_t(type));
}

const ScreenLayout &Form1096ScreenLayout()
{
    return kLayouts.back();
}

std::span<const ScreenLayout> ScreenLayouts()
{
    // All eight rows, the 1096 last, for callers that walk every screen.
    return kLayouts;
}

} // namespace kovrin
