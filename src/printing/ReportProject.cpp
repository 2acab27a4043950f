/*
 * Reads a JSON report project into named ReportDefinitions and draws the one selected. OpenText
 * parses the document and takes each report's page size, elements and boxes through Reader, whose
 * typed getters throw an AppException naming the file, the report and the 1-based element or box
 * at fault. ReportProject keeps the reports, the selected index and the parameter texts:
 * SelectReport must come before SetParam, selected or Execute, and selecting clears the
 * parameters. Draw paints the fixed elements, replacing a text element's text by the parameter it
 * names, and then each printed box's text in a font that fits the box.
 */
#include "printing/ReportProject.h"

#include "helpers/AppException.h"
#include "helpers/NumberHelpers.h"
#include "printing/ReportCanvas.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kovrin {

namespace {

// Throws with the place of the fault: the file, the report and the element.
// Figures no drawing of a form needs, far beyond any paper or type.
constexpr double kLeastInches = -1;
// Used both for positions and as the largest radius a box may have.
constexpr double kMostInches = 40;
// Together with the check in Reader::font, sizes run above 0 up to 200 points.
constexpr double kLargestFontSize = 200;
constexpr double kWidestLine = 1;

// Holds the place being read (report name, section and index) so that every fault message says
// where it is; OpenText moves it on with enterReport and enterElement.
class Reader
{
public:
    explicit Reader(QString fileName)
        : m_file(std::move(fileName))
    {}

    // Builds, for example, "The report project \"forms.json\", report \"1099-NEC\", element 3:
    // ..."; the element number is the index plus one, and the parts not yet entered are left out.
    [[noreturn]] void fail(const QString &what) const
    {
        QString where = QStringLiteral("The report project \"%1\"").arg(QFileInfo(m_file).fileName());
        if (!m_report.isEmpty())
            where += QStringLiteral(", report \"%1\"").arg(m_report);
        if (m_element >= 0)
            where += QStringLiteral(", %1 %2").arg(m_section).arg(m_element + 1);
        throw AppException(where + QStringLiteral(": ") + what);
    }

    void enterReport(const QString &name)
    {
        m_report = name;
        // Back to -1 so that faults in the report's own keys name no element from the previous
        // report.
        m_element = -1;
    }
    void enterElement(const QString &section, int index)
    {
        m_section = section;
        m_element = index;
    }

    // A position in inches on a sheet: a little off its edges at most, never beyond any paper.
    double Position(double value, const QString &key) const
    {
        // The negated test also refuses NaN, which fails both comparisons.
        if (!(value >= kLeastInches && value <= kMostInches))
            fail(QStringLiteral("\"%1\" holds %2, which is not a position on a sheet (%3 to %4 inches)")
                     .arg(key)
                     .arg(value)
                     .arg(kLeastInches)
                     .arg(kMostInches));
        return value;
    }

    std::array<double, 4> rect(const QJsonObject &o, const QString &key) const
    {
        const QJsonArray a = o.value(key).toArray();
        // A missing key reads as an empty array, so it fails here with the same message as a wrong
        // length or a non-number.
        if (a.size() != 4 || std::any_of(a.begin(), a.end(), [](const QJsonValue &v) { return !v.isDouble(); }))
            fail(QStringLiteral("\"%1\" must be four numbers").arg(key));
        // Each corner is range-checked alone; their order is checked only for boxes, in box().
        return {Position(a[0].toDouble(), key), Position(a[1].toDouble(), key), Position(a[2].toDouble(), key),
                Position(a[3].toDouble(), key)};
    }

    // A number of `key` between `least` and `most`, or `fallback` when there is none.
    double Number(const QJsonObject &o, const QString &key, double fallback, double least, double most) const
    {
        const QJsonValue v = o.value(key);
        // A missing key gives the fallback without any range check; a key that is present must be
        // a number in range.
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble())
            fail(QStringLiteral("\"%1\" must be a number").arg(key));
        if (!(v.toDouble() >= least && v.toDouble() <= most))
            fail(QStringLiteral("\"%1\" must be from %2 to %3").arg(key).arg(least).arg(most));
        return v.toDouble();
    }

