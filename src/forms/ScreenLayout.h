#pragma once

#include "forms/FormType.h"

#include <QLatin1String>

#include <span>

namespace kovrin {

// What a form screen lays over a box of its form picture.
enum class ScreenItemKind {
    Label,      // read-only text from the payer or payee record, bold
    StateLabel, // read-only state or locality text from the payer record, regular weight
    Caption,    // fixed text of the screen: the calendar year, the box 7 hint
    Cover,      // a white patch that hides the copy designation of the picture
    Amount,     // amount edit (dollars and cents)
    Check,      // check cell ("X" when set)
    Text,       // filtered text edit with its own valid characters
    PlainText,  // single-line edit without a character filter
    Digits,     // filtered text edit of digits only
    Date,       // date edit (mm/dd/yyyy)
    FreeText,   // filtered text edit that accepts every character
};

// True for the kinds the user types into or ticks.
constexpr bool IsEntryKind(ScreenItemKind kind)
{
    return kind >= ScreenItemKind::Amount;
}

// One label or entry control of a form screen and the named box of the form's report it covers.
// Most lie over the parameter box that prints the same value on the program-generated form; the
// rest over boxes drawn for the screen alone. The box also gives the control its alignment.
struct ScreenItem
{
    QLatin1String name; // the control's name on the screen
    ScreenItemKind kind;
    QLatin1String box; // the box of the report
};

// A form screen: the report whose drawing is its picture, and its labels and entry controls. The
// entry controls are listed in tab order; the CORRECTED check cell comes first and is no tab stop.
struct ScreenLayout
{
    QLatin1String report;
    std::span<const ScreenItem> items;

    const ScreenItem *item(QLatin1String name) const;
};

// The screen of one of the seven payee forms.
const ScreenLayout &ScreenLayoutOf(FormType type);
// The Form 1096 screen.
const ScreenLayout &Form1096ScreenLayout();
// All eight: the seven payee forms in form-type order, then the Form 1096.
std::span<const ScreenLayout> ScreenLayouts();

} // namespace kovrin
