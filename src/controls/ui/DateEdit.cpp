#include "controls/ui/DateEdit.h"

#include "controls/ControlMessages.h"

#include "controls/DateShortcuts.h"
#include "controls/ui/FrmCalendar.h"
#include "helpers/AppInfo.h"
#include "helpers/DateHelpers.h"
#include "helpers/Interaction.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace kovrin {

namespace {

constexpr int kInitialWidth = 75;

// The window being activated or left (a message box, the calendar, another program) or a pop-up
// taking the keyboard moves the focus without entering or leaving the field.
bool isWindowActivation(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

} // namespace

TDateEdit::TDateEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // "9" takes one digit; the blank fills the places not typed yet and stays in the text.
    setInputMask(QStringLiteral("99/99/9999; "));
    setMaxLength(10);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    resize(kInitialWidth, sizeHint().height());
    m_defaultColor = BackgroundColor();

    connect(this, &QLineEdit::textChanged, this, &TDateEdit::EditChanged);
}

QString TDateEdit::Text() const
{
    return displayText();
}

void TDateEdit::SetText(const QString &value)
{
    setText(value);
}

QColor TDateEdit::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void TDateEdit::SetBackgroundColor(const QColor &color)
{
    QPalette changed = palette();
    changed.setColor(QPalette::Base, color);
    setPalette(changed);
}

QSize TDateEdit::sizeHint() const
{
    return {kInitialWidth, QLineEdit::sizeHint().height()};
}

void TDateEdit::OpenCalendar()
{
    TFrmCalendar calendar(this);
    m_calendar = &calendar;
    calendar.PutDate(Text());
    SetBackgroundColor(Qt::yellow);
    calendar.exec();
    if (calendar.Paste()) {
        SetText(calendar.GetDate());
        calendar.SetPaste(false);
    }
    m_calendar = nullptr;
    SetBackgroundColor(m_defaultColor);
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The focus coming back with the window (after a message or the calendar) finds the field
    // entered already.
    if (m_entered)
        return;
    m_entered = true;
    Q_EMIT entered();
    m_defaultColor = BackgroundColor();
    selectAll();
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A stray focus-out of a field that was never entered (the focus passing through on its
    // way back to another field) is no leaving.
    if (isWindowActivation(event) || !m_entered)
        return;
    m_entered = false;
    Q_EMIT exited();

    const QString text = Text();
    if (text == kDateSkeleton || IsValidDate(text))
        return;
    // The focus goes back before the message, so the field the user was heading for is never
    // entered. A hidden or disabled field cannot take it.
    const bool canFocus = isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
    if (canFocus)
        setFocus(Qt::OtherFocusReason);
    ShowMessageBox(text + kNotValidDateSuffix, kAppTitle, MsgFlags::Error);
    if (!canFocus)
        ShowMessageBox(kNonFatalErrorMessage, kAppTitle, MsgFlags::Error);
}

void TDateEdit::EditChanged()
{
    const QString text = Text();
    Q_EMIT maskedTextChanged(text);
    // The last digit of a date has just been typed (or a whole text set): say at once when it is
    // no real date.
    if (TrimText(text).size() == 10 && !IsValidDate(text))
        ShowMessageBox(text + kNotValidDateSuffix, kAppTitle, MsgFlags::Error);
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool plainCharacter = typed.size() == 1 && typed.front().isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plainCharacter || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    const QChar key = typed.front();
    const DateKeyResult result = DateShortcut(Text(), key, QDate::currentDate());
    switch (result.action) {
    case DateKeyAction::ReplaceText:
        SetText(result.text);
        event->accept();
        return;
    case DateKeyAction::OpenCalendar:
        event->accept();
        OpenCalendar();
        return;
    case DateKeyAction::PassToMask:
        break;
    }
    // The mask takes digits only. Anything else is refused here, before the line edit would
    // clear the selected text to make room for it.
    if (key < u'0' || key > u'9') {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDateEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click does what typing "C" does.
    if (isReadOnly()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    OpenCalendar();
}

} // namespace kovrin
