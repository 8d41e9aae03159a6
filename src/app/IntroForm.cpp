/*
 * Builds the splash from one artwork picture, shown at full size in a borderless window fixed to
 * that size.
 */
#include "app/IntroForm.h"

#include "artwork/Artwork.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

IntroForm::IntroForm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmIntroForm"));
    auto* imgSkin = new QLabel(this);
    imgSkin->setObjectName(QStringLiteral("imgSkin"));
    const QImage picture = Artwork::Picture(QStringLiteral("splash"));
    imgSkin->setPixmap(QPixmap::fromImage(picture));
    imgSkin->setGeometry(0, 0, picture.width(), picture.height());
    setFixedSize(picture.size());

    // Without a primary screen the window keeps its default position; otherwise its centre is
    // placed on the screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}
