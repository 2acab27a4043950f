// kovrin-controls-demo: a developer's window with one of each data-entry control, to try their
// keyboard behaviour by hand. Not part of the program's menus.
#include "controls/CheckBoxEdit.h"
#include "controls/DateEdit.h"
#include "controls/DollarEdit.h"
#include "controls/EnterAsTab.h"
#include "controls/FilterEdit.h"
#include "controls/StateEdit.h"
#include "controls/TabListBox.h"
#include "helpers/UserInterface.h"
#include "shell/QtUserInterface.h"
#include "shell/VisualStyle.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

using namespace kovrin;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ApplyCyanNight(app);
    QtUserInterface userInterface;
    ScopedUserInterface installed(userInterface);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kovrin controls"));
    auto *form = new QFormLayout(&window);

    auto *amount = new TDollarEdit(&window);
    amount->setObjectName(QStringLiteral("Amount"));
    form->addRow(QStringLiteral("Amount (C: calculator)"), amount);

    auto *zip = new TFilterEdit(&window);
    zip->setObjectName(QStringLiteral("ZipCode"));
    zip->SetValidChars(QStringLiteral("[0..9,-]"));
    zip->setMaxLength(10);
    form->addRow(QStringLiteral("ZIP code [0..9,-]"), zip);

    auto *account = new TFilterEdit(&window);
    account->SetValidChars(QStringLiteral("[A..Z,0..9,-]"));
    account->SetCharCase(TFilterEdit::TEditCharCase::ecUpperCase);
    account->SetRequiredField(true);
    form->addRow(QStringLiteral("Account (required)"), account);

    auto *corrected = new TCheckBoxEdit(&window);
    form->addRow(QStringLiteral("CORRECTED"), corrected);

    auto *date = new TDateEdit(&window);
    form->addRow(QStringLiteral("Date (+ - T M H Y R W K C)"), date);

    auto *state = new TStateEdit(&window);
    form->addRow(QStringLiteral("State"), state);

    auto *list = new TTabbedListBox(&window);
    TIntegerList stops;
    stops.Add(20);
    list->SetTabStops(stops);
    list->addItems({QStringLiteral("Adams\tJohn"), QStringLiteral("Baker Supply Co"), QStringLiteral("Carter\tAnn")});
    list->setMaximumHeight(70);
    form->addRow(QStringLiteral("Payees"), list);

    auto *enterAsTab = new TEnterAsTab(&window);
    enterAsTab->SetEscapeAsClose(true);

    window.resize(420, 320);
    window.show();
    return app.exec();
}
