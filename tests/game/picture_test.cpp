#include "forms/jpeg_decoder.h"
#include "forms/stretched_image.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Asset(const char* name) {
    QFile file(QStringLiteral(LUMERKA_SOURCE_DIR "/assets/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DecodeJpeg, GivesANullImageForBytesThatAreNoJpeg) {
    EXPECT_TRUE(forms::DecodeJpeg(QByteArray("not a picture")).isNull());
    const QByteArray cut = QByteArray::fromRawData("\xFF\xD8\xFF\xE0", 4);
    EXPECT_TRUE(forms::DecodeJpeg(cut).isNull());
    EXPECT_TRUE(forms::DecodeJpeg(cut, QSize(10, 10)).isNull());
    forms::JpegRows rows(cut, QSize());
    EXPECT_TRUE(rows.Size().isEmpty());
    EXPECT_TRUE(forms::Stretched(rows, QSize(10, 10)).isNull());
}

// The photograph is 1280 x 1024; it is decoded at the fewest halvings of that which come within a tenth
// of the size asked for both ways.
TEST(DecodeJpeg, DecodesAtTheSmallestHalvingWithinATenthOfTheSize) {
    const QByteArray jpeg = Asset("game-background.jpg");
    ASSERT_FALSE(jpeg.isEmpty());
    const struct {
        QSize Shown;
        QSize Decoded;
    } cases[] = {
        {QSize(), QSize(1280, 1024)},          {QSize(666, 466), QSize(640, 512)},
        {QSize(711, 466), QSize(640, 512)},    {QSize(712, 466), QSize(1280, 1024)},
        {QSize(100, 568), QSize(640, 512)},    {QSize(100, 569), QSize(1280, 1024)},
        {QSize(100, 100), QSize(160, 128)},    {QSize(178, 100), QSize(320, 256)},
        {QSize(1332, 932), QSize(1280, 1024)}, {QSize(1500, 1200), QSize(1280, 1024)},
    };
    for (const auto& c : cases) {
        const QImage image = forms::DecodeJpeg(jpeg, c.Shown);
        EXPECT_EQ(image.size(), c.Decoded) << c.Shown.width() << "x" << c.Shown.height();
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
}

// Stretching straight from the decoder, row by row, gives exactly what stretching the decoded picture
// gives, and the decoder has no row past the last.
TEST(DecodeJpeg, RowsStretchAsTheWholePictureDoes) {
    const QByteArray jpeg = Asset("trainer-background.jpg");
    ASSERT_FALSE(jpeg.isEmpty());
    for (const QSize size : {QSize(666, 466), QSize(1332, 932), QSize(300, 700)}) {
        forms::JpegRows rows(jpeg, size);
        const QImage streamed = forms::Stretched(rows, size);
        ASSERT_EQ(streamed.size(), size);
        EXPECT_EQ(streamed, forms::Stretched(forms::DecodeJpeg(jpeg, size), size)) << size.width();
    }
    forms::JpegRows rows(jpeg, QSize(100, 100));
    std::vector<std::uint32_t> row(static_cast<std::size_t>(rows.Size().width()));
    for (int y = 0; y < rows.Size().height(); ++y)
        ASSERT_TRUE(rows.ReadRow(row.data())) << y;
    EXPECT_FALSE(rows.ReadRow(row.data()));
}

QImage Filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Stretched to larger, smaller and unequal sizes, a flat colour stays exactly itself to the edges.
TEST(Stretched, KeepsAFlatColourExactly) {
    const QRgb colour = qRgb(201, 37, 118);
    for (const QSize size : {QSize(666, 466), QSize(1332, 932), QSize(3, 1000), QSize(1, 1)}) {
        const QImage stretched = forms::Stretched(Filled(QSize(640, 512), colour), size);
        ASSERT_EQ(stretched.size(), size);
        for (const QPoint point : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1),
                                   QPoint(size.width() / 2, size.height() / 2)})
            EXPECT_EQ(stretched.pixel(point), colour) << size.width() << "x" << size.height();
    }
}

// A pattern finer than the result's pixels averages out to grey, across and down, instead of showing
// whichever source pixel the result's pixel happens to land on.
TEST(Stretched, ShrinkingAveragesAFinePatternAway) {
    QImage columns(300, 300, QImage::Format_RGB32);
    QImage rows(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            columns.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            rows.setPixel(x, y, y % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    const QImage across = forms::Stretched(columns, QSize(97, 50));
    const QImage down = forms::Stretched(rows, QSize(50, 97));
    for (int i = 1; i < 96; ++i) {
        EXPECT_NEAR(qGray(across.pixel(i, 25)), 128, 12) << i;
        EXPECT_NEAR(qGray(down.pixel(25, i)), 128, 12) << i;
    }
}

// Grown, the result runs from one source pixel's colour to the next without a step, both ways.
TEST(Stretched, GrowingInterpolatesBetweenNeighbours) {
    QImage corner(2, 2, QImage::Format_RGB32);
    corner.fill(qRgb(0, 0, 0));
    corner.setPixel(1, 1, qRgb(200, 100, 40));
    const QImage stretched = forms::Stretched(corner, QSize(8, 8));
    EXPECT_EQ(stretched.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(stretched.pixel(7, 7), qRgb(200, 100, 40));
    for (int i = 1; i < 8; ++i) {
        const int stepAcross = qRed(stretched.pixel(i, 7)) - qRed(stretched.pixel(i - 1, 7));
        const int stepDown = qRed(stretched.pixel(7, i)) - qRed(stretched.pixel(7, i - 1));
        EXPECT_GE(stepAcross, 0) << i;
        EXPECT_LT(stepAcross, 60) << i;
        EXPECT_GE(stepDown, 0) << i;
        EXPECT_LT(stepDown, 60) << i;
    }
}

TEST(Stretched, GivesANullImageForNoSourceOrNoSize) {
    EXPECT_TRUE(forms::Stretched(QImage(), QSize(10, 10)).isNull());
    EXPECT_TRUE(forms::Stretched(Filled(QSize(4, 4), qRgb(1, 2, 3)), QSize(0, 10)).isNull());
}

} // namespace
