#include "controls/ui/CheckBoxEdit.h"

#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>

namespace kovrin {

namespace {

const QString kCheckMark = QStringLiteral("X");

} // namespace

TCheckBoxEdit::TCheckBoxEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    setMaxLength(1);
    resize(21, 21);
    connect(this, &QLineEdit::textChanged, this, &TCheckBoxEdit::followText);
}

void TCheckBoxEdit::SetChecked(bool value)
{
    if (value != m_checked)
        setText(value ? kCheckMark : QString());
}

void TCheckBoxEdit::followText(const QString &text)
{
    const bool checked = text == kCheckMark;
    if (checked == m_checked)
        return;
    m_checked = checked;
    Q_EMIT checkedChanged(m_checked);
}

void TCheckBoxEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Left to the window, which may take them as its default or cancel button, or Enter-as-Tab.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        break;
    }
    if (event->text() == QStringLiteral(" ") && !isReadOnly())
        SetChecked(!Checked());
    // Everything else (letters, Delete, arrows, shortcuts) is swallowed.
    event->accept();
}

void TCheckBoxEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void TCheckBoxEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a click of its own, as the first one was.
    QLineEdit::mouseDoubleClickEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
}

void TCheckBoxEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (!click)
        return;
    if (!isReadOnly())
        SetChecked(!Checked());
    Q_EMIT clicked();
}

} // namespace kovrin
