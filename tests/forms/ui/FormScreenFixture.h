#pragma once

// What the form window tests share: a payer file in a temporary folder, the data module on it,
// the report project the program ships, and ways to fill a screen's controls as a user would.
#include "controls/ui/CheckBoxEdit.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/DollarEdit.h"
#include "printing/ReportProject.h"
#include "shell/Startup.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"
#include "ui/BoundControls.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace kovrin::test {

// A payer with both state lines and both localities.
inline TPayerRecord FormPayer()
{
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme Supply"));
    payer.setText(PayerField::Address1, QStringLiteral("12 Main St"));
    payer.setText(PayerField::CityStZip, QStringLiteral("Albany NY 12207"));
    payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    payer.setText(PayerField::StateName1, QStringLiteral("NY"));
    payer.setText(PayerField::StateID1, QStringLiteral("123456"));
    payer.setText(PayerField::StateName2, QStringLiteral("NJ"));
    payer.setText(PayerField::StateID2, QStringLiteral("77"));
    payer.setText(PayerField::Locality1, QStringLiteral("Albany"));
    payer.setText(PayerField::Locality2, QStringLiteral("Troy"));
    return payer;
}

// The value a user gives a control: an amount, a tick, or a text (dates and digits too).
using ControlValue = std::variant<double, bool, QString>;

// How many drawn (not near-white) pixels of the form picture `picture` lie around `cell` (the cell
// and 3 pixels beyond it, where the form's square may run): as the window shows them, with the
// cell painted over the drawing, or in the bare drawing.
inline int DrawnPixels(const QImage &image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    return drawn;
}
inline QRect AroundCell(const QWidget &cell)
{
    return cell.geometry().adjusted(-3, -3, 3, 3);
}
inline int DrawnPixelsShown(QWidget &picture, const QWidget &cell)
{
    return DrawnPixels(picture.grab(AroundCell(cell)).toImage());
}
inline int DrawnPixelsOfForm(const QWidget &picture, const QWidget &cell)
{
    return DrawnPixels(static_cast<const QLabel &>(picture).pixmap().copy(AroundCell(cell)).toImage());
}

inline void SetControl(const BoundControls &controls, const char *name, const ControlValue &value)
{
    QWidget *widget = controls.Control(QLatin1String(name));
    ASSERT_NE(widget, nullptr) << name;
    if (auto *amount = qobject_cast<TDollarEdit *>(widget))
        amount->SetValue(std::get<double>(value));
    else if (auto *cell = qobject_cast<TCheckBoxEdit *>(widget))
        cell->SetChecked(std::get<bool>(value));
    else if (auto *date = qobject_cast<TDateEdit *>(widget))
        date->SetText(std::get<QString>(value));
    else
        static_cast<QLineEdit *>(widget)->setText(std::get<QString>(value));
}

class FormScreenFixture : public ::testing::Test
{
protected:
    FormScreenFixture()
    {
        m_reports.Open(QStringLiteral(KOVRIN_REPORT_PROJECT));
        m_folders.ProgramFolder = m_dir.filePath(QStringLiteral("program/"));
        m_folders.CacheFolder = m_dir.filePath(QStringLiteral("cache/"));
        QDir().mkpath(m_folders.CacheFolder);
    }

    // Opens a payer file of `payer` and `payees`.
    void Open(const TPayerRecord &payer, const std::vector<TPayeeRecord> &payees)
    {
        m_path = m_dir.filePath(QStringLiteral("Acme.PE22"));
        WritePayer(m_dir.filePath(QStringLiteral("Acme.PR22")), payer);
        WritePayees(m_path, payees);
        m_data.OpenPayerFile(m_path);
        ASSERT_TRUE(m_data.RSPayee.Active());
    }

    std::vector<TPayeeRecord> OnDisk() const { return ReadPayees(m_path); }

    static void ShowActive(QWidget &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        window.activateWindow();
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    QString m_path;
    ScriptedUser m_user;
    Settings m_settings;
    AppFolders m_folders;
    ReportProject m_reports;
    TFrmDataModule m_data;
};

} // namespace kovrin::test
