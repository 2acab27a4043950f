#pragma once

class QPushButton;
class QString;
class QWidget;

namespace kovrin {

// A push button named `name` (tests find it by that name) that never takes Enter as the
// window's default: Enter moves or acts in the window's lists and fields. Owned by `parent`.
QPushButton *MakeCommandButton(const QString &name, const QString &caption, QWidget *parent);

} // namespace kovrin
