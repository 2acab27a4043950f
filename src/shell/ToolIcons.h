#pragma once

#include <QIcon>
#include <QString>

namespace kovrin {

// The program's own pictures, drawn rather than shipped as files so that they scale cleanly and
// follow the palette: the tool-bar glyphs and the product icon.
enum class ToolGlyph {
    Open, New, Payer, Payee, Backup, Restore, SaveAs, Help,
};

QIcon ToolIcon(ToolGlyph glyph);
// A form glyph: a small sheet with the form's short name on it ("1096", "DIV", ...).
QIcon FormIcon(const QString &label);
// The product icon: used for the windows, the splash and the about box.
QIcon ProductIcon();

} // namespace kovrin
