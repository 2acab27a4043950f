/*
 * Builds the payee list dialog, fills it from a payee index each time it is shown, sizes it to the
 * entry count and records the picked row in Selected. ShowPayeeList drives it: it rebuilds the
 * index, runs the dialog modally, then turns the picked row into a record number of RSPayee and
 * reads that record.
 */
#include "storage/ui/FrmRecList.h"

#include "controls/ui/TabbedListBox.h"
#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/UserInterface.h"
#include "storage/FrmDataModule.h"
#include "ui/DialogRunner.h"

#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace kovrin {

namespace {

constexpr int kWindowWidth = 300;
constexpr int kItemHeight = 13;
constexpr int kNameTabStop = 20;

struct Heights
{
    int window;
    int list;
};

// By payee count, from 2 to 10 (and more).
constexpr std::array<Heights, 9> kHeights{{
    {121, 33},
    {129, 43},
    {141, 57},
    {153, 70},
    {165, 82},
    {180, 97},
    {193, 110},
    {205, 121},
    {217, 134},
}};

// Counts are clamped to 2..10 before indexing. So 0 or 1 payee use the first row (121, 33), and 25
// payees use the last (217, 134).
const Heights &heightsFor(int count)
{
    return kHeights[std::clamp(count, 2, 10) - 2];
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint keeps a title bar without the usual frame buttons.
TFrmRecList::TFrmRecList(const TPayeeIndex &index, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_index(index)
{
    setObjectName(QStringLiteral("FrmRecList"));
    setWindowTitle(QStringLiteral("Payee List"));

    RecordListBox = new TTabbedListBox(this);
    RecordListBox->setObjectName(QStringLiteral("RecordListBox"));
    // One tab stop, so a line "last name, tab, first name" shows the first name in a second
    // column.
    RecordListBox->TabStops().Add(kNameTabStop);
    RecordListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    PanelContainer = new QWidget(this);
    PanelContainer->setObjectName(QStringLiteral("PanelContainer"));
    BtnOk = new QPushButton(QStringLiteral("&Ok"), PanelContainer);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("&Cancel"), PanelContainer);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout(PanelContainer);
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RecordListBox);
    // The button panel takes the stretch, so any height beyond the list's fixed height goes to it.
    layout->addWidget(PanelContainer, 1);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmRecList::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmRecList::reject);
    connect(RecordListBox, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item != nullptr && item->isSelected())
            BtnOkClick();
    });
}

int TFrmRecList::WindowHeightFor(int count)
{
    return heightsFor(count).window;
}

int TFrmRecList::ListHeightFor(int count)
{
    return heightsFor(count).list;
}

void TFrmRecList::showEvent(QShowEvent *event)
{
    // The list is rebuilt and Selected is reset on every show, so a reused window reflects the
    // current index and never reports an earlier pick.
    Selected = -1;
    RecordListBox->clear();
    for (const PayeeIndexEntry &entry : m_index) {
        auto *item = new QListWidgetItem(entry.DisplayName, RecordListBox);
        item->setSizeHint(QSize(0, kItemHeight));
    }
    const int count = int(m_index.size());
    RecordListBox->setFixedHeight(ListHeightFor(count));
    setFixedSize(kWindowWidth, WindowHeightFor(count));
    RecordListBox->setFocus();
    QDialog::showEvent(event);
}

// The highlighted line, or none.
void TFrmRecList::BtnOkClick()
{
    QListWidgetItem *item = RecordListBox->currentItem();
    // The current item counts only while it is selected; a current but deselected line gives -1.
    Selected = item != nullptr && item->isSelected() ? RecordListBox->row(item) : -1;
    accept();
}

void TFrmRecList::reject()
{
    // Escape and the Cancel button both arrive here.
    Selected = -1;
    QDialog::reject();
}

void ShowPayeeList(TFrmDataModule &data, QWidget *parent)
{
    // RecordCount is 0 when RSPayee is not active, so an inactive set also gets this message.
    if (data.RSPayee.RecordCount() <= 1) {
        ShowMessageBox(QStringLiteral("The list window is not available when~there is only 1 record in the database"),
                       kAppTitle, MsgFlags::Ok);
        return;
    }
    data.BuildPayeeIndex();
    TFrmRecList window(data.PayeeIndex, parent);
    DialogRunner::Exec(window);
    if (window.Selected < 0 || window.Selected >= int(data.PayeeIndex.size()))
        return;
    // RecordIndex counts from 0 while the record set numbers records from 1, so entry RecordIndex
    // 0 is record 1. GetRec then reads that record into the buffer and fires OnAfterRead.
    data.RSPayee.SetCurrentRecord(data.PayeeIndex[std::size_t(window.Selected)].RecordIndex + 1);
    data.RSPayee.GetRec();
}

} // namespace kovrin
