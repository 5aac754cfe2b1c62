#include "error_box_log.h"
#include "forms/form.h"

#include <QApplication>

#include <cstdlib>
#include <gtest/gtest.h>

// Window tests run on Qt's offscreen platform unless a platform is chosen, so no display is needed.
int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    forms::InitApplication();
    testing_support::RecordErrorBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
