#include "payers/PasswordCipher.h"

namespace kovrin {

namespace {

constexpr QStringView kPlainAlphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr QStringView kCipherAlphabet = u"j0lM6yrVwg1k7GFZmN3QEpvhbUfoinXez8x4qcK2JDWP5BauORATSYHdLt9CsI";
static_assert(kPlainAlphabet.size() == 62 && kCipherAlphabet.size() == 62);

// Replaces each character found in `from` by the one at the same place in `to`; a character
// that is not in `from` is dropped.
QString substitute(const QString &text, QStringView from, QStringView to)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        const qsizetype at = from.indexOf(ch);
        if (at >= 0)
            result += to[at];
    }
    return result;
}

} // namespace

QString EncodePassword(const QString &plain)
{
    return substitute(plain, kPlainAlphabet, kCipherAlphabet);
}

QString DecodePassword(const QString &stored)
{
    return substitute(stored, kCipherAlphabet, kPlainAlphabet);
}

bool IsPasswordCharacter(QChar ch)
{
    return kPlainAlphabet.contains(ch);
}

} // namespace kovrin
