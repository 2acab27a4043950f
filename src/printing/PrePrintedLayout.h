#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "printing/ReportFont.h"

#include <cstdint>
#include <span>

namespace kovrin {

// Where the data of one form goes on the IRS red-copy stock: one row per printed item, in
// drawing order. x is inches from the sheet's left edge and y inches below the slot's top (the
// 1096: below the sheet's top), both before the form's offsets are added; y is the baseline.

// What an item prints.
enum class ItemText : std::uint8_t {
    Mark,            // "X"; the condition names the flag
    Amount,          // `payeeField` with two decimals, no thousands separator ("1234.50")
    PayeeText,       // `payeeField` as stored
    PayeeNumber,     // `payeeField` (a whole number) in decimals
    PayerText,       // `payerField` as stored
    PayerStreet,     // Address1 and Address2 joined as on the screens (31 / 41 characters)
    PayerStateLine1, // StateName1 and StateID1 joined (3 / 15 characters)
    PayerStateLine2, // StateName2 and StateID2 joined
    PayerTin,        // EmpIDNum when it is a valid EIN, otherwise SocSecNum
    TaxYear,         // "22"
    PayeeNameFirst,  // PayeeName (printed only when CompName is not blank)
    PayeeNameSecond, // CompName when it is not blank, otherwise PayeeName
    // The 1096's figures, from the last form totals.
    FormCount,     // in decimals
    TotalWithheld, // two decimals
    TotalAmount,   // two decimals
    Today,         // the date the page is drawn, "mm/dd/yyyy"
};

// When an item is printed.
enum class ItemWhen : std::uint8_t {
    Always,
    Positive,          // the item's amount or number is above 0
    FlagSet,           // the payee flag `payeeField` is set (marks)
    NotBlank,          // the item's text is not blank
    ValidDate,         // the item's text is a valid date
    CompNameBlank,     // the payee has no second name line
    CompNameNotBlank,  // the payee has a second name line
    TradeNameNotBlank, // the payer has a trade name
    ValidPhone,        // the item's text is a valid telephone number
    ValidEin,          // the item's text is a valid EIN
    NoValidEin,        // the payer's EmpIDNum is not a valid EIN (the 1096's SSN box)
    SignerPresent,     // the payer's SignerPresent flag (the 1096's signature line)
    FormType,          // the 1096's form type is `formType` (its "X" among the type cells)
};

// The font size of an item.
enum class ItemSize : std::uint8_t {
    Twelve,       // Courier New 12 points
    Fit,          // fitted to `fitWidth` inches (FitFontSize) for the item's own text
    FitPayeeName, // fitted to `fitWidth` for the payee's PayeeName, whatever the item prints
    FitCompName,  // fitted to `fitWidth` for the payee's CompName
    FitTradeName, // fitted to `fitWidth` for the payer's TradeName
    FitPayerName, // as the payer name item: fitted to `fitWidth` for the payer's PayerName
    Script,       // the signature: "Coronet" 22 points
};

struct PrePrintedItem
{
    const char *what; // the item as the form names it: "box 1 nonemployee compensation"
    ItemText text;
    ItemWhen when = ItemWhen::Always;
    double x = 0.0;
    double y = 0.0;
    TextAlign align = TextAlign::Left;
    ItemSize size = ItemSize::Twelve;
    double fitWidth = 0.0;
    bool upper = false;          // the whole text in upper case
    bool belowTradeName = false; // +d: 0.17 inch lower when the payer's trade name is printed
    PayeeField payeeField = PayeeField::RecNum;
    PayerField payerField = PayerField::PayerName;
    FormType formType = FormType::Form1098; // ItemWhen::FormType only
};

// A form's sheet: its slots and its items.
struct PrePrintedLayout
{
    std::span<const double> slotTops; // inches from the sheet's top; one value for the 1096
    std::span<const PrePrintedItem> items;
};

// The layout of a payee form.
const PrePrintedLayout &PrePrintedLayoutOf(FormType type);
// The layout of Form 1096 (one page, one slot at 0).
const PrePrintedLayout &PrePrintedLayout1096();

// +d: how much lower the payer lines below a printed trade name go.
inline constexpr double kTradeNameShift = 0.17;

} // namespace kovrin
