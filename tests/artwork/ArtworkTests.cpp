// The pictures drawn in code: names and sizes, the pressed twins, the tree
// images, and the sample clip frames (deterministic, different per word and
// per frame, with the hands really moving).

#include "artwork/Artwork.h"
#include "platform/AppError.h"

#include <QColor>
#include <QRect>
#include <QSet>

#include <gtest/gtest.h>

namespace {
const QSize ClipSize(320, 240);

// The part of a clip frame between the top line (name and frame count) and
// the progress bar where the hands move.
const QRect SignerArea(0, 24, 320, 156);
// Below the hands' reach and above the progress bar: where a caption with
// the word would go.
const QRect BelowTheHands(0, 196, 320, 38);

bool SameIn(const QImage& a, const QImage& b, const QRect& area)
{
    return a.copy(area) == b.copy(area);
}
}

TEST(Artwork, EveryContentPictureHasItsSizeAndNoTransparency)
{
    const QList<std::pair<QString, QSize>> expected{
        {"splash", {433, 225}},       {"banner", {742, 85}},        {"btnTips", {55, 58}},
        {"btnTutor", {55, 58}},       {"btnTest", {55, 58}},        {"btnScore", {55, 58}},
        {"btnHelp", {55, 58}},        {"btnPlay", {38, 38}},        {"btnSlowPlay", {38, 38}},
        {"btnNext", {38, 38}},        {"btnStop", {38, 38}},        {"msgButton", {76, 23}},
        {"btnSave", {76, 23}},        {"btnClose", {76, 23}},       {"confirmation", {32, 32}},
        {"warning", {32, 32}},        {"correct", {40, 40}},        {"wrong", {40, 40}},
        {"skinTips", {742, 413}},     {"skinTutor", {742, 413}},    {"skinTest", {742, 413}},
        {"skinScores", {742, 413}},   {"skinAbout", {415, 339}},
    };
    QStringList expectedNames;
    for (const auto& [name, size] : expected) {
        expectedNames << name;
        if (name.startsWith("btn") && size == QSize(55, 58))
            expectedNames << name + "indent";
        if (name.startsWith("btn") && size == QSize(38, 38))
            expectedNames << name + "indent";
    }
    QStringList names = Artwork::ContentPictureNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(expectedNames.begin(), expectedNames.end()));
    EXPECT_EQ(names.size(), expectedNames.size()) << "a name is listed twice";

    for (const auto& [name, size] : expected) {
        const QImage image = Artwork::Picture(name);
        EXPECT_EQ(image.size(), size) << name.toStdString();
        EXPECT_FALSE(image.hasAlphaChannel()) << name.toStdString();
        if (expectedNames.contains(name + "indent")) {
            const QImage pressed = Artwork::Picture(name + "indent");
            EXPECT_EQ(pressed.size(), size) << name.toStdString();
            EXPECT_NE(pressed, image) << name.toStdString() << " looks the same pressed";
        }
    }
}

TEST(Artwork, PicturesAreDrawnTheSameEveryTime)
{
    for (const QString& name : {QStringLiteral("splash"), QStringLiteral("btnTutorindent"), QStringLiteral("skinTest")})
        EXPECT_EQ(Artwork::Picture(name), Artwork::Picture(name)) << name.toStdString();
}

TEST(Artwork, SectionButtonsShowTheirOwnSymbol)
{
    const QStringList buttons{"btnTips", "btnTutor", "btnTest", "btnScore", "btnHelp"};
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j)
            EXPECT_NE(Artwork::Picture(buttons[i]), Artwork::Picture(buttons[j]))
                << buttons[i].toStdString() << " " << buttons[j].toStdString();
}

TEST(Artwork, UnknownNamesAreRefused)
{
    for (const QString& name : {QStringLiteral(""), QStringLiteral("Splash"), QStringLiteral("btnHelpIndent"),
                                QStringLiteral("splash.jpg")})
        EXPECT_THROW(Artwork::Picture(name), AppError) << name.toStdString();
    EXPECT_THROW(Artwork::TreeImage(-1), AppError);
    EXPECT_THROW(Artwork::TreeImage(6), AppError);
    EXPECT_THROW(Artwork::TipPicture("no such tip"), AppError);
}

TEST(Artwork, SixDistinctTreeImagesWithTransparentCorners)
{
    QList<QImage> images;
    for (int index = 0; index < 6; ++index) {
        const QImage image = Artwork::TreeImage(index);
        EXPECT_EQ(image.size(), QSize(16, 16)) << index;
        EXPECT_EQ(qAlpha(image.pixel(0, 15)) + qAlpha(image.pixel(15, 0)), 0) << index;
        for (const QImage& other : images)
            EXPECT_NE(image, other) << index;
        images << image;
    }
}

TEST(Artwork, TipPicturesAreDrawnForEveryName)
{
    for (const QString& name : Artwork::TipPictureNames()) {
        const QImage image = Artwork::TipPicture(name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(Artwork::TipPicture(name.toUpper()), image) << "names are matched without regard to case";
    }
}

TEST(ClipFrame, IsDeterministicAndOfTheAskedSize)
{
    const QImage first = Artwork::ClipFrame("Good morning", 17, 50, ClipSize);
    // Another word in between draws a picture of its own and leaves nothing behind.
    EXPECT_NE(Artwork::ClipFrame("Cat", 17, 50, ClipSize), first);
    EXPECT_EQ(Artwork::ClipFrame("Good morning", 17, 50, ClipSize), first);
    EXPECT_EQ(first.size(), ClipSize);
    EXPECT_EQ(Artwork::ClipFrame("Good morning", 17, 50, QSize(160, 120)).size(), QSize(160, 120));
}

TEST(ClipFrame, TheHandsMoveFromFrameToFrame)
{
    // Slow play steps one frame at a time: every step must show movement,
    // not just a new frame count.
    for (const QString& word : {QStringLiteral("A"), QStringLiteral("Hello"), QStringLiteral("Hot chocolate")}) {
        QImage previous = Artwork::ClipFrame(word, 0, 50, ClipSize);
        for (int frame = 1; frame < 50; ++frame) {
            const QImage current = Artwork::ClipFrame(word, frame, 50, ClipSize);
            EXPECT_FALSE(SameIn(previous, current, SignerArea)) << word.toStdString() << " frame " << frame;
            previous = current;
        }
    }
}

TEST(ClipFrame, WordsHaveTheirOwnSignButNoFrameShowsTheWord)
{
    // In the Test a clip that showed its word would give the answer away:
    // words differ only where the hands move.
    const QStringList words{"Cat", "Dog", "Mother", "Father", "B", "C", "Hot chocolate"};
    for (const int frame : {0, 25, 49}) {
        QList<QImage> frames;
        for (const QString& word : words)
            frames << Artwork::ClipFrame(word, frame, 50, ClipSize);
        for (int i = 0; i < frames.size(); ++i) {
            const QImage topLine = frames[i].copy(0, 0, 320, 24);
            for (int j = i + 1; j < frames.size(); ++j) {
                const std::string pair = words[i].toStdString() + " / " + words[j].toStdString();
                if (frame == 25)
                    EXPECT_FALSE(SameIn(frames[i], frames[j], SignerArea)) << pair;
                EXPECT_TRUE(SameIn(frames[i], frames[j], BelowTheHands)) << pair << " frame " << frame;
                EXPECT_EQ(frames[j].copy(0, 0, 320, 24), topLine) << pair << " frame " << frame;
            }
        }
    }
}
