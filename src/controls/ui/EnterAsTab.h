#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kovrin {

// Makes Enter move to the next field of a window, as Tab does (wrapping from the last field to
// the first), and optionally Escape close the window through its normal close path, so a window
// whose close validates can still refuse. It sees every key of its window before the focused
// control does. Create it as a child of the window it serves:
//     auto *enterAsTab = new TEnterAsTab(this);
//     enterAsTab->SetEscapeAsClose(true);
class TEnterAsTab final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TEnterAsTab)
    Q_PROPERTY(bool EnterAsTabKey READ EnterAsTabKey WRITE SetEnterAsTabKey)
    Q_PROPERTY(bool EscapeAsClose READ EscapeAsClose WRITE SetEscapeAsClose)
    Q_PROPERTY(QWidget *ParentForm READ ParentForm WRITE SetParentForm)

public:
    // Serves `parentForm` (which also owns it) when one is given.
    explicit TEnterAsTab(QWidget *parentForm = nullptr);
    ~TEnterAsTab() override;

    bool EnterAsTabKey() const { return m_enterAsTabKey; }
    void SetEnterAsTabKey(bool value) { m_enterAsTabKey = value; }

    bool EscapeAsClose() const { return m_escapeAsClose; }
    void SetEscapeAsClose(bool value) { m_escapeAsClose = value; }

    // The window whose keys are handled; nullptr for none.
    QWidget *ParentForm() const { return m_parentForm; }
    void SetParentForm(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_enterAsTabKey = true;
    bool m_escapeAsClose = false;
    QPointer<QWidget> m_parentForm;
    bool m_watching = false;
};

} // namespace kovrin
