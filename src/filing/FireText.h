#pragma once

#include "payers/PayeeRecord.h"

#include <QByteArray>
#include <QString>

namespace kovrin {

// The characters FIRE takes in its text fields. Names take letters, digits, blank, "&" and "-";
// addresses and cities also "/", "#", "," and ".".
enum class FireCharacters { Name, Address };

struct FireTextResult
{
    QByteArray text;    // upper case, trimmed; valid only when badCharacter is null
    QChar badCharacter; // the first character FIRE does not take, if any
};

// `text` as FIRE takes it: trimmed, upper case, accented letters as their plain letters
// ("é" → "E"). A character that has no plain letter and is not allowed is reported, not dropped.
FireTextResult ToFireText(const QString &text, FireCharacters characters);

// Only ASCII letters and digits.
bool IsFireAlphanumeric(const QString &text);

// A plain e-mail address: one "@" with something on each side and a "." after it, printable
// ASCII without blanks.
bool IsFireEmail(const QString &text);

// The payee's name control: the first four letters, digits, "&" or "-" of the surname of an
// individual or of a business's name, upper case.
QByteArray NameControlOf(const TPayeeRecord &payee);

} // namespace kovrin
