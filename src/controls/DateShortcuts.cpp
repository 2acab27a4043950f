#include "controls/DateShortcuts.h"

#include "helpers/DateHelpers.h"

namespace kovrin {

namespace {

bool inProgramRange(const QDate &date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

DateKeyResult replaceWith(const QString &text)
{
    return {DateKeyAction::ReplaceText, text};
}

// The date `key` moves a valid date to; an invalid QDate when the key is not a date key.
QDate movedDate(QChar key, int month, int day, int year)
{
    const QDate date(year, month, day);
    switch (key.unicode()) {
    case u'+':
        return date.addDays(1);
    case u'-':
        return date.addDays(-1);
    case u'M':
        if (day != 1)
            return QDate(year, month, 1);
        return month == 1 ? QDate(year - 1, 12, 1) : QDate(year, month - 1, 1);
    case u'H': {
        const int last = DaysInMonth(month, year);
        if (day != last)
            return QDate(year, month, last);
        const int nextMonth = month == 12 ? 1 : month + 1;
        const int nextYear = month == 12 ? year + 1 : year;
        return QDate(nextYear, nextMonth, DaysInMonth(nextMonth, nextYear));
    }
    case u'Y':
        return (month == 1 && day == 1) ? QDate(year - 1, 1, 1) : QDate(year, 1, 1);
    case u'R':
        return (month == 12 && day == 31) ? QDate(year + 1, 12, 31) : QDate(year, 12, 31);
    case u'W': {
        // dayOfWeek: Monday 1 .. Sunday 7; from a Sunday a whole week back.
        const int back = date.dayOfWeek() % 7;
        return date.addDays(-(back == 0 ? 7 : back));
    }
    case u'K': {
        const int ahead = (6 - date.dayOfWeek() + 7) % 7;
        return date.addDays(ahead == 0 ? 7 : ahead);
    }
    default:
        return {};
    }
}

} // namespace

int DaysInMonth(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

QString DateToText(const QDate &date)
{
    const QString joined = JoinDate(date.month(), date.day(), date.year());
    if (date.year() >= 1000)
        return joined;
    // JoinDate writes the year as it is; the field always holds four digits.
    return joined.left(6) + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

DateKeyResult DateShortcut(const QString &text, QChar key, const QDate &today)
{
    key = key.toUpper();
    if (key == u'T')
        return replaceWith(DateToText(today));
    if (key == u'C')
        return {DateKeyAction::OpenCalendar, text};

    static const QString dateKeys = QStringLiteral("+-HKMRWY");
    if (!dateKeys.contains(key))
        return {};

    // An empty field starts from today, so "+" on it gives tomorrow.
    const QString start = text == kDateSkeleton ? DateToText(today) : text;
    if (!IsValidDate(start))
        return {};

    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(start, month, day, year);
    const QDate moved = movedDate(key, month, day, year);
    return replaceWith(inProgramRange(moved) ? DateToText(moved) : start);
}

} // namespace kovrin