    // A value of the wrong type is a fault, never read as its default.
    QString Text(const QJsonObject &o, const QString &key, const QString &fallback = {}) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return fallback;
        if (!v.isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(key));
        return v.toString();
    }

    bool Flag(const QJsonObject &o, const QString &key, bool fallback) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return fallback;
        if (!v.isBool())
            fail(QStringLiteral("\"%1\" must be true or false").arg(key));
        return v.toBool();
    }

    QJsonArray List(const QJsonObject &o, const QString &key) const
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            fail(QStringLiteral("\"%1\" must be a list").arg(key));
        return v.toArray();
    }

    QJsonObject Object(const QJsonValue &v, const QString &what) const
    {
        if (!v.isObject())
            fail(QStringLiteral("%1 must be an object").arg(what));
        return v.toObject();
    }

    TextAlign align(const QJsonObject &o) const
    {
        const QString a = Text(o, QStringLiteral("align"), QStringLiteral("left"));
        if (a == u"left")
            return TextAlign::Left;
        if (a == u"right")
            return TextAlign::Right;
        if (a == u"center")
            return TextAlign::Center;
        // Matching is exact and case-sensitive, so "Left" is refused; fail never returns, so no
        // value follows.
        fail(QStringLiteral("unknown alignment \"%1\"").arg(a));
    }

    ReportFont font(const QJsonObject &o, const ReportFont &fallback) const
    {
        ReportFont f = fallback;
        f.name = Text(o, QStringLiteral("font"), f.name);
        // The range starts at 0, so a size of 0 passes here and is refused just below.
        f.size = Number(o, QStringLiteral("size"), f.size, 0, kLargestFontSize);
        f.bold = Flag(o, QStringLiteral("bold"), f.bold);
        f.italic = Flag(o, QStringLiteral("italic"), f.italic);
        if (f.size <= 0)
            fail(QStringLiteral("a font size must be above 0"));
        return f;
    }

    RecordedItem element(const QJsonObject &o) const
    {
        // The kind is taken from the first of line, box, fill and text present; other keys on the
        // same object are ignored.
        if (o.contains(QStringLiteral("line"))) {
            const auto r = rect(o, QStringLiteral("line"));
            // A missing width gives 0.01 inch, the canvas's default line width.
            return RecordedItem::Line(r[0], r[1], r[2], r[3], Number(o, QStringLiteral("width"), 0.01, 0, kWidestLine));
        }
        if (o.contains(QStringLiteral("box"))) {
            const auto r = rect(o, QStringLiteral("box"));
            return RecordedItem::Box(r[0], r[1], r[2], r[3], Number(o, QStringLiteral("width"), 0.01, 0, kWidestLine),
                                     Number(o, QStringLiteral("radius"), 0.0, 0, kMostInches));
        }
        if (o.contains(QStringLiteral("fill"))) {
            const auto r = rect(o, QStringLiteral("fill"));
            bool ok = false;
            const QString colour = Text(o, QStringLiteral("rgb"), QStringLiteral("#000000"));
            // The value must be "#" and six digits: "#d9d9d9" gives 0xD9D9D9. Other lengths are
            // refused by the size check, whatever toUInt returned.
            const unsigned rgb = colour.mid(1).toUInt(&ok, 16);
            if (!ok || colour.size() != 7 || !colour.startsWith(u'#'))
                fail(QStringLiteral("\"rgb\" must be a colour like \"#d9d9d9\""));
            return RecordedItem::Fill(r[0], r[1], r[2], r[3], rgb);
        }
        if (o.contains(QStringLiteral("text"))) {
            const QJsonArray at = o.value(QStringLiteral("at")).toArray();
            if (at.size() != 2 || !at[0].isDouble() || !at[1].isDouble())
                fail(QStringLiteral("\"at\" must be two numbers"));
            // The text defaults to empty and the font to ReportFont's default, Arial 10 pt
            // regular.
            return RecordedItem::Text(Position(at[0].toDouble(), QStringLiteral("at")),
                                      Position(at[1].toDouble(), QStringLiteral("at")), align(o),
                                      Text(o, QStringLiteral("text")), font(o, ReportFont{}));
        }
        fail(QStringLiteral("an element must be a line, box, fill or text"));
    }

    ReportBox box(const QJsonObject &o) const
    {
        ReportBox b;
        // A "param" key makes the box printed and named by it; otherwise it is a control box named
        // by "control", which Draw never prints and SetParam does not accept.
        b.printed = o.contains(QStringLiteral("param"));
        b.name = Text(o, b.printed ? QStringLiteral("param") : QStringLiteral("control"));
        if (b.name.isEmpty())
            fail(QStringLiteral("a box needs a \"param\" or \"control\" name"));
        const auto r = rect(o, QStringLiteral("box"));
        // A box needs positive width and height; the size-based fitting in Draw depends on a width
        // above 0.
        if (r[2] <= r[0] || r[3] <= r[1])
            fail(QStringLiteral("the box of \"%1\" is empty").arg(b.name));
        b.x1 = r[0];
        b.y1 = r[1];
        b.x2 = r[2];
        b.y2 = r[3];
        // Box texts default to Courier New 10 pt, and "fit" defaults to true.
        b.font = font(o, ReportFont{QStringLiteral("Courier New"), 10.0, false, false});
        b.align = align(o);
        b.fit = Flag(o, QStringLiteral("fit"), true);
        return b;
    }

