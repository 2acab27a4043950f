#pragma once

#include "forms/FormScreen.h"
#include "shell/Startup.h"
#include "ui/BoundControls.h"
#include "ui/StoringDialog.h"

#include <QColor>
#include <QPalette>

class QLabel;
class QPushButton;

namespace kovrin {

class ReportDefinition;
class Settings;
class TFrmDataModule;
class TRSNavigator;

// The on-screen copy of one of the seven payee forms: the form's picture with the payer's and the
// current payee's identity over their boxes and an entry control over every box the user fills,
// all from the form's binding table; a navigator from payee to payee; Print, Close and Help.
// Every close, move and print validates the screen by its rules, stores it into the working payee
// and posts it; a broken rule keeps the screen on the same payee with the focus on the control at
// fault and nothing written. In a browse-only session the screen shows and moves but its controls
// take no entries and nothing is stored.
class TFrmFormScreen : public StoringDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrmFormScreen)

public:
    // `report` draws the form's picture (the report project outlives the screen).
    TFrmFormScreen(TFrmDataModule &data, Settings &settings, const AppFolders &folders, const ReportDefinition &report,
                   FormType type, QWidget *parent = nullptr);
    ~TFrmFormScreen() override;

    const FormScreen &Screen() const { return m_screen; }
    // The labels and controls, by their names.
    const BoundControls &Controls() const { return m_controls; }

    QWidget *Picture = nullptr;
    TRSNavigator *RSNavigator = nullptr;
    QPushButton *BtnPrint = nullptr;
    QPushButton *BtnClose = nullptr;
    QPushButton *BtnHelp = nullptr;
    // Shown in a browse-only session: what is typed here is not kept.
    QLabel *LblBrowseOnly = nullptr;

    // The colour of the entry control that has the focus.
    static const QColor kHighlight;

protected:
    void showEvent(QShowEvent *event) override;
    // The window sees its keys first (the navigator's Alt shortcuts).
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormClose() override;

    // A control got or lost the focus; the 1099-R's box 7 hint follows its box.
    virtual void FieldEnter(QWidget &control);
    virtual void FieldExit(QWidget &control);

    TFrmDataModule &Data() { return m_data; }

private:
    void FormShow();
    // The payee labels and every entry control from the working payee.
    void LoadPayee();
    void LoadPayerLabels();
    void LoadOffsets();
    // Validate, store, post; raises EFieldException for the first broken rule, with nothing stored.
    void SaveScreen();
    void RSNavigatorBeforeAction();
    void RSNavigatorAfterAction();
    void BtnHelpClick();
    void BtnPrintClick();
    bool HandlePreviewKey(const QKeyEvent &key);
    bool BrowseOnly() const;
    bool IsEntryControl(const QWidget &widget) const;

    TFrmDataModule &m_data;
    Settings &m_settings;
    AppFolders m_folders;
    const FormScreen &m_screen;
    const ReportDefinition &m_report; // the form's drawing, for the program-generated forms
    BoundControls m_controls;
    // The focused control's colour before the highlight.
    QPalette m_oldPalette;
    QMetaObject::Connection m_focusFollower;
};

// Runs the screen of `type` modally over `parent` for the open payer file.
void ShowFormScreen(TFrmDataModule &data, Settings &settings, const AppFolders &folders, const ReportDefinition &report,
                    FormType type, QWidget *parent);

} // namespace kovrin
