/*
 * Text routines that work by character code rather than locale. Trimming and the blank test treat
 * every code up to 32 as white space, case folding touches only A to Z, and the Left, Right and
 * Mid routines and the position tests take 1-based positions and turn out-of-range requests into
 * empty results or false.
 */
#include "helpers/TextHelpers.h"

namespace kovrin {

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= u' ';
}

char16_t foldAscii(char16_t c)
{
    // Only ASCII capitals fold, so accented letters compare exactly.
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool sameTextAscii(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    return true;
}

} // namespace

QString TrimText(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isTrimmed(text[first]))
        ++first;
    while (last > first && isTrimmed(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool IsBlank(const QString &text)
{
    for (QChar c : text)
        if (!isTrimmed(c))
            return false;
    return true;
}

QString FilterChars(const QString &text, const CharSet &chars)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (chars.contains(c))
            result.append(c);
    return result;
}

QString FilterChars(const QString &text, const QString &chars)
{
    return FilterChars(text, CharSet(QStringView(chars)));
}

QString TextBefore(const QString &text, QChar ch)
{
    const qsizetype index = text.indexOf(ch);
    // index is -1 when ch is absent and 0 when it comes first; both give an empty result.
    return index > 0 ? text.left(index) : QString();
}

QString DoubleAmpersands(const QString &text)
{
    QString result = text;
    return result.replace(u'&', QStringLiteral("&&"));
}

QString TildeToLineBreak(const QString &text)
{
    QString result = text;
    return result.replace(u'~', u'\n');
}

int IndexOfText(const QString &text, const QStringList &list)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (sameTextAscii(text, list[i]))
            return static_cast<int>(i + 1);
    return 0;
}

QString RightStr(const QString &text, int count)
{
    // QString::right returns the whole string for a negative count, so non-positive counts are
    // mapped to empty here; LeftStr does the same.
    if (count <= 0)
        return QString();
    return text.right(count);
}

QString LeftStr(const QString &text, int count)
{
    if (count <= 0)
        return QString();
    return text.left(count);
}

QString MidStr(const QString &text, int position, int count)
{
    if (count <= 0)
        return QString();
    // Position 1 is index 0. A start past the end gives empty, and a count running past the end
    // yields the rest of the text.
    const qsizetype start = position < 1 ? 0 : position - 1;
    if (start >= text.size())
        return QString();
    return text.mid(start, count);
}

bool IsDigitAt(const QString &text, int position)
{
    if (position < 1 || position > text.size())
        return false;
    // Example: IsDigitAt("12-3", 3) reads index 2, the hyphen, and gives false.
    const char16_t c = text[position - 1].unicode();
    return c >= u'0' && c <= u'9';
}

bool IsCharAt(const QString &text, int position, QChar ch)
{
    return position >= 1 && position <= text.size() && text[position - 1] == ch;
}

} // namespace kovrin
