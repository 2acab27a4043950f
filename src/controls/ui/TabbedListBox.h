#pragma once

#include "controls/IntegerList.h"

#include <QList>
#include <QListWidget>

#include <memory>

namespace kovrin {

class TTabbedListBox;

// The tab stops of a tabbed list box, in average character widths (0 to 2147483647). Every
// change to the values re-applies them to the list box (FListBox, which owns this list).
class TTabStopList final : public TIntegerList
{
public:
    explicit TTabStopList(TTabbedListBox *listBox);

protected:
    void Changed() override;

private:
    TTabbedListBox *m_listBox;
};

// A list box whose items may hold TAB characters, drawn so that the text after a tab starts at
// the next tab stop: simple two-column lists line up. Stops are counted in average character
// widths of the list's font. Without stops the columns are 8 characters apart; a single stop
// repeats at its distance; with several, a tab past the last stop is one blank wide.
// HorzExtent is the width in pixels over which the items can be scrolled sideways (0: none).
class TTabbedListBox final : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTabbedListBox)
    Q_PROPERTY(quint16 HorzExtent READ HorzExtent WRITE SetHorzExtent)
    Q_PROPERTY(bool HorzScrollBar READ HorzScrollBar WRITE SetHorzScrollBar)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE SetMultiSelect)

public:
    // At most this many stops take effect.
    static constexpr int kMaxTabStops = 100;

    explicit TTabbedListBox(QWidget *parent = nullptr);
    ~TTabbedListBox() override;

    quint16 HorzExtent() const { return m_horzExtent; }
    void SetHorzExtent(quint16 value);
    // Shows the horizontal scroll bar when the extent is wider than the list; hidden otherwise.
    bool HorzScrollBar() const { return m_horzScrollBar; }
    void SetHorzScrollBar(bool value);

    // Changes made through TabStops() apply at once.
    TTabStopList &TabStops() { return *m_tabStops; }
    const TTabStopList &TabStops() const { return *m_tabStops; }
    // Copies the values of `stops` and applies them.
    void SetTabStops(const TIntegerList &stops);

    // Several items can be selected, with Shift and Ctrl as usual.
    bool MultiSelect() const;
    void SetMultiSelect(bool value);

    // Takes the first 100 stops and redraws the list. Called by the tab stop list.
    void ApplyTabStops();
    // The stops in effect, in quarters of the average character width.
    const QList<int> &AppliedTabStops() const { return m_appliedTabStops; }
    // The average character width of the list's font in pixels: the width of the letters A to Z
    // and a to z over 52, rounded, as dialog units measure it.
    int AverageCharWidth() const;
    // Where each TAB-separated piece of `text` starts, in pixels from the start of the text.
    QList<int> TabbedColumns(const QString &text) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void ApplyHorzExtent();
    int NextTabStop(int x, int blankWidth) const;

    quint16 m_horzExtent = 0;                 // FHorzExtent
    bool m_horzScrollBar = false;             // FHorzScrollBar
    std::unique_ptr<TTabStopList> m_tabStops; // FTabStops
    QList<int> m_appliedTabStops;
};

} // namespace kovrin
