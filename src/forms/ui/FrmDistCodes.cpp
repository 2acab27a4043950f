#include "forms/ui/FrmDistCodes.h"

#include "controls/ui/TabbedListBox.h"
#include "forms/DistributionCodes.h"
#include "ui/DialogRunner.h"
#include "ui/OkCancelButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace kovrin {

namespace {

constexpr int kClientWidth = 694;
constexpr int kClientHeight = 440;
constexpr int kItemHeight = 13;
constexpr int kHorzExtent = 559;
// Where the descriptions start, in average characters of the list's font.
constexpr int kDescriptionTabStop = 6;
// Room after the longest description when the list is scrolled to its end.
constexpr int kEndMargin = 8;

} // namespace

TFrmDistCodes::TFrmDistCodes(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmDistCodes"));
    setWindowTitle(QStringLiteral("Form 1099-R Box 7 Distribution codes"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    // A two-section header over the list: "Code" and "Code Description".
    Header1 = new QHeaderView(Qt::Horizontal, this);
    Header1->setObjectName(QStringLiteral("Header1"));
    auto *sections = new QStandardItemModel(0, 2, Header1);
    sections->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Code Description")});
    Header1->setModel(sections);
    Header1->setSectionsClickable(false);

    DistCodesList = new TTabbedListBox(this);
    DistCodesList->setObjectName(QStringLiteral("DistCodesList"));
    DistCodesList->TabStops().Add(kDescriptionTabStop);
    int widest = 0;
    for (const DistributionCode &code : DistributionCodes()) {
        const QString text = QString(code.code) + u'\t' + QString::fromLatin1(code.description);
        auto *item = new QListWidgetItem(text, DistCodesList);
        item->setSizeHint(QSize(0, kItemHeight));
        widest = std::max(widest,
                          DistCodesList->TabbedColumns(text).constLast()
                              + DistCodesList->fontMetrics().horizontalAdvance(QString::fromLatin1(code.description)));
    }
    // The faces that stand in for Tahoma are wider: the list scrolls as far as its longest line
    // needs, the "Code" section ends where the descriptions begin and "Code Description" is as
    // wide as its words.
    DistCodesList->SetHorzExtent(quint16(std::min(std::max(kHorzExtent, widest + kEndMargin), 0xFFFF)));
    DistCodesList->SetHorzScrollBar(true);
    Header1->resizeSection(0, DistCodesList->TabbedColumns(QStringLiteral("1\t")).constLast());
    Header1->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Header1->setFixedHeight(Header1->sizeHint().height());

    const OkCancelButtons buttons = MakeOkCancelButtons(*this, true);
    BtnOk = buttons.ok;
    BtnCancel = buttons.cancel;
    connect(BtnOk, &QPushButton::clicked, this, &TFrmDistCodes::BtnOkClick);
    connect(DistCodesList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item != nullptr && item->isSelected())
            BtnOkClick();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);
    layout->addWidget(Header1);
    layout->addWidget(DistCodesList, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);
    setFixedSize(kClientWidth, kClientHeight);
}

void TFrmDistCodes::showEvent(QShowEvent *event)
{
    Selected = -1;
    DistCodesList->setFocus();
    QDialog::showEvent(event);
}

void TFrmDistCodes::BtnOkClick()
{
    const QListWidgetItem *item = DistCodesList->currentItem();
    Selected = item != nullptr && item->isSelected() ? DistCodesList->row(item) : -1;
    accept();
}

// Cancel and Escape choose nothing.
void TFrmDistCodes::reject()
{
    Selected = -1;
    QDialog::reject();
}

std::optional<QChar> ChooseDistributionCode(QWidget *parent)
{
    TFrmDistCodes window(parent);
    DialogRunner::Exec(window);
    if (window.Selected < 0)
        return std::nullopt;
    return DistributionCodes()[std::size_t(window.Selected)].code;
}

} // namespace kovrin
