/*
 * Draws the program's icons with QPainter on a 24-unit grid instead of loading image files. Small
 * helpers draw shared parts (a folded sheet, an arrow, a disk, a person), paintGlyph combines them
 * for each tool glyph, and FormIcon and ProductIcon draw their own. PaintedIcon renders any such
 * painter function at the grid size and at twice it, each with a grey, faded copy for the disabled
 * state.
 */
#include "ui/ToolIcons.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace kovrin {

namespace {

// The four colours every glyph draws from.
const QColor kInk(0x1d, 0x3b, 0x47);
const QColor kTeal(0x0f, 0x8b, 0x8d);
const QColor kPaper(0xfb, 0xfc, 0xfd);
const QColor kAccent(0xf2, 0xa5, 0x41);

// A page whose top-right corner is cut 5 units down and 5 left; the two extra lines draw the
// fold's crease.
void sheet(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const qreal fold = 5;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// d is the unit direction and n its perpendicular; each head stroke runs 4 back along d and 4 to
// one side. Pointing straight right, d is (1,0), n is (0,1), and the strokes end at to plus (-4,4)
// and (-4,-4). `from` and `to` must differ, or the length is zero.
void arrow(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(kTeal, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - d * 4 + n * 4);
    p.drawLine(to, to - d * 4 - n * 4);
}

// A rounded teal body, a paper strip over its top 38% inset 3 units on each side, and an ink block
// 40% wide, centred, ending 5% above the bottom.
void disk(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kTeal);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + 3, r.top() + 1, r.width() - 6, r.height() * 0.38));
    p.setBrush(kInk);
    p.drawRect(QRectF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.35, r.width() * 0.4, r.height() * 0.3));
}

// Head of radius 3.4·scale centred 5·scale above `at`; body closed under a cubic from 6.5·scale
// left to right, 7·scale below. At scale 1.25 around (12,12) this spans 1.5 to 20.75, inside the
// grid.
void person(QPainter &p, QPointF at, qreal scale)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(at + QPointF(0, -5 * scale), 3.4 * scale, 3.4 * scale);
    QPainterPath body;
    body.moveTo(at + QPointF(-6.5 * scale, 7 * scale));
    body.cubicTo(at + QPointF(-6.5 * scale, -1 * scale), at + QPointF(6.5 * scale, -1 * scale),
                 at + QPointF(6.5 * scale, 7 * scale));
    body.closeSubpath();
    p.drawPath(body);
}

// Coordinates are grid units; PaintedIcon's scale turns them into pixels. Backup and Restore draw
// the same small disk and differ only in the arrow's direction.
void paintGlyph(QPainter &p, ToolGlyph glyph)
{
    switch (glyph) {
    case ToolGlyph::Open:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(2, 6, 19, 14), 1.5, 1.5);
        p.setBrush(QColor(0xf8, 0xc9, 0x7c));
        p.drawPolygon(QPolygonF({QPointF(5, 10), QPointF(23, 10), QPointF(20, 20), QPointF(2, 20)}));
        p.drawLine(QPointF(2, 6), QPointF(8, 6));
        break;
    case ToolGlyph::New:
        sheet(p, QRectF(4, 2, 15, 20));
        p.setPen(QPen(kTeal, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 9), QPointF(11.5, 17));
        p.drawLine(QPointF(7.5, 13), QPointF(15.5, 13));
        break;
    case ToolGlyph::Payer:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 5, 16, 16));
        p.setBrush(kTeal);
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(12, 1.5), QPointF(22, 6)}));
        for (int x : {7, 11, 15})
            p.drawRect(QRectF(x, 9, 2.4, 3));
        p.setBrush(kInk);
        p.drawRect(QRectF(10.5, 15, 3, 6));
        break;
    case ToolGlyph::Payee:
        person(p, QPointF(12, 12), 1.25);
        break;
    case ToolGlyph::Backup:
        disk(p, QRectF(3, 11, 12, 11));
        arrow(p, QPointF(12, 3), QPointF(19, 12));
        break;
    case ToolGlyph::Restore:
        disk(p, QRectF(3, 11, 12, 11));
        arrow(p, QPointF(19, 12), QPointF(13, 3));
        break;
    case ToolGlyph::SaveAs:
        disk(p, QRectF(3, 3, 16, 17));
        p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 21), QPointF(22, 13));
        break;
    case ToolGlyph::Help:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kTeal);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(kPaper);
        p.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
}

// How a disabled command looks: grey and faint, so that it reads as unavailable at a glance on
// the light menus and the dark tool bar alike. (The style's own disabled look only greys the
// glyph, which leaves a white form sheet looking the same.)
QPixmap disabledLook(const QPixmap &enabled)
{
    // Every pixel turns grey and keeps 35% of its alpha: an opaque pixel ends at alpha int(255 ×
    // 0.35) = 89.
    constexpr double kFaintness = 0.35;
    // Converting to ARGB32 makes each scanline an array of QRgb values, which the cast below
    // relies on.
    QImage image = enabled.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, int(qAlpha(line[x]) * kFaintness));
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

// Each pixmap starts transparent and is painted with the grid scaled to its size: for a grid of 24
// the 48-pixel copy draws at scale 2. Both sizes get a disabled variant, so the icon can pick a
// matching size in either state.
QIcon PaintedIcon(int gridSize, const std::function<void(QPainter &)> &paint)
{
    QIcon icon;
    for (int size : {gridSize, 2 * gridSize}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(double(size) / gridSize, double(size) / gridSize);
        paint(painter);
        // The painter is ended before the pixmap is added to the icon and read by disabledLook.
        painter.end();
        icon.addPixmap(pixmap);
        icon.addPixmap(disabledLook(pixmap), QIcon::Disabled);
    }
    return icon;
}

QIcon ToolIcon(ToolGlyph glyph)
{
    return PaintedIcon(24, [glyph](QPainter &p) { paintGlyph(p, glyph); });
}

// Labels longer than 3 characters get text 6 grid units high, shorter ones 8, so "1096" and "DIV"
// both fit on the 18-unit sheet; the font size is scaled with the grid like everything else.
QIcon FormIcon(const QString &label)
{
    return PaintedIcon(24, [label](QPainter &p) {
        sheet(p, QRectF(3, 1.5, 18, 21));
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawRect(QRectF(5, 4, 9, 2));
        p.setPen(kInk);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(label.size() > 3 ? 6 : 8);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(3, 8, 18, 10), Qt::AlignCenter, label);
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(QPointF(6, 19.5), QPointF(18, 19.5));
    });
}

// A rounded teal tile with a sheet on it, bearing a bold "K" in the tile's own teal.
QIcon ProductIcon()
{
    return PaintedIcon(24, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
        sheet(p, QRectF(7, 4, 12, 16));
        p.setPen(kTeal);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(7, 5, 12, 15), Qt::AlignCenter, QStringLiteral("K"));
    });
}

} // namespace kovrin
