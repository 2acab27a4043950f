#pragma once

#include "helpers/CharSet.h"

#include <QString>
#include <QStringList>

namespace kovrin {

// Small text routines used all over the program. Positions are counted from 1, as the program
// counts characters in its rules ("character 4 is a hyphen").

// `text` without blanks and control characters (codes up to 32) at both ends.
QString TrimText(const QString &text);

// True when nothing but blanks and control characters is left after trimming.
bool IsBlank(const QString &text);

// The characters of `text`, in order, that belong to `chars`.
QString FilterChars(const QString &text, const CharSet &chars);
QString FilterChars(const QString &text, const QString &chars);

// The part of `text` before the first `ch`; empty when `ch` is absent or first.
QString TextBefore(const QString &text, QChar ch);

// Every "&" doubled, so that a menu item or label shows the character instead of taking it as
// an accelerator.
QString DoubleAmpersands(const QString &text);

// Every "~" replaced by a line break: messages are written on one line with "~" where a new
// line starts. The break is "\n", the one Qt lays out in message boxes and labels.
QString TildeToLineBreak(const QString &text);

// The 1-based position of the first entry of `list` equal to `text` when letters A to Z are
// compared without case; 0 when there is none.
int IndexOfText(const QString &text, const QStringList &list);

// The last `count` characters (all of them when the text is shorter).
QString RightStr(const QString &text, int count);
// The first `count` characters.
QString LeftStr(const QString &text, int count);
// `count` characters from the 1-based `position` (a position below 1 counts as 1).
QString MidStr(const QString &text, int position, int count);

// True when the 1-based `position` of `text` holds a digit 0 to 9 (false past the end).
bool IsDigitAt(const QString &text, int position);
// True when the 1-based `position` of `text` holds `ch` (false past the end).
bool IsCharAt(const QString &text, int position, QChar ch);

} // namespace kovrin
