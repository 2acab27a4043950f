#pragma once

#include "payers/RecordField.h"

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace kovrin {

// What kind of control a window shows for one row of its binding table.
enum class ControlKind : std::uint8_t {
    // Read-only items of a form screen.
    Label,      // text from the payer or payee record, bold
    StateLabel, // state or locality text from the payer record, regular weight
    Caption,    // fixed text of the screen: the calendar year, the 1099-R box 7 hint
    Cover,      // a white patch that hides the copy designation of the form's picture
    // Entry controls.
    PlainText, // line edit, any character the record can hold
    Text,      // filtered edit: only the characters of `chars` ("[0..9,-]"; "[]" is every one)
    Masked,    // masked edit: `chars` is the input mask; the text keeps its literals and blanks
    State,     // state-code list; `emptyAllowed` lets the user clear it
    CheckBox,  // check box with the caption `label`
    CheckCell, // check cell of a form, "X" when set
    Amount,    // amount edit, dollars and cents
    Date,      // date edit, mm/dd/yyyy
    Digits,    // filtered edit of the digits 0 to 9
};

// True for the kinds the user types into or ticks.
constexpr bool IsEntryKind(ControlKind kind)
{
    return kind >= ControlKind::PlainText;
}

// Whether a control of `kind` can show and store a field of `type`. The read-only kinds store
// nothing.
constexpr bool CanBind(ControlKind kind, FieldType type)
{
    switch (kind) {
    case ControlKind::PlainText:
    case ControlKind::Text:
    case ControlKind::Masked:
    case ControlKind::State:
    case ControlKind::Date:
        return type == FieldType::Text;
    case ControlKind::Digits:
        return type == FieldType::Text || type == FieldType::Int32;
    case ControlKind::CheckBox:
    case ControlKind::CheckCell:
        return type == FieldType::Flag;
    case ControlKind::Amount:
        return type == FieldType::Amount;
    default:
        return false;
    }
}

// The case typed letters are turned to.
enum class LetterCase : std::uint8_t { Normal, Upper, Lower };

// Pixels from the top-left corner of a dialog's client area (at 96 dots an inch).
struct ControlPlace
{
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0; // 0: the control's own width
};

// One row of a window's binding table: a control, the record field it shows and stores, how the
// user edits it and where it sits. A window builds its controls from its rows, in tab order.
struct ControlBinding
{
    QLatin1String control; // the control's name
    ControlKind kind = ControlKind::PlainText;
    QLatin1String field{}; // the record field, by its name in the record's field
                           // table; empty for items that store nothing
    int width = 0;         // the most characters it takes; 0: the field's capacity
    QLatin1String chars{}; // Text: the valid characters; Masked: the input mask
    LetterCase letterCase = LetterCase::Normal;
    bool emptyAllowed = false; // State: no code may be chosen
    QLatin1String box{};       // form screens: the named box of the form's drawing
    ControlPlace place{};      // dialogs: where the control sits
    QLatin1String label{};     // dialogs: the label beside it (CheckBox: its caption)
    ControlPlace labelPlace{}; // dialogs: where that label sits
};

// Why `row` cannot stand in a window over records of the field table `fields`: its field is not in
// the table, its kind cannot show that field, or it takes more characters than the field holds.
// Empty when it can (a row that stores nothing always can).
QString BindingFault(const ControlBinding &row, std::span<const FieldDef> fields);

// The first rule a window's entries break: the record field whose control gets the focus (empty:
// the focus stays where it is) and the message for the user.
struct FieldFailure
{
    QString field;
    QString message;

    friend bool operator==(const FieldFailure &, const FieldFailure &) = default;
};

// One validation rule of a window, checked on the record as it would be stored.
template <typename Record>
struct FieldRule
{
    QLatin1String field; // where the focus goes when the rule is broken
    QLatin1String message;
    bool (*broken)(const Record &record);
};

// Everything a record-editing window needs to know about its fields: its controls in tab order,
// its rules in the order they are checked, and the fields it derives from the others after
// storing them (composed lines, flags).
template <typename Record>
struct WindowBinding
{
    std::span<const ControlBinding> controls;
    std::span<const FieldRule<Record>> rules;
    void (*compose)(Record &record) = nullptr;

    // The row of the control named `name`, or of the control that stores `field`; nullptr when
    // there is none.
    const ControlBinding *Control(QLatin1String name) const { return Find(name, &ControlBinding::control); }
    const ControlBinding *ControlOf(QLatin1String field) const { return Find(field, &ControlBinding::field); }

    // The first rule `record` breaks, in the window's order; nothing when it breaks none.
    std::optional<FieldFailure> Check(const Record &record) const
    {
        for (const FieldRule<Record> &rule : rules) {
            if (rule.broken(record))
                return FieldFailure{QString(rule.field), QString(rule.message)};
        }
        return std::nullopt;
    }

    // Derives the composed fields of `record` from what it holds.
    void Compose(Record &record) const
    {
        if (compose)
            compose(record);
    }

private:
    const ControlBinding *Find(QLatin1String value, QLatin1String ControlBinding::*member) const
    {
        for (const ControlBinding &row : controls) {
            if (row.*member == value && !value.isEmpty())
                return &row;
        }
        return nullptr;
    }
};

} // namespace kovrin
