/*
 * Reads and writes the program's month/day/year date texts without depending on the locale.
 * parseDate is the one strict reader behind TextToDate, IsValidDate and, through them, AddMonths,
 * IsDateInRange and SplitDate. Any text that does not parse becomes an EConvertError.
 */
#include "helpers/DateHelpers.h"

#include "helpers/AppException.h"
#include "helpers/NumberHelpers.h"
#include "helpers/TextHelpers.h"

#include <optional>

namespace kovrin {

namespace {

// Reads "m/d/yyyy" with one or two digits for month and day and four for the year; blanks may
// stand before each part and after the year. Parsed by hand so that neither the machine's
// locale nor a lenient parser can change what counts as a date.
std::optional<QDate> parseDate(const QString &text)
{
    qsizetype pos = 0;
    const qsizetype size = text.size();
    auto skipBlanks = [&] {
        while (pos < size && text[pos] == u' ')
            ++pos;
    };
    // Leading blanks are skipped. More than maxDigits digits fails at once, so "123/1/2022" is
    // refused. Fewer than minDigits also fails, so an empty part or a two-digit year is refused.
    auto readNumber = [&](int minDigits, int maxDigits) -> std::optional<int> {
        skipBlanks();
        int value = 0;
        int digits = 0;
        while (pos < size && text[pos] >= u'0' && text[pos] <= u'9') {
            if (++digits > maxDigits)
                return std::nullopt;
            value = value * 10 + (text[pos].unicode() - u'0');
            ++pos;
        }
        if (digits < minDigits)
            return std::nullopt;
        return value;
    };
    auto readSeparator = [&] {
        if (pos < size && text[pos] == u'/') {
            ++pos;
            return true;
        }
        return false;
    };

    const std::optional<int> month = readNumber(1, 2);
    if (!month || !readSeparator())
        return std::nullopt;
    const std::optional<int> day = readNumber(1, 2);
    if (!day || !readSeparator())
        return std::nullopt;
    const std::optional<int> year = readNumber(4, 4);
    if (!year)
        return std::nullopt;
    skipBlanks();
    // Only trailing blanks may follow the year; "1/5/2022x" fails here.
    if (pos != size || *year < 1)
        return std::nullopt;
    // Rejects days the calendar lacks: "2/29/2023" fails because 2023 is not a leap year.
    if (!QDate::isValid(*year, *month, *day))
        return std::nullopt;
    return QDate(*year, *month, *day);
}

QString twoDigits(int value)
{
    // Pads to two digits, so 7 gives "07".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QDate TextToDate(const QString &text)
{
    const std::optional<QDate> date = parseDate(text);
    if (!date)
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return *date;
}

bool IsValidDate(const QString &text)
{
    // The count of slashes and digits must reach 10, so "2/5/2022" (8) is refused here even though
    // parseDate would read it.
    if (FilterChars(text, CharSet("/0123456789")).size() < 10)
        return false;
    return parseDate(text).has_value();
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void SplitDate(const QString &text, int &month, int &day, int &year)
{
    month = 0;
    day = 0;
    year = 0;
    if (!IsValidDate(text))
        return;
    // The fixed positions assume the padded "mm/dd/yyyy" layout.
    month = TextToInt(MidStr(text, 1, 2));
    day = TextToInt(MidStr(text, 4, 2));
    year = TextToInt(MidStr(text, 7, 4));
}

QString JoinDate(int month, int day, int year)
{
    // The year is not padded: JoinDate(3, 7, 22) gives "03/07/22".
    return twoDigits(month) + u'/' + twoDigits(day) + u'/' + QString::number(year);
}

QString AddMonths(const QString &text, int months)
{
    const QDate moved = TextToDate(text).addMonths(months);
    // QDate::addMonths clamps the day, so "01/31/2022" moved by 1 gives "02/28/2022".
    if (!moved.isValid() || moved.year() < 1 || moved.year() > 9999)
        throw EConvertError(QStringLiteral("'%1' moved by %2 months is not a valid date").arg(text).arg(months));
    return twoDigits(moved.month()) + u'/' + twoDigits(moved.day()) + u'/'
        + QStringLiteral("%1").arg(moved.year(), 4, 10, QLatin1Char('0'));
}

bool IsDateInRange(const QString &date, const QString &first, const QString &last)
{
    const QDate value = TextToDate(date);
    // Compared as dates rather than as texts, so "12/01/2021" comes before "01/05/2022".
    return TextToDate(first) <= value && value <= TextToDate(last);
}

} // namespace kovrin
