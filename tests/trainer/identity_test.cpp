#include "forms/identity.h"

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A task bar finds the trainer's desktop entry and groups its windows by these. The window icon, the
// theme's at a task bar's and a switcher's sizes, comes once the first window has painted, so that decoding
// it does not hold up the first paint; every window has it from then on.
TEST(Identity, NamesTheTrainersEntryAndGivesItsWindowsTheIconOnceOneHasPainted) {
    forms::SetIdentity("lumerka-trainer", LUMERKA_TRAINER_ID);
    EXPECT_EQ(QGuiApplication::desktopFileName(), LUMERKA_TRAINER_ID);
    EXPECT_EQ(QApplication::applicationName(), "lumerka-trainer");
    EXPECT_EQ(QApplication::applicationVersion(), LUMERKA_VERSION);
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    QWidget first;
    first.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{{48, 48}, {128, 128}}));
    EXPECT_EQ(first.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QWidget later;
    EXPECT_EQ(later.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
