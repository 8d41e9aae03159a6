/*
 * Builds the About box as a fixed-size, non-modal dialog whose controls are placed at absolute
 * positions over a background picture. addLabel makes every plain-text label, and createCredits
 * stacks one row per kCredits entry under a bold heading. The close picture and the caption on top
 * of it both call btnCloseClick. ShowAbout shows this same instance again and brings it to the
 * front.
 */
#include "app/AboutForm.h"

#include "app/ContactAddresses.h"
#include "app/UrlLabel.h"
#include "artwork/Artwork.h"
#include "platform/ScreenSize.h"
#include "platform/Seams.h"
#include "sections/AccessibleText.h"
#include "sections/ClickableLabel.h"
#include "sections/Look.h"

#include <QLabel>

namespace {
const QString kBuildDate = QStringLiteral("12 December 2026");
const QString kNotice = QStringLiteral("Copyright \u00a9 2026 Velorin Oruk. All rights reserved.");

// Contributor and role, one line each.
const char* const kCredits[][2] = {
    {"Velorin Oruk team", "Design and programming"},
    {"Deaf community signers", "Signs and clips"},
    {"Sign language teachers", "Tips and review"},
};
}

// These flags give a title bar and a close button only, plus the fixed-size hint for Windows.
AboutForm::AboutForm(const QString& version, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(415, 339);
    // Non-modal, so the main window stays usable while the box is open.
    setModal(false);
    ApplyWindowLook(this);

    imgBackground = new QLabel(this);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setPixmap(QPixmap::fromImage(Artwork::Picture(QStringLiteral("skinAbout"))));
    // Set after setFixedSize, so rect() is the full 415 by 339 box. Because it is made first,
    // every later child is drawn above it.
    imgBackground->setGeometry(rect());
    imgBackground->setScaledContents(true);
    setControlHint(imgBackground, QString(), QStringLiteral("About Velorin Oruk Pro"));

    addLabel(QStringLiteral("lblProductCaption"), QStringLiteral("Product:"), QRect(24, 82, 90, 18));
    lblProduct = addLabel(QStringLiteral("lblProduct"), QStringLiteral("Velorin Oruk Pro"), QRect(120, 82, 270, 18));
    addLabel(QStringLiteral("lblVersionCaption"), QStringLiteral("Version:"), QRect(24, 104, 90, 18));
    lblVersion = addLabel(QStringLiteral("lblVersion"), version, QRect(120, 104, 270, 18));
    addLabel(QStringLiteral("lblDateBuildCaption"), QStringLiteral("Date Build:"), QRect(24, 126, 90, 18));
    lblDateBuild = addLabel(QStringLiteral("lblDateBuild"), kBuildDate, QRect(120, 126, 270, 18));
    // The company pair is kept on the box but not shown.
    lblCompanyCaption = addLabel(QStringLiteral("lblCompanyCaption"), QStringLiteral("Company:"), QRect(24, 148, 90, 18));
    lblCompany = addLabel(QStringLiteral("lblCompany"), QStringLiteral("Velorin Oruk"), QRect(120, 148, 270, 18));
    // Both labels stay children of the dialog, but this class never shows them.
    lblCompanyCaption->hide();
    lblCompany->hide();

    urlWebSite = new TUrlLabel(QStringLiteral("urlWebSite"), this);
    urlWebSite->setUrl(kWebSite);
    // The 4 extra pixels keep the link text from being clipped at its size hint.
    urlWebSite->setGeometry(24, 152, urlWebSite->sizeHint().width() + 4, 18);

    createCredits();

    lblNotice = addLabel(QStringLiteral("lblNotice"), kNotice, QRect(12, 306, 300, 18));
    QFont small = lblNotice->font();
    // This makes the notice one point smaller than the dialog's font.
    small.setPointSizeF(small.pointSizeF() - 1);
    lblNotice->setFont(small);

    // The whole picture is the button; its caption, on top, closes the box
    // as well and takes the keyboard focus.
    btnClose = new ClickableLabel(QStringLiteral("btnClose"), this);
    // The picture never takes focus; it only reacts to clicks.
    btnClose->setFocusPolicy(Qt::NoFocus);
    btnClose->setPixmap(QPixmap::fromImage(Artwork::Picture(QStringLiteral("btnClose"))));
    btnClose->setScaledContents(true);
    btnClose->setGeometry(327, 303, 76, 23);
    setControlHint(btnClose, QStringLiteral("Close this box"), QStringLiteral("Close"));
    lblClose = new ClickableLabel(QStringLiteral("lblClose"), this);
    lblClose->setText(QStringLiteral("Close"));
    lblClose->setAlignment(Qt::AlignCenter);
    // The caption spans x 333–397 and y 308–321, inside the picture's 327–403 by 303–326. A click
    // on any part of the button therefore reaches one of the two labels.
    lblClose->setGeometry(333, 308, 64, 13);
    setControlHint(lblClose, QStringLiteral("Close this box"), QStringLiteral("Close"));
    connect(btnClose, &ClickableLabel::clicked, this, &AboutForm::btnCloseClick);
    connect(lblClose, &ClickableLabel::clicked, this, &AboutForm::btnCloseClick);

    // Centring comes last, after the fixed size and every child are in place.
    centreOnScreen(this);
}

QLabel* AboutForm::addLabel(const QString& name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // PlainText keeps the version string or a credit from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    // A screen reader speaks the same words that the label shows.
    label->setAccessibleName(text);
    return label;
}

void AboutForm::createCredits()
{
    QLabel* heading = addLabel(QStringLiteral("lblCredits"), QStringLiteral("CREDITS"), QRect(24, 186, 200, 18));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Rows start at y 208 and step 20 pixels down, so the three credits sit at 208, 228 and 248.
    int top = 208;
    int line = 0;
    for (const auto& credit : kCredits) {
        // The prefix ++line numbers the names from 1, giving lblCredit1Who and lblCredit1Role for
        // the first row.
        const QString name = QStringLiteral("lblCredit%1").arg(++line);
        addLabel(name + QStringLiteral("Who"), QString::fromUtf8(credit[0]), QRect(24, top, 180, 18));
        addLabel(name + QStringLiteral("Role"), QString::fromUtf8(credit[1]), QRect(210, top, 190, 18));
        top += 20;
    }
}

void AboutForm::ShowAbout()
{
    show();
    // raise and activateWindow bring the box in front when it is already open behind other
    // windows.
    raise();
    activateWindow();
}

void AboutForm::btnCloseClick()
{
    // This goes through close(), so the dialog's close event runs just as it does for the
    // title-bar button.
    close();
}
