#include "controls/ui/FilterEdit.h"

#include "controls/ControlMessages.h"
#include "controls/ValidCharsPattern.h"
#include "helpers/Interaction.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kovrin {

namespace {

// The field that is taking the focus back after refusing to be left empty. The field the focus
// had gone to meanwhile must not run its own check when it loses the focus again, or two empty
// required fields would hand the focus and the message back and forth.
TFilterEdit *g_reclaimingField = nullptr;

QChar AsciiUpper(QChar ch)
{
    return ch >= u'a' && ch <= u'z' ? QChar(ch.unicode() - u'a' + u'A') : ch;
}

QChar AsciiLower(QChar ch)
{
    return ch >= u'A' && ch <= u'Z' ? QChar(ch.unicode() - u'A' + u'a') : ch;
}

QString AsciiUpper(QString text)
{
    for (QChar &ch : text)
        ch = AsciiUpper(ch);
    return text;
}

QString AsciiLower(QString text)
{
    for (QChar &ch : text)
        ch = AsciiLower(ch);
    return text;
}

// Ctrl alone, without Shift, Alt or Meta.
bool IsCtrlOnly(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier;
}

// Keys that are editing or navigation keys rather than typed characters, even when the platform
// gives them a text: the edit and its window handle them as usual.
bool IsEditingKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return event->text().isEmpty();
    }
}

// The focus moving in or out because the window itself was activated or left (a message box,
// another program) does not enter or leave the field.
bool IsWindowActivation(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

} // namespace

TFilterEdit::TFilterEdit(QWidget *parent)
    : QLineEdit(parent)
{
    resize(121, 21);
}

void TFilterEdit::SetValidChars(const QString &pattern)
{
    if (pattern == m_validChars)
        return;
    const std::optional<CharSet> parsed = ParseValidChars(pattern);
    if (!parsed) {
        m_validChars = kInvalidFormatPrefix + pattern;
        return;
    }
    m_validChars = pattern;
    m_validCharSet = m_validCharSet | *parsed;
    m_acceptsAll = IsEmptyCharSet(m_validCharSet);
}

void TFilterEdit::SetCharCase(TEditCharCase value)
{
    if (value == m_charCase)
        return;
    m_charCase = value;
    if (m_charCase == TEditCharCase::ecUpperCase)
        setText(AsciiUpper(text()));
    else if (m_charCase == TEditCharCase::ecLowerCase)
        setText(AsciiLower(text()));
}

QString TFilterEdit::Capitalized(const QString &text)
{
    QString result = TrimText(text);
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || result.at(i - 1) == u' ')
            result[i] = AsciiUpper(result.at(i));
    return result;
}

void TFilterEdit::CapitalizeFirst()
{
    setText(Capitalized(text()));
}

std::optional<QString> TFilterEdit::acceptTyped(const QString &typed) const
{
    QString result = typed;
    for (QChar &ch : result) {
        if (m_charCase == TEditCharCase::ecUpperCase)
            ch = AsciiUpper(ch);
        else if (m_charCase == TEditCharCase::ecLowerCase)
            ch = AsciiLower(ch);
        if (!m_acceptsAll && !m_validCharSet.contains(ch))
            return std::nullopt;
    }
    return result;
}

void TFilterEdit::refuse()
{
    if (m_beepOnInvalid)
        QApplication::beep();
}

void TFilterEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+L: proper case ("john smith" becomes "John Smith"); Ctrl+U: capitals. The key is
    // used up here, so the edit's own Ctrl+U (delete the line) never follows.
    if (IsCtrlOnly(event) && (event->key() == Qt::Key_L || event->key() == Qt::Key_U)) {
        if (event->key() == Qt::Key_L) {
            setText(AsciiLower(text()));
            CapitalizeFirst();
        } else {
            setText(AsciiUpper(text()));
        }
        event->accept();
        return;
    }

    if (IsEditingKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    // A Ctrl combination types a control character, which is never in a set: with a set, copy,
    // paste and the other edit shortcuts are refused like any other character.
    const bool ctrlCombination =
        event->modifiers().testFlag(Qt::ControlModifier) && !event->modifiers().testFlag(Qt::AltModifier);
    if (ctrlCombination) {
        if (m_acceptsAll) {
            QLineEdit::keyPressEvent(event);
        } else {
            refuse();
            event->accept();
        }
        return;
    }

    const std::optional<QString> accepted = acceptTyped(event->text());
    if (!accepted) {
        refuse();
        event->accept();
        return;
    }
    if (*accepted == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent converted(event->type(), event->key(), event->modifiers(), *accepted, event->isAutoRepeat(),
                        static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&converted);
    event->setAccepted(converted.isAccepted());
}

void TFilterEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Characters composed by an input method are typed characters too.
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const std::optional<QString> accepted = acceptTyped(event->commitString());
    if (!accepted)
        refuse();
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted.value_or(QString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void TFilterEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The window coming back to the front returns the focus to the field it had; only a field
    // that was not already entered is entered.
    if (m_entered)
        return;
    m_entered = true;
    Q_EMIT entered();
    selectAll();
}

void TFilterEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (IsWindowActivation(event) || !m_entered)
        return;
    m_entered = false;
    Q_EMIT exited();
    if (m_requiredField && g_reclaimingField == nullptr)
        checkRequired();
}

void TFilterEdit::checkRequired()
{
    if (!IsBlank(text()))
        return;
    ShowMessageBox(kFieldRequiredMessage, QString(), MsgFlags::Warning);
    // A field that was hidden or disabled meanwhile (by its exit handler, or its window closing)
    // cannot take the focus.
    if (!isEnabled() || !isVisible() || focusPolicy() == Qt::NoFocus) {
        ShowMessageBox(kNonFatalFocusMessage, QString(), MsgFlags::Error);
        return;
    }
    g_reclaimingField = this;
    setFocus(Qt::OtherFocusReason);
    g_reclaimingField = nullptr;
}

} // namespace kovrin
