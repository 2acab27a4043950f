#pragma once

#include "controls/CalculatorEngine.h"

#include <QDialog>
#include <QHash>

class QFrame;
class QLabel;
class QPushButton;

namespace kovrin {

// The small modal calculator an amount edit opens. It gets the field's text (FieldText), and
// gives back PutKey and the display text; the arithmetic is CalculatorEngine's.
class TCalculator final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCalculator)

public:
    // Results are rounded to `roundPlaces` decimals, the cent digits of the amount field.
    explicit TCalculator(int roundPlaces = 2, QWidget *parent = nullptr);

    QString FieldText() const { return m_engine.FieldText(); }
    void setFieldText(const QString &text) { m_engine.setFieldText(text); }

    bool PutKey() const { return m_engine.PutKey(); }
    void setPutKey(bool put) { m_engine.setPutKey(put); }

    // The text of the display label.
    QString displayText() const;

    // A button by its name ("Btn7", "BtnRecall", "BtnPut"); null for an unknown name.
    QPushButton *button(const QString &name) const { return m_buttons.value(name); }
    QLabel *Display() const { return m_display; }
    const CalculatorEngine &engine() const { return m_engine; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(const QString &name, const QString &caption, const QString &hint, QRect geometry);
    // Shows the engine's display and memory state, and closes when the user chose Put.
    void afterInput();
    void HomeKeyDown();

    CalculatorEngine m_engine;
    QFrame *m_panel;
    QLabel *m_display;
    QHash<QString, QPushButton *> m_buttons;
    QPushButton *m_btnRecall = nullptr;
};

} // namespace kovrin
