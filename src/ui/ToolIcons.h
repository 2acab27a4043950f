#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QPainter;

namespace kovrin {

// The program's own pictures, drawn rather than shipped as files so that they scale cleanly and
// follow the palette: the tool-bar glyphs and the product icon.
// An icon painted by `paint` on a `gridSize` x `gridSize` grid, at that size and at twice it, so it
// is sharp on ordinary and high-density screens alike.
QIcon PaintedIcon(int gridSize, const std::function<void(QPainter &)> &paint);

enum class ToolGlyph {
    Open,
    New,
    Payer,
    Payee,
    Backup,
    Restore,
    SaveAs,
    Help,
};

QIcon ToolIcon(ToolGlyph glyph);
// A form glyph: a small sheet with the form's short name on it ("1096", "DIV", ...).
QIcon FormIcon(const QString &label);
// The product icon: used for the windows, the splash and the about box.
QIcon ProductIcon();

} // namespace kovrin
