/*
 * Draws list items containing TAB characters in columns. A private delegate lets the style paint
 * the item background, then paints each TAB-separated piece at the pixel column that TabbedColumns
 * returns. TTabStopList passes every change to ApplyTabStops, which keeps at most 100 stops
 * converted to quarters of the average character width and redraws. NextTabStop turns these
 * quarters into pixels each time it is called, using the current font. HorzExtent becomes the
 * width of every item through the delegate's sizeHint, and that width is what the view scrolls
 * over sideways.
 */
#include "controls/ui/TabbedListBox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace kovrin {

namespace {

// Space between the item's left edge and its text.
constexpr int kTextMargin = 2;
// Without stops, a tab goes to the next multiple of 32 quarter characters (8 characters).
constexpr int kDefaultTabQuarters = 32;

// Rounds to the nearest pixel: 32 quarters at an average width of 7 gives (224 + 2) / 4 = 56. The
// 64-bit product cannot overflow before the result is clamped to int.
int quartersToPixels(qint64 quarters, int averageCharWidth)
{
    const qint64 pixels = (quarters * averageCharWidth + 2) / 4;
    return static_cast<int>(std::min<qint64>(pixels, std::numeric_limits<int>::max()));
}

// Draws an item's text with its TAB characters expanded at the list box's tab stops.
class TabbedItemDelegate final : public QStyledItemDelegate
{
public:
    explicit TabbedItemDelegate(TTabbedListBox *listBox)
        : QStyledItemDelegate(listBox)
        , m_listBox(listBox)
    {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // With the text emptied, the style draws only the background, the selection and the focus
        // frame, not the raw text with its tabs.
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Background, selection and focus frame as the style draws them; the text is ours.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The same colour group the style would use: Disabled, then Active for a focused window,
        // otherwise Inactive; selected items use HighlightedText.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (opt.state & QStyle::State_Active)                                ? QPalette::Active
                                                                                : QPalette::Inactive;
        const QPalette::ColorRole role =
            (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        painter->save();
        // The clip keeps pieces that run past the item from drawing into the next row.
        painter->setClipRect(opt.rect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, role));
        const QStringList pieces = text.split(u'\t');
        // TabbedColumns splits on the same character, so there is one column for each piece and
        // columns[i] is always valid.
        const QList<int> columns = m_listBox->TabbedColumns(text);
        const int left = opt.rect.left() + kTextMargin;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // Each piece runs from its column to the item's right edge, at least 1 pixel wide. For
            // a rect from 0 to 199 and column 56, x is 58 and the width is 199 - 58 + 1 = 142.
            const QRect pieceRect(left + columns[i], opt.rect.top(),
                                  std::max(opt.rect.right() - left - columns[i], 0) + 1, opt.rect.height());
            painter->drawText(pieceRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The items are as wide as the horizontal extent: that is what the list scrolls over.
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        // An extent of 0 gives 1-pixel-wide items, which never scroll.
        return {std::max<int>(m_listBox->HorzExtent(), 1), natural.height()};
    }

private:
    TTabbedListBox *m_listBox;
};

} // namespace

TTabStopList::TTabStopList(TTabbedListBox *listBox)
    : m_listBox(listBox)
{
    SetMax(std::numeric_limits<int>::max());
    SetMin(0);
}

void TTabStopList::Changed()
{
    if (m_listBox)
        m_listBox->ApplyTabStops();
}

TTabbedListBox::TTabbedListBox(QWidget *parent)
    : QListWidget(parent)
    , m_tabStops(std::make_unique<TTabStopList>(this))
{
    setItemDelegate(new TabbedItemDelegate(this));
    // Uniform sizes let the view take one size hint for every row, and all rows share the extent
    // width anyway.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ApplyHorzExtent();
    SetHorzScrollBar(m_horzScrollBar);
    ApplyTabStops();
}

TTabbedListBox::~TTabbedListBox() = default;

void TTabbedListBox::SetHorzExtent(quint16 value)
{
    m_horzExtent = value;
    ApplyHorzExtent();
}

void TTabbedListBox::SetHorzScrollBar(bool value)
{
    m_horzScrollBar = value;
    setHorizontalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TTabbedListBox::SetTabStops(const TIntegerList &stops)
{
    m_tabStops->Assign(stops);
}

bool TTabbedListBox::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TTabbedListBox::SetMultiSelect(bool value)
{
    setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TTabbedListBox::ApplyTabStops()
{
    // The list box counts its stops in quarters of the average character width.
    const QList<int> &stops = m_tabStops->Values();
    // Stops past kMaxTabStops are ignored, and each stop becomes quarters, so 10 characters
    // becomes 40 quarters.
    const qsizetype count = std::min<qsizetype>(stops.size(), kMaxTabStops);
    m_appliedTabStops.clear();
    m_appliedTabStops.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        m_appliedTabStops.append(
            static_cast<int>(std::min<qint64>(qint64(stops[i]) * 4, std::numeric_limits<int>::max())));
    // Only a redraw is needed, because the columns are computed again at paint time.
    viewport()->update();
}

int TTabbedListBox::AverageCharWidth() const
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters divided by 26 give twice the average width (truncated), and (n + 1) / 2
    // rounds half up: 390 pixels gives 15 and then 8.
    return (fontMetrics().horizontalAdvance(letters) / 26 + 1) / 2;
}

int TTabbedListBox::NextTabStop(int x, int blankWidth) const
{
    const int average = AverageCharWidth();
    // With no stops, or a first stop of 0 or less, columns fall every 32 quarters. With an average
    // width of 7 and no stops the distance is 56, so x = 60 goes to 112, and x = 56 also goes to
    // 112 because a stop must lie strictly to the right.
    if (m_appliedTabStops.size() <= 1) {
        const int quarters = m_appliedTabStops.isEmpty() || m_appliedTabStops.first() <= 0 ? kDefaultTabQuarters
                                                                                           : m_appliedTabStops.first();
        const int distance = std::max(quartersToPixels(quarters, average), 1);
        return static_cast<int>(
            std::min<qint64>((qint64(x) / distance + 1) * distance, std::numeric_limits<int>::max()));
    }
    // The first stop in list order that lies beyond x; past all of them the tab is one blank wide.
    for (int quarters : m_appliedTabStops) {
        const int stop = quartersToPixels(quarters, average);
        if (stop > x)
            return stop;
    }
    return x + blankWidth;
}

QList<int> TTabbedListBox::TabbedColumns(const QString &text) const
{
    const QFontMetrics metrics = fontMetrics();
    const int blank = metrics.horizontalAdvance(u' ');
    const QStringList pieces = text.split(u'\t');
    QList<int> columns;
    columns.reserve(pieces.size());
    int x = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = NextTabStop(x + metrics.horizontalAdvance(pieces[i - 1]), blank);
        columns.append(x);
    }
    return columns;
}

void TTabbedListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    // A new font changes the average character width, so the pixel positions of the same stops
    // change and the list is redrawn.
    if (event->type() == QEvent::FontChange)
        ApplyTabStops();
}

void TTabbedListBox::ApplyHorzExtent()
{
    // Re-laying the items makes the view ask the delegate for sizes again, now with the new
    // extent.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

} // namespace kovrin
