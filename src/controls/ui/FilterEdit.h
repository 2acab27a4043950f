#pragma once

#include "controls/ControlMessages.h"
#include "helpers/CharSet.h"

#include <QLineEdit>

#include <optional>

namespace kovrin {

// A single-line edit that lets through only the typed characters of a set written as a short
// pattern ("[0..9,-]", see ParseValidChars), optionally turning letters to one case, and that can
// refuse to be left empty. Used for ZIP codes, identification, account and routing numbers and
// codes. Only typed characters are filtered: text set by the program is taken as it is.
// Alignment is QLineEdit's alignment under the program's name; MaxLength is QLineEdit's maxLength.
class TFilterEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFilterEdit)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString ValidChars READ ValidChars WRITE SetValidChars)
    Q_PROPERTY(bool BeepOnInvalid READ BeepOnInvalid WRITE SetBeepOnInvalid)
    Q_PROPERTY(bool RequiredField READ RequiredField WRITE SetRequiredField)
    Q_PROPERTY(TEditCharCase CharCase READ CharCase WRITE SetCharCase)

public:
    enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
    Q_ENUM(TEditCharCase)

    explicit TFilterEdit(QWidget *parent = nullptr);

    // The pattern as assigned, or kInvalidFormatPrefix followed by it when it could not be
    // parsed (the set is then left as it was). Assigning the pattern already held does nothing,
    // so a new edit ("[]") accepts every character. A parsed pattern adds to the set.
    const QString &ValidChars() const { return m_validChars; }
    void SetValidChars(const QString &pattern);
    const CharSet &ValidCharSet() const { return m_validCharSet; }

    bool BeepOnInvalid() const { return m_beepOnInvalid; }
    void SetBeepOnInvalid(bool value) { m_beepOnInvalid = value; }

    // An empty or blank text is refused when the focus leaves the field.
    bool RequiredField() const { return m_requiredField; }
    void SetRequiredField(bool value) { m_requiredField = value; }

    // Typed letters a to z (or A to Z) are turned to the other case; setting the case converts
    // the text already in the field.
    TEditCharCase CharCase() const { return m_charCase; }
    void SetCharCase(TEditCharCase value);

    // Trims the text and capitalises its first letter and every letter after a blank.
    void CapitalizeFirst();

    // The text trimmed, its first character and every character after a blank capitalised
    // (only a to z change).
    static QString Capitalized(const QString &text);

Q_SIGNALS:
    // The field got or lost the focus inside its window (the OnEnter / OnExit events). `exited`
    // comes before the required-field check, so a handler can still fill the field.
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // `typed` after the case conversion, or nothing when one of its characters is refused.
    std::optional<QString> acceptTyped(const QString &typed) const;
    void refuse();
    // Refuses leaving an empty required field: the message, then the focus back.
    void checkRequired();

    QString m_validChars = QStringLiteral("[]");
    CharSet m_validCharSet;
    bool m_acceptsAll = true; // the set is empty
    bool m_beepOnInvalid = false;
    bool m_requiredField = false;
    TEditCharCase m_charCase = TEditCharCase::ecNormal;
    // Between the field's entered and exited signals; the focus coming and going with the
    // activation of its window does not count.
    bool m_entered = false;
};

} // namespace kovrin
