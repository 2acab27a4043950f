#pragma once

#include <QFlags>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QToolButton;

namespace kovrin {

class TRecordSet;

// What a navigator button does.
enum TButtonAction { baFirst, baNext, baPrior, baLast, baList, baNew, baDelete };

// The buttons a navigator shows, as a set.
enum TNavBtn {
    nbFirst = 0x01,
    nbNext = 0x02,
    nbPrior = 0x04,
    nbLast = 0x08,
    nbList = 0x10,
    nbNew = 0x20,
    nbDelete = 0x40,
};
Q_DECLARE_FLAGS(TNavBtns, TNavBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TNavBtns)

// The bar of small buttons under the payee dialog and every form screen that moves through the
// payees: first, next, prior, last, list, new and delete. It enables each button from the
// record set's position and limits, lets its screen store the payee before each action (and
// refuse it by raising an error or calling Cancel) and reload after, and answers Alt+F, N, P, L,
// I, E and D. Prior and Next are disabled at the ends, so the wrap-around of the record set is
// never used from here.
class TRSNavigator final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TRSNavigator)

public:
    static constexpr int kButtonCount = 7;
    static constexpr int kButtonSize = 22;

    explicit TRSNavigator(QWidget *parent = nullptr);

    // The record set driven (not owned); assigning it refreshes the buttons.
    TRecordSet *RecordSet() const { return m_recordSet; }
    void SetRecordSet(TRecordSet *recordSet);

    // Which buttons are on the bar; changing the set lays the bar out again.
    TNavBtns VisibleButtons() const { return m_visibleButtons; }
    void SetVisibleButtons(TNavBtns buttons);

    // When false the buttons do nothing at all (and are all disabled).
    bool AutoPerform() const { return m_autoPerform; }
    void SetAutoPerform(bool value);

    // The hint of each button, "First Record" and so on until a screen sets its own.
    QString Hint(TButtonAction action) const;
    void SetHint(TButtonAction action, const QString &hint);
    void SetBtnFirstHint(const QString &hint) { SetHint(baFirst, hint); }
    void SetBtnNextHint(const QString &hint) { SetHint(baNext, hint); }
    void SetBtnPriorHint(const QString &hint) { SetHint(baPrior, hint); }
    void SetBtnLastHint(const QString &hint) { SetHint(baLast, hint); }
    void SetBtnListHint(const QString &hint) { SetHint(baList, hint); }
    void SetBtnNewHint(const QString &hint) { SetHint(baNew, hint); }
    void SetBtnDeleteHint(const QString &hint) { SetHint(baDelete, hint); }

    // The button of an action (owned by the navigator).
    QToolButton *Button(TButtonAction action) const { return m_buttons[action]; }

    // The action being handled, readable in OnBeforeAction and OnAfterAction.
    TButtonAction Action() const { return m_action; }

    // Refreshes the enabled state of every button.
    void InitNavigator();

    // Alt (and nothing else) with F, N, P, L, I, E or D clicks the button of that letter when it
    // is visible and enabled. True when the key was used. Screens call it from their key preview.
    bool KeyDownHandler(int key, Qt::KeyboardModifiers shift);

    // From OnBeforeAction: vetoes the action quietly.
    void Cancel() { m_cancelled = true; }

    // Performs the action of a button as its click does. An error raised by a handler is shown
    // by the application's error display; one raised in OnBeforeAction stops the action before
    // any move.
    void Click(TButtonAction action);

    // Before the action: the screen stores (and checks) its fields; raising an error or calling
    // Cancel stops the action.
    std::function<void(TRSNavigator &)> OnBeforeAction;
    // After the action: the screen shows the record the set now stands on.
    std::function<void(TRSNavigator &)> OnAfterAction;
    // The List button's action: the screen opens the payee list.
    std::function<void(TRSNavigator &)> OnBtnListClick;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void perform(TButtonAction action);
    void layoutButtons();
    int visibleCount() const;
    static TNavBtn buttonOf(TButtonAction action);

    TRecordSet *m_recordSet = nullptr;
    TNavBtns m_visibleButtons = TNavBtns(0x7f);
    bool m_autoPerform = true;
    TButtonAction m_action = baFirst;
    bool m_cancelled = false;
    std::array<QToolButton *, kButtonCount> m_buttons{};
};

} // namespace kovrin
