/*
 * Tests a PictureButton created from a picture base name. Clicks reach its clicked signal only
 * between activate() and deactivate(), and the cursor shows which of the two states holds. With
 * enablePressedPictures(), the button shows the "indent" picture while the left mouse button is
 * down and the plain picture after release, provided both JPEG files exist under images/. Every
 * picture here is one flat colour, so reading a single pixel tells which one is shown.
 */
#include "DialogDriver.h"
#include "TempFolder.h"

#include "sections/PictureButton.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A 38 by 38 picture of one colour, the same size the tests give the button.
QImage filled(QColor colour)
{
    QImage picture(38, 38, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

QColor shownColour(const PictureButton& button)
{
    // One pixel near the corner is enough, because every picture in these tests is a single
    // colour.
    return button.pixmap().toImage().pixelColor(5, 5);
}
}

TEST(PictureButton, ActiveAndInactiveDecideCursorAndClicks)
{
    PictureButton button("btnPlay", nullptr);
    button.resize(38, 38);
    int clicks = 0;

    QObject::connect(&button, &PictureButton::clicked, [&] { ++clicks; });
    ClickWidget(&button);
    EXPECT_EQ(clicks, 0) << "inactive until activated";

    button.activate();
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    ClickWidget(&button);
    EXPECT_EQ(clicks, 1);

    button.deactivate();
    EXPECT_EQ(button.cursor().shape(), Qt::ForbiddenCursor);
    ClickWidget(&button);
    // click() is tried as well as a real mouse click, so a deactivated button must ignore clicks
    // made from code too.
    button.click();
    EXPECT_EQ(clicks, 1);
}

TEST(PictureButton, PressedPictureWhileTheMouseIsDownWhenTheFilesExist)
{
    TempFolder folder;
    // The empty file makes the images folder exist before the pictures are saved into it;
    // QImage::save does not create folders.
    folder.write("images/x", "");
    filled(Qt::red).save(folder.path() + "images/btnNextindent.jpg");
    filled(Qt::blue).save(folder.path() + "images/btnNext.jpg");

    PictureButton button("btnNext", nullptr);
    button.resize(38, 38);
    button.setPicture(filled(Qt::green));
    button.enablePressedPictures();

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // While the mouse is down the red "indent" picture shows. After release the blue plain picture
    // shows, not the green one set through setPicture.
    EXPECT_GT(shownColour(button).red(), 200);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_GT(shownColour(button).blue(), 200);

    // Without the files the picture stays as it is.
    PictureButton other("btnMissing", nullptr);
    other.resize(38, 38);
    other.setPicture(filled(Qt::green));
    other.enablePressedPictures();
    QTest::mousePress(&other, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(&other, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Neither file exists for "btnMissing", so press and release both leave the green picture from
    // setPicture in place.
    EXPECT_GT(shownColour(other).green(), 200);
}
