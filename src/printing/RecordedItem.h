#pragma once

#include "printing/ReportFont.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kovrin {

// One drawing of a recorded page, exactly as the print run asked for it. Texts keep their x,
// baseline and alignment (a recording never measures), so a test compares positions exactly.
// For a text, (x1, y1) is its x and baseline; figures use both corners.
struct RecordedItem
{
    enum class Kind { Text, Line, Box, Fill };

    Kind kind = Kind::Text;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double width = 0.0;  // line and box outlines, inches
    double radius = 0.0; // rounded boxes, inches
    unsigned rgb = 0;    // bars, 0xRRGGBB
    TextAlign align = TextAlign::Left;
    ReportFont font;
    QString text;

    static RecordedItem Text(double x, double y, TextAlign align, const QString &text, const ReportFont &font);
    static RecordedItem Line(double x1, double y1, double x2, double y2, double width);
    static RecordedItem Box(double x1, double y1, double x2, double y2, double width, double radius);
    static RecordedItem Fill(double x1, double y1, double x2, double y2, unsigned rgb);

    // Whether every figure is one a recording can hold and read back (finite, within 10,000
    // inches or points, a font size above 0, widths not negative); says why not in `error`.
    bool IsRecordable(QString *error) const;

    // The item as one line of the recording format, without the line end (see ReportRecording.h).
    QByteArray ToLine() const;
    // Reads a line written by ToLine (without its line end). On a malformed line it returns
    // nothing and says why in `error`.
    static std::optional<RecordedItem> FromLine(QByteArrayView line, QString *error);

    friend bool operator==(const RecordedItem &, const RecordedItem &) = default;
};

} // namespace kovrin
