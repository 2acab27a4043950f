#pragma once

#include <QLineEdit>

namespace kovrin {

// An entry cell that behaves like a check box: it shows "X" when checked and nothing when not.
// Form screens use it for every box of the paper form that is ticked (CORRECTED, second TIN
// notice, ...), because it can sit exactly over the box of the form picture and is painted like
// the other entry cells. Space and a click toggle it unless it is read-only; every other key does
// nothing. Alignment (centred) is QLineEdit's alignment under the program's name.
class TCheckBoxEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCheckBoxEdit)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked NOTIFY checkedChanged USER true)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)

public:
    explicit TCheckBoxEdit(QWidget *parent = nullptr);

    // Checked exactly when the text is "X", however the text was put there.
    bool Checked() const { return m_checked; }
    void SetChecked(bool value);

Q_SIGNALS:
    void checkedChanged(bool checked);
    // A mouse click, after the click has toggled the cell (the OnClick event).
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void followText(const QString &text);

    // Follows the text: true exactly when it is "X".
    bool m_checked = false;
    // A left button press inside the cell that a release can complete into a click.
    bool m_pressed = false;
};

} // namespace kovrin
