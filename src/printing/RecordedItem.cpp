/*
 * Converts each RecordedItem to and from one tab-separated line of text, and builds items through
 * four factory functions. ToLine writes a one-letter tag (T, L, B or F) and then the item's
 * fields, with numbers in shortest round-trip form and texts escaped. FromLine splits the line
 * with Fields, checks the field count the tag needs, then reads each field with readNumber,
 * readText or isColour, and returns nothing with a reason through fail at the first bad field.
 * IsRecordable checks an item against the number and font limits that FromLine enforces.
 */
#include "printing/RecordedItem.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kovrin {

namespace {

// Numbers are written in the shortest form that reads back to the same double, so a recording
// read back compares exactly with what was drawn.
void appendNumber(QByteArray &out, double value)
{
    // 32 bytes is more than the longest shortest form of any double, such as the 24 characters of
    // -2.2250738585072014e-308.
    char buffer[32];
    // Without a format argument to_chars gives the shortest text that parses back to the same
    // value: 0.1 becomes "0.1" and 10.0 becomes "10".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out += '\t';
    out.append(buffer, result.ptr - buffer);
}

// No sheet or font comes near this many inches or points; a larger figure is damage, and would
// only make the painters work on absurd coordinates.
constexpr double kLargestNumber = 10000.0;

bool readNumber(QByteArrayView field, double &value)
{
    const char *begin = field.constData();
    const char *end = begin + field.size();
    // The whole field must be the number: "1.5x" stops at the x, so ptr is not end; an empty field
    // fails; "inf" and "nan" parse but are refused by isfinite, as is anything beyond ±10,000.
    const auto result = std::from_chars(begin, end, value);
    return !field.isEmpty() && result.ec == std::errc() && result.ptr == end && std::isfinite(value)
        && std::abs(value) <= kLargestNumber;
}

bool isColour(QByteArrayView field)
{
    // Exactly six hex digits of either case, so the from_chars call in FromLine always parses all
    // six and the result fits an unsigned.
    return field.size() == 6 && std::all_of(field.begin(), field.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// Texts and font names may hold any character: the backslash, tab and line ends are escaped.
void appendText(QByteArray &out, const QString &text)
{
    out += '\t';
    // Works on the UTF-8 bytes: every byte of a multi-byte character is 0x80 or above, so only the
    // four ASCII bytes below are escaped, and no raw tab is left inside a field to break the split
    // in Fields.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

bool readText(QByteArrayView field, QString &text)
{
    QByteArray raw;
    // A field without a backslash is decoded where it lies, with no copy.
    if (field.contains('\\')) {
        raw.reserve(field.size());
        for (qsizetype i = 0; i < field.size(); ++i) {
            const char c = field[i];
            if (c != '\\') {
                raw += c;
                continue;
            }
            // A backslash as the last byte, or before anything but a backslash, t, n or r, makes
            // the field invalid.
            if (++i == field.size())
                return false;
            switch (field[i]) {
            case '\\':
                raw += '\\';
                break;
            case 't':
                raw += '\t';
                break;
            case 'n':
                raw += '\n';
                break;
            case 'r':
                raw += '\r';
                break;
            default:
                return false;
            }
        }
        // The view now points into raw, which lives until the function returns.
        field = raw;
    }
    // Stateless: a sequence cut at the field's end is an error, not something to wait for.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Invalid UTF-8 sets hasError, so such a field is refused instead of being read with
    // replacement characters.
    text = decoder(field);
    return !decoder.hasError();
}

// The tab-separated fields of a line, as views into it; a line has at most kMaxFields that
// are kept, but all are counted.
struct Fields
{
    static constexpr qsizetype kMaxFields = 8;

    // Splits at every tab: "a\t\tb" gives three fields with an empty middle one, and a line
    // without a tab is one field. The views stay valid only while the line's bytes do.
    explicit Fields(QByteArrayView line)
    {
        qsizetype start = 0;
        for (;;) {
            const qsizetype tab = line.indexOf('\t', start);
            const qsizetype end = tab < 0 ? line.size() : tab;
            // Fields past the eighth are counted but not kept, so FromLine's exact count checks
            // refuse an overlong line before any index beyond the array is read.
            if (count < kMaxFields)
                field[count] = line.sliced(start, end - start);
            ++count;
            if (tab < 0)
                break;
            start = tab + 1;
        }
    }

    const QByteArrayView &operator[](qsizetype i) const { return field[i]; }

    QByteArrayView field[kMaxFields];
    qsizetype count = 0;
};

const char *alignCode(TextAlign align)
{
    switch (align) {
    case TextAlign::Left:
        return "L";
    case TextAlign::Right:
        return "R";
    case TextAlign::Center:
        return "C";
    }
    // Reached only for a value outside the three enumerators.
    return "L";
}

const char *styleCode(const ReportFont &font)
{
    // The four codes FromLine accepts: both styles give "BI", neither gives "N".
    if (font.bold && font.italic)
        return "BI";
    if (font.bold)
        return "B";
    return font.italic ? "I" : "N";
}

// Returns nothing so that a FromLine branch can report and return in one statement; `error` may be
// null when the reason is not wanted.
std::optional<RecordedItem> fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

RecordedItem RecordedItem::Text(double x, double y, TextAlign align, const QString &text, const ReportFont &font)
{
    RecordedItem item;
    item.kind = Kind::Text;
    item.x1 = x;
    item.y1 = y;
    item.align = align;
    item.text = text;
    item.font = font;
    return item;
}

RecordedItem RecordedItem::Line(double x1, double y1, double x2, double y2, double width)
{
    RecordedItem item;
    item.kind = Kind::Line;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.width = width;
    return item;
}

RecordedItem RecordedItem::Box(double x1, double y1, double x2, double y2, double width, double radius)
{
    // Box and Fill reuse Line for the corners. A fill keeps width 0 and the non-fills keep rgb 0,
    // the same defaults FromLine leaves, so an item read back compares equal.
    RecordedItem item = Line(x1, y1, x2, y2, width);
    item.kind = Kind::Box;
    item.radius = radius;
    return item;
}

RecordedItem RecordedItem::Fill(double x1, double y1, double x2, double y2, unsigned rgb)
{
    RecordedItem item = Line(x1, y1, x2, y2, 0.0);
    item.kind = Kind::Fill;
    item.rgb = rgb;
    return item;
}

bool RecordedItem::IsRecordable(QString *error) const
{
    // The same limit as readNumber, so every number that passes here reads back.
    const auto inRange = [](double v) { return std::isfinite(v) && std::abs(v) <= kLargestNumber; };
    if (!inRange(x1) || !inRange(y1) || !inRange(x2) || !inRange(y2))
        return fail(error, QStringLiteral("a position is not a number of inches")).has_value();
    if (!inRange(width) || !inRange(radius) || width < 0.0 || radius < 0.0)
        return fail(error, QStringLiteral("a width or radius is negative or not a number of inches")).has_value();
    // Size and name are checked only for texts; other kinds neither write nor read the font.
    if (kind == Kind::Text && (!inRange(font.size) || font.size <= 0.0))
        return fail(error, QStringLiteral("the font size is not a positive number of points")).has_value();
    if (kind == Kind::Text && font.name.isEmpty())
        return fail(error, QStringLiteral("the font has no name")).has_value();
    return true;
}

QByteArray RecordedItem::ToLine() const
{
    QByteArray out;
    switch (kind) {
    // A 10-point regular Arial "Total", left-aligned at (1.5, 2), becomes T, Arial, 10, N, 1.5, 2,
    // L, Total joined by tabs: the eight fields FromLine expects.
    case Kind::Text:
        out = "T";
        appendText(out, font.name);
        appendNumber(out, font.size);
        out += '\t';
        out += styleCode(font);
        appendNumber(out, x1);
        appendNumber(out, y1);
        out += '\t';
        out += alignCode(align);
        appendText(out, text);
        break;
    case Kind::Line:
        out = "L";
        for (const double v : {x1, y1, x2, y2, width})
            appendNumber(out, v);
        break;
    case Kind::Box:
        out = "B";
        for (const double v : {x1, y1, x2, y2, width, radius})
            appendNumber(out, v);
        break;
    case Kind::Fill:
        out = "F";
        for (const double v : {x1, y1, x2, y2})
            appendNumber(out, v);
        out += '\t';
        // Only the low 24 bits are written, in lowercase hex padded to six digits: 0x00FF00 gives
        // "ff00" from number, then "00ff00".
        out += QByteArray::number(rgb & 0xFFFFFFu, 16).rightJustified(6, '0');
        break;
    }
    return out;
}

std::optional<RecordedItem> RecordedItem::FromLine(QByteArrayView line, QString *error)
{
    // fields[0] always exists, because even an empty line is one empty field; that matches no tag
    // and ends as "unknown item".
    const Fields fields(line);
    const QByteArrayView tag = fields[0];
    RecordedItem item;

    // Reads consecutive fields from `first` into the targets and stops at the first one that
    // fails.
    auto readNumbers = [&](qsizetype first, std::initializer_list<double *> targets) {
        qsizetype i = first;
        for (double *target : targets) {
            if (!readNumber(fields[i++], *target))
                return false;
        }
        return true;
    };

    if (tag == "T") {
        if (fields.count != 8)
            return fail(error, QStringLiteral("a text needs 8 fields, this line has %1").arg(fields.count));
        item.kind = Kind::Text;
        if (!readText(fields[1], item.font.name) || item.font.name.isEmpty())
            return fail(error, QStringLiteral("the font name is not valid"));
        if (!readNumber(fields[2], item.font.size) || item.font.size <= 0.0)
            return fail(error, QStringLiteral("the font size is not a positive number of points"));
        const QByteArrayView style = fields[3];
        if (style != "N" && style != "B" && style != "I" && style != "BI")
            return fail(error, QStringLiteral("the font style is not N, B, I or BI"));
        // The style was checked against the four codes, so the letters it contains give bold and
        // italic directly.
        item.font.bold = style.contains('B');
        item.font.italic = style.contains('I');
        if (!readNumbers(4, {&item.x1, &item.y1}))
            return fail(error, QStringLiteral("a position is not a number of inches"));
        const QByteArrayView align = fields[6];
        if (align == "L")
            item.align = TextAlign::Left;
        else if (align == "R")
            item.align = TextAlign::Right;
        else if (align == "C")
            item.align = TextAlign::Center;
        else
            return fail(error, QStringLiteral("the alignment is not L, R or C"));
        if (!readText(fields[7], item.text))
            return fail(error, QStringLiteral("the text is not valid"));
        return item;
    }
    if (tag == "L" || tag == "B") {
        const bool box = tag == "B";
        // A line is its tag and five numbers; a box adds its radius as a seventh field.
        if (fields.count != (box ? 7 : 6))
            return fail(error,
                        QStringLiteral("a %1 needs %2 fields, this line has %3")
                            .arg(box ? QStringLiteral("box") : QStringLiteral("line"))
                            .arg(box ? 7 : 6)
                            .arg(fields.count));
        item.kind = box ? Kind::Box : Kind::Line;
        if (!readNumbers(1, {&item.x1, &item.y1, &item.x2, &item.y2, &item.width})
            || (box && !readNumber(fields[6], item.radius)))
            return fail(error, QStringLiteral("a coordinate or width is not a number of inches"));
        // readNumber allows negatives, as positions may be; widths and radii may not.
        if (item.width < 0.0 || item.radius < 0.0)
            return fail(error, QStringLiteral("a width or radius is negative"));
        return item;
    }
    if (tag == "F") {
        if (fields.count != 6)
            return fail(error, QStringLiteral("a bar needs 6 fields, this line has %1").arg(fields.count));
        item.kind = Kind::Fill;
        if (!readNumbers(1, {&item.x1, &item.y1, &item.x2, &item.y2}))
            return fail(error, QStringLiteral("a coordinate is not a number of inches"));
        if (!isColour(fields[5]))
            return fail(error, QStringLiteral("the colour is not six hexadecimal digits"));
        // isColour has already proved six hex digits, so this parse always succeeds.
        std::from_chars(fields[5].data(), fields[5].data() + fields[5].size(), item.rgb, 16);
        return item;
    }
    return fail(error, QStringLiteral("unknown item"));
}

} // namespace kovrin
