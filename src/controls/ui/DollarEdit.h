#pragma once

#include "helpers/NumberHelpers.h"

#include <QColor>
#include <QLineEdit>

namespace kovrin {

class TCalculator;

// The entry field for money amounts and other fixed-decimal numbers. Unfocused it shows the
// value with thousands separators ("1,234.50"); focused it shows the plain number ("1234.50")
// and filters every typed key. "C" or a double-click opens the calculator, whose result can be
// put back into the field.
class TDollarEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDollarEdit)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int CentDigits READ CentDigits WRITE SetCentDigits)
    Q_PROPERTY(bool Currency READ Currency WRITE SetCurrency)
    Q_PROPERTY(int DollarDigits READ DollarDigits WRITE SetDollarDigits)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(bool MinusKey READ MinusKey WRITE SetMinusKey)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(bool RequiredField READ RequiredField WRITE SetRequiredField)

public:
    // The largest value the field holds; larger values written to it are cut to this.
    static constexpr double kMaxAmount = kLargestAmount;

    explicit TDollarEdit(QWidget *parent = nullptr);
    ~TDollarEdit() override;

    // The number the field shows, read from its text: a field being edited gives the number
    // as typed. Throws EConvertError when the text is no number (see TextToAmount).
    double Value() const;
    // Shows `value`, cut to kMaxAmount, formatted (red when negative).
    void SetValue(double value);

    // Digits before the decimal point (at most 12) and after it (at most 6).
    int DollarDigits() const { return m_dollarDigits; }
    void SetDollarDigits(int digits);
    int CentDigits() const { return m_centDigits; }
    void SetCentDigits(int digits);

    // A dollar sign in front of the shown value (with 0 or 2 cent digits).
    bool Currency() const { return m_currency; }
    void SetCurrency(bool currency);

    // The text colour of values of 0 and more; negative values are red.
    QColor FontColor() const { return m_fontClr; }
    void SetFontColor(const QColor &color);

    // Limits of typed values; 0 means no limit.
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    double MinValue() const { return m_minValue; }
    void SetMinValue(double value) { m_minValue = value; }

    // Whether a minus sign may be typed (negative amounts allowed).
    bool MinusKey() const { return m_minusKey; }
    void SetMinusKey(bool allowed) { m_minusKey = allowed; }

    // A zero value is refused when the user leaves the field.
    bool RequiredField() const { return m_required; }
    void SetRequiredField(bool required) { m_required = required; }

    // The most characters the user can type into the field: dollar digits + cent digits + 2.
    // It limits typing only, as QLineEdit::maxLength would also cut the formatted value
    // ("123,456,789.00" is longer than the 13 characters of 9 + 2 digits).
    int textLimit() const { return m_dollarDigits + m_centDigits + 2; }

    // The calculator while it is open from this field, else null.
    TCalculator *Calculator() const { return m_calculator; }

    // Filters one typed character ("\b" Backspace, "\r" Enter) as the field does before
    // inserting it; false when it is discarded. "C" opens the calculator.
    bool KeyPress(QChar key);

    // Opens the calculator modally and puts its result into the field when the user chooses Put.
    void OpenCalculator();

Q_SIGNALS:
    void valueChanged(double value);
    // The user entered or left the field (after the field's own handling).
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void DoEnter();
    void DoExit();
    // The plain number for editing: only "-", "." and digits, the zero text when nothing is
    // left; FieldValue becomes that number rounded to the cent digits. False (after showing
    // the conversion error) when the text is no number.
    bool NormalizeText();
    // The value in the display pattern, red when negative.
    void Redisplay();
    QString FormatDisplay(double value) const;
    QString ZeroText() const;
    void setBackground(const QColor &color);
    void setTextColour(const QColor &color);
    void textToValue();

    bool m_required = false;
    bool m_minusKey = true;
    int m_dollarDigits = 9;
    int m_centDigits = 2;
    TCalculator *m_calculator = nullptr; // owned by OpenCalculator while it runs
    QColor m_defaultColor;
    double m_maxValue = 0.0;
    double m_minValue = 0.0;
    bool m_firstTime = false;
    double m_fieldValue = 0.0;
    bool m_currency = false;
    QColor m_fontClr;
    // Between entering and leaving: focus lost to another window or a pop-up menu does not
    // count as leaving.
    bool m_editing = false;
    double m_lastValue = 0.0; // the value last announced by valueChanged
};

} // namespace kovrin
