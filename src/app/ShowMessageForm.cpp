/*
 * Builds a fixed-size modal message box once and lets callers reuse it. The constructor lays out
 * an icon, a word-wrapped message and two button pictures, each with a clickable caption label on
 * top. ShowMessageBox sets captions, visibility, message and icon on every call, moves the focus,
 * runs exec and folds its result into 1 or 2. Caption clicks end the dialog with 1 or 2. Escape or
 * the close box rejects it (0), which comes out as 2.
 */
#include "app/ShowMessageForm.h"

#include "artwork/Artwork.h"
#include "content/ContentCatalog.h"
#include "content/TextHelpers.h"
#include "platform/ContentPath.h"
#include "sections/ClickableLabel.h"
#include "sections/Look.h"
#include "platform/PictureFile.h"

#include <QLabel>

namespace {
// kResultOk equals QDialog::Accepted (1); rejection gives 0, so only a left-hand click yields 1.
constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;

QLabel* pictureLabel(const QString& name, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    // Scaled contents stretch each picture to the label's rectangle.
    label->setScaledContents(true);
    return label;
}

ClickableLabel* captionLabel(const QString& name, const QRect& place, QWidget* parent)
{
    auto* label = new ClickableLabel(name, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}

ShowMessageForm::ShowMessageForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmShowMessage"));
    setWindowTitle(QStringLiteral("   Velorin Oruk Pro"));
    setFixedSize(272, 126);
    setModal(true);
    ApplyWindowLook(this);

    imgIcon = pictureLabel(QStringLiteral("imgIcon"), QRect(8, 8, 32, 32), this);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(48, 8, 214, 65);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so markup characters in a message appear as typed.
    lblMessage->setTextFormat(Qt::PlainText);

    // Painted once and shared by both buttons.
    const QImage buttonPicture = Artwork::Picture(QStringLiteral("msgButton"));
    btnOk = pictureLabel(QStringLiteral("btnOk"), QRect(109, 92, 76, 23), this);
    btnOk->setPixmap(QPixmap::fromImage(buttonPicture));
    btnCancel = pictureLabel(QStringLiteral("btnCancel"), QRect(189, 92, 76, 23), this);
    btnCancel->setPixmap(QPixmap::fromImage(buttonPicture));

    // Each caption label is inset over its picture (6 px right, 5 px down for OK) and takes the
    // clicks; the pictures themselves do not react.
    lblOk = captionLabel(QStringLiteral("lblOk"), QRect(115, 97, 61, 13), this);
    lblCancel = captionLabel(QStringLiteral("lblCancel"), QRect(197, 97, 61, 13), this);
    connect(lblOk, &ClickableLabel::clicked, this, [this] { done(kResultOk); });
    connect(lblCancel, &ClickableLabel::clicked, this, [this] { done(kResultCancel); });
}

int ShowMessageForm::ShowMessageBox(const QString& message, const QString& iconName, const QString& okCaption,
                                    const QString& cancelCaption)
{
    // A blank caption hides both its picture and its caption label.
    const bool showOk = IsNonBlank(okCaption);
    const bool showCancel = IsNonBlank(cancelCaption);
    btnOk->setVisible(showOk);
    lblOk->setVisible(showOk);
    btnCancel->setVisible(showCancel);
    lblCancel->setVisible(showCancel);

    lblOk->setText(okCaption);
    lblCancel->setText(cancelCaption);
    lblMessage->setText(message);

    // The icon is loaded anew on every call, after captions and texts have already changed.
    imgIcon->setPixmap(QPixmap::fromImage(loadPicture(workingPath(ContentCatalog::picture(iconName)))));

    // The keyboard starts on the left-hand button: Space or Enter presses it,
    // Tab goes to the other one.
    if (showOk)
        lblOk->setFocus();
    else if (showCancel)
        lblCancel->setFocus();
    // The close box, like Escape, ends the box as the right-hand button does.
    const int result = exec();
    // Any result other than 1 becomes 2.
    return result == kResultOk ? kResultOk : kResultCancel;
}
