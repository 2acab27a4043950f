/*
 * Creates a named, parent-owned push button with auto-default off, so focus never makes it the
 * Enter button.
 */
#include "ui/CommandButton.h"

#include <QPushButton>

namespace kovrin {

QPushButton *MakeCommandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace kovrin
