#include "forms/identity.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A task bar finds the game's desktop entry and groups its windows by these. The window icon, the
// theme's at a task bar's and a switcher's sizes, comes once the first window has painted, so that decoding
// it does not hold up the first paint; every window has it from then on.
TEST(Identity, NamesTheGamesEntryAndGivesItsWindowsTheIconOnceOneHasPainted) {
    forms::SetIdentity("lumerka-game", LUMERKA_GAME_ID);
    EXPECT_EQ(QGuiApplication::desktopFileName(), LUMERKA_GAME_ID);
    EXPECT_EQ(QApplication::applicationName(), "lumerka-game");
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

// The name a task bar groups by is no name to read out: a screen reader still hears the title.
TEST(Identity, LeavesTheScreenReaderTheApplicationTitle) {
    forms::SetIdentity("lumerka-game", LUMERKA_GAME_ID);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name), "Лумерка");
}

} // namespace
