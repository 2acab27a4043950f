#pragma once

#include <QComboBox>

namespace kovrin {

// A drop-down list of the 54 state and territory codes (StateCodes()), worked from the keyboard
// by typing the first letter of a code: each press of the letter moves to the next code that
// starts with it. Backspace and Delete clear the selection when OkToDel allows it; nothing is
// ever typed into the list. Arrows, Page Up and Down and the mouse work as in any combo box.
class TStateEdit final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TStateEdit)
    Q_PROPERTY(QString StateCode READ StateCode WRITE SetStateCode NOTIFY stateCodeChanged USER true)
    Q_PROPERTY(bool OkToDel READ OkToDel WRITE SetOkToDel)

public:
    explicit TStateEdit(QWidget *parent = nullptr);

    // The selected code, empty when nothing is selected. Writing a text that is not a code (an
    // empty or damaged stored value) leaves nothing selected.
    QString StateCode() const;
    void SetStateCode(const QString &code);

    // Whether Backspace and Delete may clear the selection.
    bool OkToDel() const { return m_okToDel; }
    void SetOkToDel(bool value) { m_okToDel = value; }

Q_SIGNALS:
    void stateCodeChanged(const QString &code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Acts on a key of the closed list or of its open drop-down; false for the keys that keep
    // the combo box's own handling.
    bool handleKey(QKeyEvent *event);

    bool m_okToDel = true;
};

} // namespace kovrin
