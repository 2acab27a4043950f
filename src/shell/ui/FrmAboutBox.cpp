/*
 * Builds the about dialog in its constructor. It shows the product icon, the name with a hard
 * offset shadow, the version, the publisher lines, a clickable web-site link, and a grid of the
 * machine's memory figures read once when the box is built. Activating the link opens the site
 * through the user-interface seam and closes the box, and OK accepts it. The layout fixes the
 * window at the size of its contents.
 */
#include "shell/ui/FrmAboutBox.h"

#include "helpers/AppInfo.h"
#include "helpers/UserInterface.h"
#include "shell/SystemMemory.h"
#include "ui/ToolIcons.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kovrin {

const QString TFrmAboutBox::kWebSite = QStringLiteral("https://www.kovrin-software.com/");

TFrmAboutBox::TFrmAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmAboutBox"));
    setWindowTitle(QStringLiteral("About Kovrin"));

    auto *icon = new QLabel(this);
    // Rendered at 64 by 64 pixels from the product icon.
    icon->setPixmap(ProductIcon().pixmap(64, 64));

    auto *product = new QLabel(kProductName, this);
    product->setObjectName(QStringLiteral("LblProductName"));
    QFont big = product->font();
    big.setPointSize(18);
    big.setBold(true);
    product->setFont(big);
    // The extruded grey shadow, four pixels deep.
    auto *shadow = new QGraphicsDropShadowEffect(product);
    shadow->setOffset(4, 4);
    // A blur radius of 0 draws a sharp copy of the text, offset 4 pixels right and down, instead
    // of a soft glow.
    shadow->setBlurRadius(0);
    shadow->setColor(QColor(0x80, 0x80, 0x80));
    product->setGraphicsEffect(shadow);

    auto *version = new QLabel(QStringLiteral("Version ") + kVersionText, this);
    version->setObjectName(QStringLiteral("LblVersion"));
    auto *publisher1 = new QLabel(QStringLiteral("Kovrin Software"), this);
    auto *publisher2 = new QLabel(QStringLiteral("Information returns for small businesses"), this);
    // Through the repeated %1, the same address is both the link target and its visible text.
    auto *site = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#4fd6e3\">%1</a>").arg(kWebSite), this);
    site->setObjectName(QStringLiteral("LblWebSite"));
    site->setCursor(Qt::PointingHandCursor);
    site->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // linkActivated passes the link text, which LblWebSiteClick ignores; the slot always opens
    // kWebSite.
    connect(site, &QLabel::linkActivated, this, &TFrmAboutBox::LblWebSiteClick);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);

    // Read once here, so the figures show memory as it was when the box opened and do not refresh
    // while it stays up.
    const SystemMemory memory = SystemMemory::Read();
    auto *physMem = new QLabel(memory.physicalText(), this);
    physMem->setObjectName(QStringLiteral("PhysMem"));
    auto *freeRes = new QLabel(memory.loadText(), this);
    freeRes->setObjectName(QStringLiteral("FreeRes"));
    auto *facts = new QGridLayout;
    facts->addWidget(new QLabel(QStringLiteral("Physical Memory Available to Windows:"), this), 0, 0);
    facts->addWidget(physMem, 0, 1, Qt::AlignRight);
    facts->addWidget(new QLabel(QStringLiteral("Memory in Use:"), this), 1, 0);
    facts->addWidget(freeRes, 1, 1, Qt::AlignRight);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BtnOk"));
    // The default button, so Enter closes the box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(version);
    texts->addSpacing(6);
    texts->addWidget(publisher1);
    texts->addWidget(publisher2);
    texts->addWidget(site);
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(facts);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // A dialog border: the window is as large as its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmAboutBox::LblWebSiteClick()
{
    // After handing the address on, the box closes with accept, the same result as pressing OK.
    userInterface().openExternal(kWebSite);
    accept();
}

} // namespace kovrin
