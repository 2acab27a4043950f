#pragma once

#include <QChar>
#include <QString>

namespace kovrin {

// The arithmetic of the pop-up calculator of the amount edit, without its window: the window
// passes on every button and key and shows display(). Messages go through ShowMessageBox.
class CalculatorEngine
{
public:
    // Kinds of the last input (LastInput).
    static constexpr int iNone = 0;
    static constexpr int iDigit = 1;
    static constexpr int iClear = 3;
    static constexpr int iOper = 4;
    static constexpr int iGetRcl = 5;

    // Characters the display holds.
    static constexpr int iMaxChars = 17;

    // Results are rounded to `roundPlaces` decimals, the cent digits of the amount field the
    // calculator was opened from.
    explicit CalculatorEngine(int roundPlaces = 2);

    // The state as the calculator is shown: no operands, no pending operator, empty memory.
    // The display and the field text are left alone.
    void reset();

    // The buttons.
    void digit(QChar digit);
    void decimalPoint();
    // One of "+", "-", "*", "/", "=" and "%".
    void operation(QChar oper);
    void clearEntry();
    void allClear();
    void backspace();
    void plusMinus();
    void roundDisplay();
    void store();
    void sum();
    void recall();
    void get();
    void put();

    // A typed character, by the calculator's keyboard table: digits, ".", the operators, "="
    // and Enter ("\r"), Backspace ("\b") and the letters A, C, G, L, M, P, R, S in either case
    // and "_". Returns false for a character the table does not know. "L" recalls only while
    // recallEnabled(). Escape and Home belong to the window.
    bool KeyPress(QChar key);

    // `value` in the shortest general form, up to 15 significant digits without thousands
    // separators; exponent form ("1.5E20") only for more than 15 whole digits or values
    // below 0.00001.
    static QString FormatGeneral(double value);

    QString display() const { return m_display; }
    void setDisplay(const QString &text) { m_display = text; }

    // The text of the amount field when the calculator was opened (Get shows it).
    QString FieldText() const { return m_fieldText; }
    void setFieldText(const QString &text) { m_fieldText = text; }

    // The user chose Put: the display goes back into the field.
    bool PutKey() const { return m_putKey; }
    void setPutKey(bool put) { m_putKey = put; }

    // The recall button works once something other than 0 has been stored or summed.
    bool recallEnabled() const { return m_recallEnabled; }

    double Oper1() const { return m_oper1; }
    double Oper2() const { return m_oper2; }
    double Stored() const { return m_stored; }
    int NumOper() const { return m_numOper; }
    int LastInput() const { return m_lastInput; }
    // Blank when no operator is pending.
    QChar OperFlag() const { return m_operFlag; }
    bool DecFlag() const { return m_decFlag; }
    int roundPlaces() const { return m_roundPlaces; }

private:
    // The display's number; false (after showing the conversion error) when the display is
    // not a number.
    bool displayNumber(double &value) const;
    // TextToAmount of the display, the same way.
    bool displayAmount(double &value) const;
    void setStored(double value);

    int m_roundPlaces;
    QString m_display = QStringLiteral("0");
    QString m_fieldText;
    double m_oper1 = 0.0;
    double m_oper2 = 0.0;
    double m_stored = 0.0;
    int m_numOper = 0;
    int m_lastInput = iNone;
    QChar m_operFlag = u' ';
    bool m_decFlag = false;
    bool m_putKey = false;
    bool m_recallEnabled = false;
};

} // namespace kovrin