private:
    QString m_file;
    QString m_report;
    QString m_section;
    int m_element = -1;
};

} // namespace

const ReportBox *ReportDefinition::box(const QString &boxName) const
{
    // The first box of that name, or null; OpenText refuses duplicate names, so at most one
    // matches.
    const auto it = std::find_if(boxes.begin(), boxes.end(), [&](const ReportBox &b) { return b.name == boxName; });
    return it == boxes.end() ? nullptr : &*it;
}

bool ReportDefinition::HasTextParam(const QString &paramName) const
{
    // Looks among the parameter names given to text elements in "param".
    return std::find(elementParams.begin(), elementParams.end(), paramName) != elementParams.end();
}

QStringList ReportDefinition::parameterNames() const
{
    // Only printed boxes, in file order; text element parameters are not listed.
    QStringList names;
    for (const ReportBox &b : boxes) {
        if (b.printed)
            names << b.name;
    }
    return names;
}

void ReportDefinition::Draw(ReportCanvas &canvas, const QHash<QString, QString> &params) const
{
    // The caller's font is saved here and restored at the end, so drawing leaves the canvas font
    // as it found it.
    canvas.PushFont();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RecordedItem &e = elements[i];
        // elementParams runs parallel to elements, one name for each, empty when the element has
        // none; the size test guards a definition filled in some other way.
        const QString &param = i < elementParams.size() ? elementParams[i] : QString();
        const auto given = param.isEmpty() ? params.constEnd() : params.constFind(param);
        const bool replaced = given != params.constEnd();
        // Without a given parameter the element's own text is drawn.
        const QString &text = replaced ? *given : e.text;
        switch (e.kind) {
        case RecordedItem::Kind::Line:
            canvas.Line(e.x1, e.y1, e.x2, e.y2, e.width);
            break;
        case RecordedItem::Kind::Box:
            if (e.radius > 0)
                canvas.RoundRect(e.x1, e.y1, e.x2, e.y2, e.radius, e.width);
            else
                canvas.Rectangle(e.x1, e.y1, e.x2, e.y2, e.width);
            break;
        case RecordedItem::Kind::Fill:
            canvas.FillRect(e.x1, e.y1, e.x2, e.y2, e.rgb);
            break;
        case RecordedItem::Kind::Text:
            // A parameter given as empty hides its text element entirely.
            if (replaced && text.isEmpty())
                break;
            canvas.SetFont(e.font);
            // Sets the current line to the element's baseline, which the Print calls use as their
            // y.
            canvas.GotoXY(e.x1, e.y1);
            switch (e.align) {
            case TextAlign::Left:
                canvas.PrintLeft(text, e.x1);
                break;
            case TextAlign::Right:
                canvas.PrintRight(text, e.x1);
                break;
            case TextAlign::Center:
                canvas.PrintCenter(text, e.x1);
                break;
            }
            break;
        }
    }
    for (const ReportBox &b : boxes) {
        const QString text = params.value(b.name);
        // Control boxes and printed boxes without a non-empty text are skipped; the non-empty text
        // also keeps the division below from being by zero.
        if (!b.printed || text.isEmpty())
            continue;
        ReportFont font = b.font;
        // FitFontSize rounds the characters per inch to two decimals, which can leave a text a
        // thousandth of an inch too wide; the exact size caps it, so nothing crosses a box's edge.
        if (b.fit)
            font.size = std::min({font.size, FitFontSize(text, b.width()), 120.0 * b.width() / text.size()});
        canvas.SetFont(font);
        // The baseline sits a quarter of the font's height above the box's bottom edge: at 10 pt,
        // 0.25 × 10 / 72 ≈ 0.035 inch.
        canvas.GotoXY(b.x1, b.y2 - 0.25 * font.size / 72.0);
        switch (b.align) {
        case TextAlign::Left:
            canvas.PrintLeft(text, b.x1);
            break;
        case TextAlign::Right:
            canvas.PrintRight(text, b.x2);
            break;
        case TextAlign::Center:
            canvas.PrintCenter(text, (b.x1 + b.x2) / 2);
            break;
        }
    }
    canvas.PopFont();
}

