#include "forms/identity.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A task bar finds the trainer's desktop entry and groups its windows by these; the window icon is the
// theme's, compiled in at each of its sizes.
TEST(Identity, NamesTheTrainersEntryAndGivesItsWindowsTheIcon) {
    forms::SetIdentity("lumerka-trainer", LUMERKA_TRAINER_ID);
    EXPECT_EQ(QGuiApplication::desktopFileName(), LUMERKA_TRAINER_ID);
    EXPECT_EQ(QApplication::applicationName(), "lumerka-trainer");
    EXPECT_EQ(QApplication::applicationVersion(), LUMERKA_VERSION);
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    QWidget window;
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
