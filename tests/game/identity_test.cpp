#include "forms/identity.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A task bar finds the game's desktop entry and groups its windows by these; the window icon is the
// theme's, compiled in at each of its sizes.
TEST(Identity, NamesTheGamesEntryAndGivesItsWindowsTheIcon) {
    forms::SetIdentity("lumerka-game", LUMERKA_GAME_ID);
    EXPECT_EQ(QGuiApplication::desktopFileName(), LUMERKA_GAME_ID);
    EXPECT_EQ(QApplication::applicationName(), "lumerka-game");
    EXPECT_EQ(QApplication::applicationVersion(), LUMERKA_VERSION);
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The name a task bar groups by is no name to read out: a screen reader still hears the title.
TEST(Identity, LeavesTheScreenReaderTheApplicationTitle) {
    forms::SetIdentity("lumerka-game", LUMERKA_GAME_ID);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name), "Лумерка");
}

} // namespace