void ReportProject::Open(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppException(
            QStringLiteral("The report project \"%1\" cannot be opened: %2").arg(fileName, file.errorString()));
    // The full path is passed on, but Reader's messages show only the file name.
    OpenText(file.readAll(), fileName);
}

void ReportProject::OpenText(const QByteArray &json, const QString &fileName)
{
    // Closing first means any failure below leaves the project empty, with no report selected: the
    // reports are stored only after everything has been read.
    Close();
    Reader reader(fileName);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        reader.fail(QStringLiteral("not a report project (%1 at character %2)")
                        .arg(parseError.errorString())
                        .arg(parseError.offset));
    const QJsonObject root = document.object();
    // A document whose top level is an array gives an empty object here and fails this format
    // check.
    if (root.value(QStringLiteral("format")).toString() != u"kovrin-report-project")
        reader.fail(QStringLiteral("not a report project of this program"));
    // A missing version reads as 0 and is refused like any number other than 1.
    if (root.value(QStringLiteral("version")).toInt() != 1)
        reader.fail(QStringLiteral("version %1 is not known").arg(root.value(QStringLiteral("version")).toInt()));

    std::vector<ReportDefinition> reports;
    for (const QJsonValue &value : reader.List(root, QStringLiteral("reports"))) {
        const QJsonObject o = reader.Object(value, QStringLiteral("a report"));
        ReportDefinition report;
        report.name = reader.Text(o, QStringLiteral("name"));
        // Entered before the empty-name check, so that fault names no report.
        reader.enterReport(report.name);
        if (report.name.isEmpty())
            reader.fail(QStringLiteral("a report without a name"));
        if (std::any_of(reports.begin(), reports.end(),
                        [&](const ReportDefinition &r) { return r.name == report.name; }))
            reader.fail(QStringLiteral("the name is used twice"));
        const QJsonArray page = reader.List(o, QStringLiteral("page"));
        // A page size is optional; when one is given, each side must be a position from -1 to 40
        // inches.
        if (!page.isEmpty()) {
            if (page.size() != 2 || !page[0].isDouble() || !page[1].isDouble())
                reader.fail(QStringLiteral("\"page\" must be two numbers"));
            report.pageWidth = reader.Position(page[0].toDouble(), QStringLiteral("page"));
            report.pageHeight = reader.Position(page[1].toDouble(), QStringLiteral("page"));
        }
        const QJsonArray elements = reader.List(o, QStringLiteral("elements"));
        for (int i = 0; i < elements.size(); ++i) {
            reader.enterElement(QStringLiteral("element"), i);
            const QJsonObject element = reader.Object(elements[i], QStringLiteral("an element"));
            report.elements.push_back(reader.element(element));
            const QJsonValue param = element.value(QStringLiteral("param"));
            // A parameter name is allowed only on a text element and must be a non-empty string.
            if (!param.isUndefined()
                && (!param.isString() || param.toString().isEmpty() || !element.contains(QStringLiteral("text"))))
                reader.fail(QStringLiteral("only a text names a parameter, and by a name"));
            // A missing parameter is stored as an empty name, which keeps elementParams the same
            // length as elements.
            report.elementParams.push_back(param.toString());
        }
        const QJsonArray boxes = reader.List(o, QStringLiteral("boxes"));
        for (int i = 0; i < boxes.size(); ++i) {
            reader.enterElement(QStringLiteral("box"), i);
            ReportBox b = reader.box(reader.Object(boxes[i], QStringLiteral("a box")));
            // Box names are compared only with earlier boxes, not with text element parameters.
            if (report.box(b.name))
                reader.fail(QStringLiteral("the box \"%1\" is named twice").arg(b.name));
            report.boxes.push_back(std::move(b));
        }
        reports.push_back(std::move(report));
    }
    m_reports = std::move(reports);
    m_fileName = fileName;
}

