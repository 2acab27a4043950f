#include "controls/ui/StateEdit.h"

#include "controls/StateCodes.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace kovrin {

TStateEdit::TStateEdit(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    addItems(StateCodes());
    setCurrentIndex(-1);
    resize(50, sizeHint().height());
    // Letters typed into the open drop-down select codes by the same rule as the closed list.
    view()->installEventFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT stateCodeChanged(StateCode()); });
}

QString TStateEdit::StateCode() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void TStateEdit::SetStateCode(const QString &code)
{
    setCurrentIndex(IndexOfStateCode(code));
}

bool TStateEdit::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        if (m_okToDel)
            setCurrentIndex(-1);
        return true;
    case Qt::Key_Backspace:
        if (m_okToDel)
            setCurrentIndex(-1);
        return true;
    // The window's keys (default and cancel buttons, Enter-as-Tab, closing the drop-down) and
    // the navigation keys without a text keep their usual meaning.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    if (event->text().isEmpty())
        return false;
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool ctrl = held.testFlag(Qt::ControlModifier);
    const bool alt = held.testFlag(Qt::AltModifier);
    // Alt combinations belong to the window's menus and mnemonics.
    if (alt && !ctrl)
        return false;
    // A Ctrl combination types a control character, which selects nothing (AltGr, which is
    // Ctrl+Alt on some systems, types ordinary characters).
    if (ctrl && !alt)
        return true;
    // Every typed character is used up here; only a letter with codes moves the selection.
    const QChar typed = event->text().front();
    if (typed.isLetter())
        setCurrentIndex(StateIndexAfterLetter(currentIndex(), typed));
    return true;
}

void TStateEdit::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool TStateEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(key)) {
            view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace kovrin
