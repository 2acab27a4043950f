#pragma once

#include "printing/RecordedItem.h"
#include "printing/ReportFont.h"

#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <vector>

namespace kovrin {

class ReportCanvas;

// A named box of a report: where a parameter's text goes (`printed`), or where a screen lays an
// entry control or label over the form picture (not printed). Inches from the sheet's top-left.
struct ReportBox
{
    QString name;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ReportFont font;
    TextAlign align = TextAlign::Left;
    bool fit = true;     // a text too long for the box is set smaller until it fits
    bool printed = true; // a parameter; false: only a place for a screen control

    double width() const { return x2 - x1; }
    bool contains(const ReportBox &other) const
    {
        return other.x1 >= x1 && other.y1 >= y1 && other.x2 <= x2 && other.y2 <= y2;
    }
    // Boxes that only touch along an edge do not overlap.
    bool overlaps(const ReportBox &other) const
    {
        return x1 < other.x2 && other.x1 < x2 && y1 < other.y2 && other.y1 < y2;
    }
};

// The control box of every form's report that outlines the whole form: the picture a form screen
// shows is cut to it.
inline constexpr QLatin1String kFormOutlineBox("Form");

// One report: the drawing of a paper form (lines, boxes, shaded areas, fixed texts) and its named
// boxes.
struct ReportDefinition
{
    QString name;
    double pageWidth = 8.5;
    double pageHeight = 11.0;
    std::vector<RecordedItem> elements;
    // The parameter each element's text gives way to, one for each element (empty: none). Texts
    // that differ between the copies of a form name one: the copy legend ("Copy B", "For
    // Recipient") and the recipient's notice under it ("CopyNote", several lines one name).
    std::vector<QString> elementParams;
    std::vector<ReportBox> boxes;

    const ReportBox *box(const QString &boxName) const;
    QStringList parameterNames() const;
    // Whether a text element names `paramName`.
    bool HasTextParam(const QString &paramName) const;

    // Draws the form and, for every parameter that has a text in `params`, that text in its box:
    // (A text element that names a parameter draws the parameter's text instead of its own when
    // `params` holds the name, and nothing when that text is empty; otherwise its own.)
    // at the box's left, right or centre, its baseline a quarter of the font's height above the
    // box's bottom, shrunk with FitFontSize (never past the box's edge) when it is wider than the
    // box at its size, for a face that sets 10 characters an inch at 12 points.
    void Draw(ReportCanvas &canvas, const QHash<QString, QString> &params) const;
};

// The report project "TaxForms.RAV": one file with one report per form, in our own JSON format:
//
//   { "format": "kovrin-report-project", "version": 1,
//     "reports": [ { "name": "Form1099NEC", "page": [8.5, 11],
//                    "elements": [ {"line": [x1, y1, x2, y2], "width": 0.01},
//                                  {"box": [x1, y1, x2, y2], "width": 0.01, "radius": 0},
//                                  {"fill": [x1, y1, x2, y2], "rgb": "#d9d9d9"},
//                                  {"text": "1 Nonemployee compensation", "at": [x, y],
//                                   "font": "Arial", "size": 7, "bold": false, "italic": false,
//                                   "align": "left"},
//                                  {"text": "Copy B", "param": "Copy", "at": [x, y], ...} ],
//                    "boxes": [ {"param": "Box1", "box": [x1, y1, x2, y2], "font": "Courier New",
//                                "size": 10, "align": "right", "fit": true},
//                               {"control": "LblCalendarYear", "box": [x1, y1, x2, y2]} ] } ] }
//
// Texts of elements use the baseline as y, like every text of the report engine. The operations
// are those the print runs use: Open, SelectReport, SetParam, ClearParams, Execute, Close.
class ReportProject
{
public:
    // Reads and checks the whole file; a malformed file raises AppException naming the file, the
    // report and the element.
    void Open(const QString &fileName);
    void Close();
    bool IsOpen() const { return !m_fileName.isEmpty(); }

    // An unknown report raises AppException naming it.
    void SelectReport(const QString &name);
    // An unknown parameter of the selected report (neither a box nor a text's) raises
    // AppException naming both.
    void SetParam(const QString &name, const QString &text);
    void ClearParams();
    // Draws the selected report with the parameters set onto the canvas's current page.
    void Execute(ReportCanvas &canvas) const;

    QStringList ReportNames() const;
    const ReportDefinition &Report(const QString &name) const;

    // For tests and tools: reads a project from its text.
    void OpenText(const QByteArray &json, const QString &fileName);

private:
    const ReportDefinition &selected() const;

    QString m_fileName;
    std::vector<ReportDefinition> m_reports;
    int m_selected = -1;
    QHash<QString, QString> m_params;
};

} // namespace kovrin
