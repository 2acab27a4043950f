/*
 * Builds a window's controls from its binding rows and moves values between them and a record
 * image. The constructor checks each row with BindingFault, makes its widget by kind, names and
 * places it, and adds a buddy label; each Bound keeps the row, the field found by name, the widget
 * and the label. Load and Store walk the same entries, picking the record accessor by field type
 * and then the widget call by control kind, so their casts rely on the widget being the one
 * makeControl built for that kind. Refuse focuses the failing field's control before it throws.
 */
#include "ui/BoundControls.h"

#include "controls/ui/CheckBoxEdit.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/DollarEdit.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "ui/AnsiTextValidator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace kovrin {

namespace {

// The height of a one-line entry control in a dialog, in pixels.
constexpr int kEditHeight = 21;
// The amount boxes of the forms: up to 999,999,999.99, never negative, no dollar sign.
constexpr int kAmountDollarDigits = 9;
constexpr int kAmountCentDigits = 2;

// Upper and Lower map to the filter edit's cases; any other value gives normal case.
TFilterEdit::TEditCharCase charCaseOf(LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Upper:
        return TFilterEdit::TEditCharCase::ecUpperCase;
    case LetterCase::Lower:
        return TFilterEdit::TEditCharCase::ecLowerCase;
    default:
        return TFilterEdit::TEditCharCase::ecNormal;
    }
}

// Text and Digits rows get a TFilterEdit with their characters and letter case, other text kinds a
// plain QLineEdit. A masked edit takes only its mask from row.chars; every other edit gets a
// maximum length and the AnsiTextValidator.
QWidget *makeTextEdit(const ControlBinding &row, int capacity, QWidget &window)
{
    // A row width of 0 or less falls back to the capacity: width 0 on a field of capacity 30 gives
    // a maximum length of 30.
    const int width = row.width > 0 ? row.width : capacity;
    QLineEdit *edit = nullptr;
    if (row.kind == ControlKind::Text || row.kind == ControlKind::Digits) {
        auto *filtered = new TFilterEdit(&window);
        filtered->SetValidChars(row.kind == ControlKind::Digits ? QStringLiteral("[0..9]") : QString(row.chars));
        filtered->SetCharCase(charCaseOf(row.letterCase));
        edit = filtered;
    } else {
        edit = new QLineEdit(&window);
    }
    if (row.kind == ControlKind::Masked) {
        edit->setInputMask(QString(row.chars));
    } else {
        edit->setMaxLength(width);
        AnsiTextValidator::Install(edit);
    }
    return edit;
}

QWidget *makeControl(const ControlBinding &row, const FieldDef *field, QWidget &window)
{
    switch (row.kind) {
    case ControlKind::PlainText:
    case ControlKind::Text:
    case ControlKind::Masked:
    case ControlKind::Digits:
        // Without a field the capacity passed is the row's own width.
        return makeTextEdit(row, field ? field->capacity() : row.width, window);
    case ControlKind::State: {
        auto *state = new TStateEdit(&window);
        state->SetOkToDel(row.emptyAllowed);
        return state;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(QString(row.label), &window);
    case ControlKind::CheckCell:
        return new TCheckBoxEdit(&window);
    case ControlKind::Amount: {
        auto *amount = new TDollarEdit(&window);
        amount->SetDollarDigits(kAmountDollarDigits);
        amount->SetCentDigits(kAmountCentDigits);
        amount->SetMinusKey(false);
        amount->SetCurrency(false);
        return amount;
    }
    case ControlKind::Date:
        return new TDateEdit(&window);
    case ControlKind::Caption:
    case ControlKind::Label:
    case ControlKind::StateLabel:
    // These kinds are plain-text QLabels showing the row's label; only a cover fills its own
    // background.
    case ControlKind::Cover: {
        auto *label = new QLabel(QString(row.label), &window);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(row.kind == ControlKind::Cover);
        return label;
    }
    }
    return nullptr;
}

// Puts a dialog's control where its row says; a caption with a width wraps its words in it.
void place(QWidget &widget, const ControlBinding &row)
{
    const ControlPlace &at = row.place;
    // An all-zero x, y and width leaves the widget where it is.
    if (at.x == 0 && at.y == 0 && at.width == 0)
        return;
    // A caption is sized to its text rather than to the fixed edit height.
    if (auto *caption = qobject_cast<QLabel *>(&widget); caption && row.kind == ControlKind::Caption) {
        caption->move(at.x, at.y);
        if (at.width > 0) {
            caption->setWordWrap(true);
            // heightForWidth gives the height of the wrapped text at that width, so a long caption
            // grows downward.
            caption->resize(at.width, caption->heightForWidth(at.width));
        } else {
            caption->adjustSize();
        }
        return;
    }
    // Every other control is 21 pixels high; width 0 takes the widget's own size hint.
    const int width = at.width > 0 ? at.width : widget.sizeHint().width();
    widget.setGeometry(at.x, at.y, width, kEditHeight);
}

// No label for an empty label text or for kinds that show that text themselves. Otherwise the
// label is named "Lbl" plus the control name and placed at labelPlace; making the control its
// buddy sends the focus there when the label's mnemonic is used.
QLabel *makeLabel(const ControlBinding &row, QWidget &buddy, QWidget &window)
{
    if (row.label.isEmpty() || row.kind == ControlKind::CheckBox || row.kind == ControlKind::Caption
        || row.kind == ControlKind::Label || row.kind == ControlKind::StateLabel || row.kind == ControlKind::Cover)
        return nullptr;
    auto *label = new QLabel(QString(row.label), &window);
    label->setObjectName(QStringLiteral("Lbl") + QString(row.control));
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(&buddy);
    label->move(row.labelPlace.x, row.labelPlace.y);
    label->adjustSize();
    return label;
}

// The default covers plain, text and digit edits; Int32 fields are read through here too.
QString textOf(const QWidget *widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Masked:
        // With its blanks in place ("   -   -    " when nothing is typed); text() drops them.
        return static_cast<const QLineEdit *>(widget)->displayText();
    case ControlKind::State:
        return static_cast<const TStateEdit *>(widget)->StateCode();
    case ControlKind::Date:
        return static_cast<const TDateEdit *>(widget)->Text();
    default:
        return static_cast<const QLineEdit *>(widget)->text();
    }
}

