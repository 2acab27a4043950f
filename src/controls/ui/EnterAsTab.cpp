#include "controls/ui/EnterAsTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kovrin {

TEnterAsTab::TEnterAsTab(QWidget *parentForm)
    : QObject(parentForm)
{
    SetParentForm(parentForm);
}

TEnterAsTab::~TEnterAsTab()
{
    if (m_watching && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

void TEnterAsTab::SetParentForm(QWidget *form)
{
    if (form == m_parentForm)
        return;
    m_parentForm = form;
    // Key events go to the focused control, not to its window, so the window's keys are
    // previewed by watching the application's events and keeping those of this window.
    const bool watch = form != nullptr;
    if (watch != m_watching && QCoreApplication::instance() != nullptr) {
        if (watch)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
        m_watching = watch;
    }
}

bool TEnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_parentForm == nullptr || !watched->isWidgetType())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    // Only keys typed in this window: not those of its message boxes, pop-ups or other windows.
    if (receiver != m_parentForm && !m_parentForm->isAncestorOf(receiver))
        return false;

    const auto *key = static_cast<QKeyEvent *>(event);
    // Shift leaves the character as it is; Ctrl and Alt make it another key.
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held != Qt::NoModifier)
        return false;

    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_enterAsTabKey) {
        // Enter on a focused push button presses the button, as it does in any window.
        if (qobject_cast<QPushButton *>(receiver) != nullptr)
            return false;
        // Exactly what Tab would do in the focused control, the wrap from the last field to the
        // first included.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(receiver, &tab);
        return true;
    }
    if (key->key() == Qt::Key_Escape && m_escapeAsClose) {
        m_parentForm->close();
        return true;
    }
    return false;
}

} // namespace kovrin
