// kovrin-controls-demo: a developer's window with one of each data-entry control, to try their
// keyboard behaviour by hand. Not part of the program's menus.
//   kovrin-controls-demo                      the controls, one of each
//   kovrin-controls-demo --form Form1099NEC   a form's picture at screen scale with a control of
//                                             each item's kind over its box, labels named
#include "controls/ui/CheckBoxEdit.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/DollarEdit.h"
#include "controls/ui/EnterAsTab.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "controls/ui/TabbedListBox.h"
#include "forms/FormBinding.h"
#include "helpers/AppException.h"
#include "helpers/UserInterface.h"
#include "printing/render/FormPicture.h"
#include "shell/ui/QtUserInterface.h"
#include "shell/ui/VisualStyle.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

using namespace kovrin;

namespace {

// A control of the item's kind, as a form screen will make it.
QWidget *makeControl(const ControlBinding &item, const ReportBox &box, QWidget *parent)
{
    // The edit stays null only on the default path, and that path returns a label before the lines
    // after the switch. Every other case sets it, so the frame and alignment calls below always
    // have an edit.
    QLineEdit *edit = nullptr;
    switch (item.kind) {
    case ControlKind::Amount:
        edit = new TDollarEdit(parent);
        break;
    case ControlKind::CheckCell:
        edit = new TCheckBoxEdit(parent);
        break;
    case ControlKind::Date:
        edit = new TDateEdit(parent);
        break;
    // Text, PlainText and Digits all get the same filtering edit. Nothing here gives it valid
    // characters or a length, unlike the ZIP and account edits that main sets up.
    case ControlKind::Text:
    case ControlKind::PlainText:
    case ControlKind::Digits:
        edit = new TFilterEdit(parent);
        break;
    // Every other kind, Label, Cover and Caption among them, becomes a label whose text is the
    // control's name. Its alignment follows the box's, with vertical centring added for left and
    // right.
    default: {
        auto *label = new QLabel(QString(item.control), parent);
        label->setAlignment(box.align == TextAlign::Right        ? Qt::AlignRight | Qt::AlignVCenter
                                : box.align == TextAlign::Center ? Qt::AlignCenter
                                                                 : Qt::AlignLeft | Qt::AlignVCenter);
        QFont font = label->font();
        // Only the Label kind is drawn bold.
        font.setBold(item.kind == ControlKind::Label);
        label->setFont(font);
        // Cover and Caption labels paint their own background, white from the palette showForm
        // sets, so the form's print under them is hidden. Other labels stay transparent over the
        // picture.
        label->setAutoFillBackground(item.kind == ControlKind::Cover || item.kind == ControlKind::Caption);
        return label;
    }
    }
    // Without a frame the edit sits inside the printed box lines instead of drawing a border of
    // its own.
    edit->setFrame(false);
    // Check cells keep their own alignment. The other edits follow the box: Right gives
    // AlignRight, Center gives AlignHCenter, and anything else AlignLeft, with no vertical flag
    // unlike the label's.
    if (item.kind != ControlKind::CheckCell)
        edit->setAlignment(box.align == TextAlign::Right        ? Qt::AlignRight
                               : box.align == TextAlign::Center ? Qt::AlignHCenter
                                                                : Qt::AlignLeft);
    return edit;
}

// The form's picture with its screen's controls laid over their boxes.
int showForm(QApplication &app, const QString &reportName)
{
    ReportProject project;
    // The forms project is looked for next to the executable. main catches any AppException thrown
    // while opening it or finding the report, and prints the message.
    project.Open(QCoreApplication::applicationDirPath() + QStringLiteral("/TaxForms.RAV"));
    const ReportDefinition &report = project.Report(reportName);
    const FormBinding *binding = nullptr;
    // The loop does not stop at the first match, so the last matching binding wins. With no match,
    // binding stays null and the picture is shown with no controls.
    for (const FormBinding &candidate : FormBindings()) {
        if (candidate.report == reportName)
            binding = &candidate;
    }
    // 96 pixels an inch, the same screen scale the picture command of kovrinctl takes when no
    // --ppi is given.
    const FormPicture picture(report, 96.0);
    QLabel window;
    window.setWindowTitle(reportName);
    // The paper is white and its entries dark, whatever the program's colours.
    QPalette paper = window.palette();
    for (const auto role : {QPalette::Window, QPalette::Base})
        paper.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        paper.setColor(role, Qt::black);
    window.setPalette(paper);
    // The window is a label showing the picture and is fixed at its size. Box rectangles taken
    // from the same picture then land on the pixels they were measured on.
    window.setPixmap(QPixmap::fromImage(picture.image()));
    window.setFixedSize(picture.image().size());
    // A null binding loops over an empty span, so the window holds only the picture.
    for (const ControlBinding &item : binding ? binding->controls : std::span<const ControlBinding>()) {
        // The report's box gives the control its alignment; its place comes from the picture
        // below, in pixels.
        QWidget *control = makeControl(item, *report.box(QString(item.box)), &window);
        // Each control is named after its item, so it can be found by name among the window's
        // children.
        control->setObjectName(QString(item.control));
        control->setGeometry(picture.boxRect(QString(item.box)));
    }
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The program's visual style goes on the application before any window is made, so both
    // windows below get it.
    ApplyCyanNight(app);
    QtUserInterface userInterface;
    // Held until main returns, so it covers the form view and the controls window alike, through
    // app.exec().
    ScopedUserInterface installed(userInterface);

    const QStringList args = app.arguments();
    // Only exactly three arguments, the program, --form and a report name, take this path. Any
    // other command line opens the controls window.
    if (args.size() == 3 && args[1] == u"--form") {
        try {
            // An AppException from opening the project or finding the report ends the demo with
            // exit code 1 after logging the message.
            return showForm(app, args[2]);
        } catch (const AppException &e) {
            qCritical("%s", qPrintable(e.message()));
            return 1;
        }
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Kovrin controls"));
    auto *form = new QFormLayout(&window);

    auto *amount = new TDollarEdit(&window);
    amount->setObjectName(QStringLiteral("Amount"));
    form->addRow(QStringLiteral("Amount (C: calculator)"), amount);

    auto *zip = new TFilterEdit(&window);
    zip->setObjectName(QStringLiteral("ZipCode"));
    // The row's label repeats the filter text given here, so a tester can see which characters
    // should be let through.
    zip->SetValidChars(QStringLiteral("[0..9,-]"));
    // Ten characters are enough for a ZIP+4 with its hyphen, as 12345-6789.
    zip->setMaxLength(10);
    form->addRow(QStringLiteral("ZIP code [0..9,-]"), zip);

    auto *account = new TFilterEdit(&window);
    account->SetValidChars(QStringLiteral("[A..Z,0..9,-]"));
    // Letters are shown in upper case as they are typed, and the field is marked required, to try
    // both behaviours on one edit.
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
    // One tab stop at 20. Items with a tab show in two columns, and "Baker Supply Co", which has
    // no tab, shows how a single-column item looks.
    TIntegerList stops;
    stops.Add(20);
    list->SetTabStops(stops);
    list->addItems({QStringLiteral("Adams\tJohn"), QStringLiteral("Baker Supply Co"), QStringLiteral("Carter\tAnn")});
    // A maximum height of 70 keeps the list to a few rows, so the window fits its fixed starting
    // size.
    list->setMaximumHeight(70);
    form->addRow(QStringLiteral("Payees"), list);

    // Made as a child of the window and never placed in the layout. It is only handed the window
    // as parent, and Escape is set to close it.
    auto *enterAsTab = new TEnterAsTab(&window);
    enterAsTab->SetEscapeAsClose(true);

    // 420 by 320 is a starting size; the form layout fills it.
    window.resize(420, 320);
    window.show();
    return app.exec();
}