void setTextOf(QWidget *widget, ControlKind kind, const QString &text)
{
    switch (kind) {
    case ControlKind::State:
        static_cast<TStateEdit *>(widget)->SetStateCode(text);
        break;
    case ControlKind::Date:
        static_cast<TDateEdit *>(widget)->SetText(text);
        break;
    default:
        static_cast<QLineEdit *>(widget)->setText(text);
        break;
    }
}

// A CheckBox row is a QCheckBox; any other kind is taken as a TCheckBoxEdit.
bool flagOf(const QWidget *widget, ControlKind kind)
{
    return kind == ControlKind::CheckBox ? static_cast<const QCheckBox *>(widget)->isChecked()
                                         : static_cast<const TCheckBoxEdit *>(widget)->Checked();
}

void setFlagOf(QWidget *widget, ControlKind kind, bool value)
{
    if (kind == ControlKind::CheckBox)
        static_cast<QCheckBox *>(widget)->setChecked(value);
    else
        static_cast<TCheckBoxEdit *>(widget)->SetChecked(value);
}

} // namespace

// Each Bound keeps a pointer into `rows`, so the table must outlive this object. Rows are checked
// one at a time, so a fault in a later row throws after earlier widgets already exist, owned by
// `window`.
BoundControls::BoundControls(QWidget &window, std::span<const ControlBinding> rows, std::span<const FieldDef> fields)
{
    m_bound.reserve(rows.size());
    for (const ControlBinding &row : rows) {
        if (const QString fault = BindingFault(row, fields); !fault.isEmpty())
            throw std::logic_error(fault.toStdString());
        // A row with no field name stores nothing; its Bound has a null field, and Load and Store
        // skip it.
        const FieldDef *field = row.field.isEmpty() ? nullptr : FindField(fields, QString(row.field));
        QWidget *widget = makeControl(row, field, window);
        widget->setObjectName(QString(row.control));
        place(*widget, row);
        m_bound.push_back({&row, field, widget, makeLabel(row, *widget, window)});
    }
}

// Searches in table order, so with duplicate names the first row wins; ControlOf and LabelOf
// search the same way.
QWidget *BoundControls::Control(QLatin1String name) const
{
    for (const Bound &bound : m_bound) {
        if (bound.row->control == name)
            return bound.widget;
    }
    return nullptr;
}

QWidget *BoundControls::ControlOf(QStringView field) const
{
    for (const Bound &bound : m_bound) {
        if (bound.field && QLatin1String(bound.field->name) == field)
            return bound.widget;
    }
    return nullptr;
}

QLabel *BoundControls::LabelOf(QLatin1String name) const
{
    for (const Bound &bound : m_bound) {
        if (bound.row->control == name)
            return bound.label;
    }
    return nullptr;
}

// Each field type picks its record accessor; text and flag fields then pick the widget call by
// control kind.
void BoundControls::Load(std::span<const std::uint8_t> image) const
{
    for (const Bound &bound : m_bound) {
        if (!bound.field)
            continue;
        const ControlKind kind = bound.row->kind;
        switch (bound.field->type) {
        case FieldType::Text:
            setTextOf(bound.widget, kind, RecordImage::text(image, *bound.field));
            break;
        case FieldType::Flag:
            setFlagOf(bound.widget, kind, RecordImage::flag(image, *bound.field));
            break;
        case FieldType::Amount:
            // An amount field is always shown through a TDollarEdit, whatever the row's kind.
            static_cast<TDollarEdit *>(bound.widget)->SetValue(RecordImage::amount(image, *bound.field));
            break;
        case FieldType::Int32: {
            // A whole number box shows nothing for 0, as an empty box is stored.
            const std::int32_t number = RecordImage::integer(image, *bound.field);
            setTextOf(bound.widget, kind, number == 0 ? QString() : QString::number(number));
            break;
        }
        case FieldType::Reserved:
            break;
        }
    }
}

// Writes only fields bound to controls, so the bytes of every other field stay as they were in
// `image`.
void BoundControls::Store(std::span<std::uint8_t> image) const
{
    for (const Bound &bound : m_bound) {
        if (!bound.field)
            continue;
        const ControlKind kind = bound.row->kind;
        switch (bound.field->type) {
        case FieldType::Text:
            RecordImage::setText(image, *bound.field, textOf(bound.widget, kind));
            break;
        case FieldType::Flag:
            RecordImage::setFlag(image, *bound.field, flagOf(bound.widget, kind));
            break;
        case FieldType::Amount:
            RecordImage::setAmount(image, *bound.field, static_cast<const TDollarEdit *>(bound.widget)->Value());
            break;
        case FieldType::Int32:
            // An empty or non-numeric box stores 0, since toInt returns 0 when it fails; Load
            // shows that 0 as an empty box again.
            RecordImage::setInteger(image, *bound.field, textOf(bound.widget, kind).toInt());
            break;
        case FieldType::Reserved:
            break;
        }
    }
}

// The focus moves before the throw; a failure that names no bound control only throws.
void BoundControls::Refuse(const FieldFailure &failure) const
{
    if (QWidget *control = ControlOf(failure.field))
        control->setFocus();
    throw EFieldException(failure.message);
}

} // namespace kovrin
