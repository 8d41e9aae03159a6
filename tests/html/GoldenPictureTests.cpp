// Golden pictures: each page under golden/ is rendered headless through the
// document root, at a fixed width with the DejaVu fonts, and compared with
// the PNG stored beside it. A failing comparison writes the rendered
// picture into the build folder as NAME-FAILED.png. ORUK_UPDATE_GOLDEN=1
// writes the stored pictures afresh.
//
// Small differences in anti-aliasing between font renderers are tolerated;
// a change in layout, colour or pictures moves far more pixels than that.

#include "PageFolder.h"

#include "html/DocumentRoot.h"
#include "html/HtmlParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QString kGoldenDir = QStringLiteral(ORUK_GOLDEN_DIR);
const QString kFailedDir = QStringLiteral(ORUK_GOLDEN_FAILED_DIR);
constexpr int kWidth = 400;

QImage renderPage(const QString& page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString folder = QFileInfo(page).absolutePath();
    DocumentDefaults defaults;
    defaults.fontName = QStringLiteral("DejaVu Serif");
    defaults.preFontName = QStringLiteral("DejaVu Sans Mono");
    defaults.fontSize = 11;
    defaults.fontColor = Qt::black;
    defaults.background = Qt::white;
    TDocumentRoot root;
    root.setDefaults(defaults);
    // Pictures are files beside the page.
    struct FolderHost : HtmlDocumentHost {
        QString folder;
        QString expandReference(const QString& source) const override { return folder + QLatin1Char('/') + source; }
    } host;
    host.folder = folder;
    root.setHost(&host);
    THtmlParser parser;
    root.loadHtml(parser.parseHtml(QString::fromUtf8(file.readAll()), host));
    const TDocumentRoot::Formatted formatted = root.format(kWidth);
    QImage image(kWidth, std::max(1, formatted.height), QImage::Format_RGB32);
    image.fill(root.pageColor());
    QPainter painter(&image);
    root.draw(painter, QRectF(image.rect()), HtmlViewState());
    return image;
}

struct Difference {
    int pixels = 0;  // pixels whose colour moved by more than the tolerance
    bool sizeDiffers = false;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.sizeDiffers = true;
        return d;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int delta = std::max({std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                                        std::abs(qBlue(p[col]) - qBlue(q[col]))});
            if (delta > 64)
                ++d.pixels;
        }
    }
    return d;
}

class GoldenPicture : public testing::TestWithParam<const char*> {};

TEST_P(GoldenPicture, PageRendersAsStored)
{
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Serif")))
        GTEST_SKIP() << "the DejaVu fonts (fonts-dejavu-core) are not installed";
    const QString name = QString::fromLatin1(GetParam());
    const QImage rendered = renderPage(kGoldenDir + QLatin1Char('/') + name + QStringLiteral(".htm"));
    ASSERT_FALSE(rendered.isNull()) << "cannot read the page " << name.toStdString();
    const QString stored = kGoldenDir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("ORUK_UPDATE_GOLDEN")) {
        ASSERT_TRUE(rendered.save(stored));
        GTEST_SKIP() << "stored " << stored.toStdString();
    }
    const QImage expected(stored);
    ASSERT_FALSE(expected.isNull()) << "no stored picture " << stored.toStdString();

    const Difference d = compare(rendered, expected);
    // Anti-aliasing noise touches a few pixels; 0.1 % of the page at most.
    const int allowed = expected.width() * expected.height() / 1000;
    if (d.sizeDiffers || d.pixels > allowed) {
        QDir().mkpath(kFailedDir);
        const QString failed = kFailedDir + QLatin1Char('/') + name + QStringLiteral("-FAILED.png");
        rendered.save(failed);
        FAIL() << name.toStdString() << " differs from its stored picture ("
               << (d.sizeDiffers ? std::string("size ") + std::to_string(rendered.width()) + "x" + std::to_string(rendered.height())
                                 : std::to_string(d.pixels) + " pixels")
               << "); the rendering is in " << failed.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenPicture, testing::Values("text", "lists", "links", "forms"));

TEST(GoldenPictureComparison, ToleratesNoiseButNotAChangedPage)
{
    QImage a(100, 100, QImage::Format_RGB32);
    a.fill(Qt::white);
    QImage b = a;
    b.setPixel(3, 3, qRgb(200, 200, 200));  // anti-aliasing shade
    b.setPixel(5, 5, qRgb(0, 0, 0));
    EXPECT_EQ(compare(a, b).pixels, 1);
    QImage c = a;
    QPainter(&c).fillRect(10, 10, 20, 5, Qt::blue);
    EXPECT_EQ(compare(a, c).pixels, 100);
    EXPECT_TRUE(compare(a, a.copy(0, 0, 100, 90)).sizeDiffers);
}

}
