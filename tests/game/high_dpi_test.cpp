#include "game_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using MainWindowAtScale2 = testing_support::GameTest;

// Share of horizontally neighbouring pixel pairs (2x, 2x + 1) that differ: about none for a copy scaled
// to logical pixels and doubled, most for one scaled from the source to device pixels.
double ShareOfDifferingPairs(const QImage& image) {
    int pairs = 0;
    int differing = 0;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            ++pairs;
            differing += image.pixel(x, y) != image.pixel(x + 1, y);
        }
    }
    return static_cast<double>(differing) / pairs;
}

// On a screen scaled twice the photograph is scaled from its source to the device pixels; the layout
// keeps its logical sizes.
TEST_F(MainWindowAtScale2, PhotographIsScaledToDevicePixels) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    Start();
    Window().Background->grab();
    const QPixmap& scaled = Window().Background->ScaledPicture();
    EXPECT_EQ(Window().Background->size(), QSize(666, 466));
    EXPECT_EQ(scaled.devicePixelRatio(), 2.0);
    EXPECT_EQ(scaled.size(), QSize(1332, 932));
    EXPECT_GT(ShareOfDifferingPairs(scaled.toImage()), 0.5);

    const QImage doubled = scaled.toImage().scaled(666, 466).scaled(1332, 932);
    EXPECT_LT(ShareOfDifferingPairs(doubled), 0.05);
}

} // namespace
