/*
 * Removes from a line edit's text every character that IsAnsiStorable rejects and keeps the cursor
 * beside the same characters it was beside. Any removal beeps, and the result is always
 * Acceptable, so the edit takes the filtered text as typed.
 */
#include "ui/AnsiTextValidator.h"

#include "payers/AnsiText.h"

#include <QApplication>
#include <QLineEdit>

namespace kovrin {

AnsiTextValidator::AnsiTextValidator(QObject *parent)
    : QValidator(parent)
{}

QValidator::State AnsiTextValidator::validate(QString &input, int &position) const
{
    QString kept;
    kept.reserve(input.size());
    // Only characters removed before the cursor move it back: "aXb" with the cursor at 2 and X
    // rejected becomes "ab" with the cursor at 1, still after "a".
    int keptPosition = position;
    for (qsizetype i = 0; i < input.size();) {
        // A character outside the basic plane is two UTF-16 units and goes as a whole.
        const char32_t codePoint = input.at(i).isHighSurrogate() && i + 1 < input.size()
            ? QChar::surrogateToUcs4(input.at(i), input.at(i + 1))
            : input.at(i).unicode();
        const qsizetype units = QChar::requiresSurrogates(codePoint) ? 2 : 1;
        if (IsAnsiStorable(codePoint))
            kept.append(QStringView(input).mid(i, units));
        else if (i < position)
            keptPosition -= int(units);
        i += units;
    }
    if (kept.size() != input.size()) {
        QApplication::beep();
        input = kept;
        position = keptPosition;
    }
    return Acceptable;
}

void AnsiTextValidator::Install(QLineEdit *edit)
{
    edit->setValidator(new AnsiTextValidator(edit));
}

} // namespace kovrin