void ReportProject::Close()
{
    m_fileName.clear();
    m_reports.clear();
    // -1 means no report is selected, so selected, SetParam and Execute throw until SelectReport
    // is called.
    m_selected = -1;
    m_params.clear();
}

void ReportProject::SelectReport(const QString &name)
{
    for (std::size_t i = 0; i < m_reports.size(); ++i) {
        if (m_reports[i].name == name) {
            m_selected = int(i);
            // Parameters belong to one report, so changing the selection drops them, even when the
            // same report is selected again.
            m_params.clear();
            return;
        }
    }
    throw AppException(QStringLiteral("The report \"%1\" is not in the report project \"%2\"")
                           .arg(name, QFileInfo(m_fileName).fileName()));
}

const ReportDefinition &ReportProject::selected() const
{
    if (m_selected < 0)
        throw AppException(QStringLiteral("No report of the report project has been selected"));
    return m_reports[std::size_t(m_selected)];
}

void ReportProject::SetParam(const QString &name, const QString &text)
{
    const ReportDefinition &report = selected();
    const ReportBox *b = report.box(name);
    // Accepts the name of a printed box or of a text element's parameter; control box names and
    // unknown names throw.
    if ((!b || !b->printed) && !report.HasTextParam(name))
        throw AppException(QStringLiteral("The report \"%1\" has no parameter \"%2\"").arg(report.name, name));
    // A second SetParam of the same name replaces the first text.
    m_params.insert(name, text);
}

void ReportProject::ClearParams()
{
    m_params.clear();
}

void ReportProject::Execute(ReportCanvas &canvas) const
{
    // Throws when no report is selected.
    selected().Draw(canvas, m_params);
}

QStringList ReportProject::ReportNames() const
{
    QStringList names;
    for (const ReportDefinition &r : m_reports)
        names << r.name;
    return names;
}

const ReportDefinition &ReportProject::Report(const QString &name) const
{
    // The first report of that name; OpenText refuses duplicates.
    for (const ReportDefinition &r : m_reports) {
        if (r.name == name)
            return r;
    }
    throw AppException(QStringLiteral("The report \"%1\" is not in the report project \"%2\"")
                           .arg(name, QFileInfo(m_fileName).fileName()));
}

} // namespace kovrin
