/*
 * Turns free text into the characters FIRE accepts: accents are removed, letters are upper-cased,
 * and the first character that cannot be written stops the conversion. The same accent removal
 * feeds NameControlOf.
 */
#include "filing/FireText.h"

#include <algorithm>

namespace kovrin {

namespace {

bool isAsciiAlphanumeric(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9');
}

bool isAllowed(QChar ch, FireCharacters characters)
{
    if (isAsciiAlphanumeric(ch) || ch == u' ' || ch == u'&' || ch == u'-')
        return true;
    // Addresses also allow "/", "#", "," and ".".
    return characters == FireCharacters::Address && (ch == u'/' || ch == u'#' || ch == u',' || ch == u'.');
}

// The character without its accent ("é" → "e"); itself when it has none.
QChar plainLetter(QChar ch)
{
    if (ch.unicode() < 128)
        return ch;
    // Decomposition splits "é" into "e" and a combining accent; the base is used only when every
    // other part is a non-spacing mark. "ß" does not decompose, so ToFireText rejects it.
    const QString decomposed = QString(ch).normalized(QString::NormalizationForm_D);
    if (decomposed.size() > 1 && isAsciiAlphanumeric(decomposed[0])) {
        for (qsizetype i = 1; i < decomposed.size(); ++i) {
            if (decomposed[i].category() != QChar::Mark_NonSpacing)
                return ch;
        }
        return decomposed[0];
    }
    return ch;
}

} // namespace

FireTextResult ToFireText(const QString &text, FireCharacters characters)
{
    FireTextResult result;
    const QString trimmed = text.trimmed();
    result.text.reserve(trimmed.size());
    for (const QChar ch : trimmed) {
        const QChar plain = plainLetter(ch);
        if (!isAllowed(plain, characters)) {
            // The original character is kept, with the text converted so far.
            result.badCharacter = ch;
            return result;
        }
        result.text.append(char(plain.toUpper().unicode()));
    }
    return result;
}

bool IsFireAlphanumeric(const QString &text)
{
    return std::all_of(text.begin(), text.end(), isAsciiAlphanumeric);
}

bool IsFireEmail(const QString &text)
{
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || text.indexOf(u'@', at + 1) >= 0 || text.size() > 50)
        return false;
    const qsizetype dot = text.indexOf(u'.', at + 2);
    if (dot < 0 || dot == text.size() - 1)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 32 && ch.unicode() < 127; });
}

QByteArray NameControlOf(const TPayeeRecord &payee)
{
    const bool individual = payee.flag(PayeeField::Individual) && !payee.text(PayeeField::LastName).trimmed().isEmpty();
    const QString name = payee.text(individual ? PayeeField::LastName : PayeeField::PayeeName);
    QByteArray control;
    for (const QChar ch : name) {
        const QChar plain = plainLetter(ch);
        // Blanks and punctuation are skipped, so "O'Brien" gives "OBRI" and "De Luca" "DELU"; a
        // short name gives fewer than four characters.
        if (isAsciiAlphanumeric(plain) || plain == u'&' || plain == u'-')
            control.append(char(plain.toUpper().unicode()));
        if (control.size() == 4)
            break;
    }
    return control;
}

} // namespace kovrin
