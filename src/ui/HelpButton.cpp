/*
 * Ties F1 and a help button to the user interface's help display for one topic.
 */
#include "ui/HelpButton.h"

#include "helpers/UserInterface.h"
#include "ui/ToolIcons.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace kovrin {

void InstallHelpKey(QWidget &window, int topic)
{
    // The topic is also kept as the window's "helpTopic" property, readable from anything that
    // holds the window.
    window.setProperty("helpTopic", topic);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    // WindowShortcut makes F1 work wherever the focus is inside this window, including its child
    // widgets.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, &window, [topic] { userInterface().showHelp(topic); });
}

QPushButton *MakeHelpButton(QWidget &window, int topic)
{
    auto *button = new QPushButton(&window);
    button->setObjectName(QStringLiteral("BtnHelp"));
    button->setIcon(ToolIcon(ToolGlyph::Help));
    button->setToolTip(QStringLiteral("Help with this form"));
    // Enter moves between fields; only a click or Enter on the focused button acts.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &window, [topic] { userInterface().showHelp(topic); });
    // The button installs F1 as well, so a window given this button must not call InstallHelpKey
    // again, or two identical shortcuts would make F1 ambiguous.
    InstallHelpKey(window, topic);
    return button;
}

} // namespace kovrin
