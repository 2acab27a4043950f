#pragma once

#include "shell/Startup.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kovrin {

class TTabbedListBox;

// Tools, Transfer: carries chosen 2021 payer files into this year's format, in three phases in
// one window: the folder, the choice of files, and done (only Exit is left).
class TFrmTransfer final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmTransfer)

public:
    TFrmTransfer(const AppFolders &folders, QWidget *parent = nullptr);

    // How long the busy message stays up before and after the copies, so it can be read.
    void setPauseMilliseconds(int milliseconds) { m_pause = milliseconds; }

    QLineEdit *Path = nullptr;
    QToolButton *BtnBrowse = nullptr;
    QToolButton *BtnHelp = nullptr;
    TTabbedListBox *FileListBox = nullptr;
    QCheckBox *ChkNoOverwrite = nullptr;
    QLabel *LblAlreadyTransferred = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnSelectAll = nullptr;
    QPushButton *BtnDeselectAll = nullptr;
    QPushButton *BtnTransfer = nullptr;
    QPushButton *BtnCancel = nullptr;
    QLabel *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnBrowseClick();
    void BtnOkClick();
    void BtnSelectAllClick();
    void BtnDeselectAllClick();
    void FileListBoxClick();
    void ChkNoOverwriteClick(bool checked);
    void BtnTransferClick();
    void transferSelected();
    void pause() const;

    AppFolders m_folders;
    int m_pause = 500;
};

} // namespace kovrin
