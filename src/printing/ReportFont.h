#pragma once

#include <QString>

namespace kovrin {

// Where a text stands relative to the x it is printed at: its left end, its right end or its
// centre. The y of a text is always its baseline.
enum class TextAlign { Left, Right, Center };

// A font as the report engine names it: a face name as the layouts write it ("Courier New",
// "Arial"), a size in points and the style. The canvases turn it into a real face.
struct ReportFont
{
    QString name = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};

} // namespace kovrin
