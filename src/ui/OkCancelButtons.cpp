/*
 * Builds the OK and Cancel pair with Cancel wired to reject; OK's default and auto-default follow
 * okIsDefault, and Cancel never auto-defaults.
 */
#include "ui/OkCancelButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace kovrin {

OkCancelButtons MakeOkCancelButtons(QDialog &dialog, bool okIsDefault)
{
    auto *ok = new QPushButton(QStringLiteral("&Ok"), &dialog);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setDefault(okIsDefault);
    ok->setAutoDefault(okIsDefault);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The row is made without a parent; the caller must add it to the dialog's layout, which then
    // owns it.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return {ok, cancel, row};
}

} // namespace kovrin
