#pragma once

#include <QValidator>

class QLineEdit;

namespace kovrin {

// Keeps out of a line edit every character that a record text cannot hold (records are
// Windows-1252): typed or pasted, such a character does not enter the field, with a beep, and the
// rest of what was typed or pasted stays. So nothing the user sees is changed when it is stored.
class AnsiTextValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnsiTextValidator)

public:
    explicit AnsiTextValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;

    // Installs a validator on `edit`, owned by it.
    static void Install(QLineEdit *edit);
};

} // namespace kovrin
