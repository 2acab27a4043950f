#pragma once

#include "filing/FireWriter.h"
#include "forms/FormType.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kovrin {

class Settings;
class TFrmDataModule;

// The help page of electronic filing, for the window, the transmitter window and the File menu.
inline constexpr int kElectronicFilingHelpTopic = 28;

// The windows of the main window that the filing window opens to mend a fault; each runs modally
// over `parent` and returns when the user has closed it.
struct FilingScreens
{
    // The form screen of `form` for the data module's current payee, as the Forms menu opens it.
    std::function<void(FormType form, QWidget *parent)> formScreen;
    // The payer window of the open payer file.
    std::function<void(QWidget *parent)> payerWindow;
    // The payee window for the data module's current payee (its name, TIN and address).
    std::function<void(QWidget *parent)> payeeWindow;
};

// File, Electronic Filing (FIRE): the IRS FIRE file of the open payer file and of other payer
// files, for the form types ticked. Check lists every fault FIRE would refuse; a double-click on
// one opens the window where it is mended and checks again when that window closes. Save File is
// offered only after a check without faults; the file is written whole or not at all, read back
// and checked once more, and the user is told how to send it.
class TFrmElectronicFiling final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmElectronicFiling)

public:
    // Files the payer file open in `data`; `dataFolder` is where the save dialog starts. Neither
    // `data` nor `settings` is owned; both outlive the window.
    TFrmElectronicFiling(TFrmDataModule &data, Settings &settings, QString dataFolder, FilingScreens screens,
                         QWidget *parent = nullptr);
    ~TFrmElectronicFiling() override;

    // The other payer files included, full paths in the order they were added.
    const QStringList &OtherFiles() const { return m_otherFiles; }
    // The faults the last check found.
    const std::vector<FireProblem> &Problems() const { return m_problems; }

    // The check box of each form type, in form type order.
    std::array<QCheckBox *, kFormTypeCount> CbForms{};
    // The payer files: the open one first, which cannot be removed.
    QListWidget *LstFiles = nullptr;
    QPushButton *BtnAdd = nullptr;
    QPushButton *BtnRemove = nullptr;
    QCheckBox *CbTestFile = nullptr;
    QCheckBox *CbCombined = nullptr;
    QCheckBox *CbCorrections = nullptr;
    // The transmitter's name and contact (never the TCC).
    QLabel *LblTransmitter = nullptr;
    QPushButton *BtnTransmitter = nullptr;
    // One row a fault: payer file, payee, form, box, message.
    QTreeWidget *LstProblems = nullptr;
    // The selected fault in full.
    QLabel *LblFault = nullptr;
    QLabel *LblStatus = nullptr;
    QPushButton *BtnCheck = nullptr;
    QPushButton *BtnSave = nullptr;
    QPushButton *BtnHelp = nullptr;
    QPushButton *BtnClose = nullptr;

private:
    FireChoices Choices() const;
    // Something that changes the file was changed: the last check no longer holds.
    void ChoicesChanged();
    void ShowTransmitterSummary();
    void ShowFault(const QTreeWidgetItem *item);
    void UpdateButtons();

    void BtnAddClick();
    void BtnRemoveClick();
    void BtnTransmitterClick();
    void BtnCheckClick();
    void BtnSaveClick();
    void ProblemActivated(QTreeWidgetItem *item);
    // Makes the payee of `problem` current in the open file; false when it is no longer there.
    bool MakePayeeCurrent(const FireProblem &problem);
    // Asks for the password of a protected file; true when it may be included.
    bool PasswordAccepted(const QString &file, const TPayerRecord &payer);
    bool IsOpenFile(const QString &file) const;
    // Writes the file to `path`; false (with the reason shown) when nothing was written.
    bool WriteFile(const QString &path);

    TFrmDataModule &m_data;
    Settings &m_settings;
    QString m_dataFolder;
    FilingScreens m_screens;
    QStringList m_otherFiles;
    std::vector<FireProblem> m_problems;
    bool m_checked = false; // a check ran since the last change of the choices
};

// Opens the window modally over `parent` for the payer file open in `data`.
void ShowElectronicFiling(TFrmDataModule &data, Settings &settings, const QString &dataFolder, FilingScreens screens,
                          QWidget *parent);

} // namespace kovrin
