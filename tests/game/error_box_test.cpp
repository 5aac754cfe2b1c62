#include "core/quiz_error.h"
#include "error_box_log.h"
#include "forms/error_box.h"
#include "forms/guard.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>

namespace {

TEST(ErrorBoxText, AddsAFullStopAfterACharacterThatSortsAfterIt) {
    const std::pair<std::string, QString> cases[] = {
        {"File not found", "File not found."},
        {"I/O error 21", "I/O error 21."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a dash -", "Ends with a dash -"},
        {"'5 '", "'5 '"},
        {"\xCE\xF8\xE8\xE1\xEA\xE0", QStringLiteral("Ошибка.")},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(forms::ErrorBoxText(message), shown) << message;
}

TEST(Guarded, ShowsTheWholeMessageOfAnEscapingError) {
    testing_support::ErrorBoxTexts().clear();
    static constexpr char message[] = "'7\0' is not a valid integer value";
    forms::Guarded([] { throw core::QuizError(std::string(message, sizeof message - 1)); });
    ASSERT_EQ(testing_support::ErrorBoxTexts().size(), 1);
    static constexpr char16_t shown[] = u"'7\0' is not a valid integer value.";
    EXPECT_EQ(testing_support::ErrorBoxTexts().front(), QString::fromUtf16(shown, std::size(shown) - 1));
}

TEST(Guarded, ReportsOutOfMemoryInAMessageOfItsOwn) {
    testing_support::ErrorBoxTexts().clear();
    forms::Guarded([] { throw std::bad_alloc(); });
    EXPECT_EQ(testing_support::ErrorBoxTexts(), QStringList{"Out of memory."});
}

TEST(ErrorBox, IsAModalCriticalBoxWithTheApplicationTitleAndOneButton) {
    forms::SetErrorBoxRecorder({});
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString button;
    int width = 0;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        button = box->button(QMessageBox::Ok)->text();
        modal = box->isModal();
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    forms::ShowErrorBox("I/O error 5");
    testing_support::RecordErrorBoxes();
    EXPECT_EQ(title, "Лумерка");
    EXPECT_EQ(text, "I/O error 5.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(button, "OK");
    EXPECT_TRUE(modal);
    // Even a short message leaves room for the whole title beside the caption's icon and boxes.
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    EXPECT_GE(width, titleFont.horizontalAdvance(title) + 4 * 24);
}

// The box's button text is Qt's own, so it comes from Qt's Russian catalogue, which keeps "OK" as it
// is; the catalogue's other button texts show that it is loaded.
TEST(ErrorBox, ButtonTextsComeFromQtsRussianCatalogue) {
    QMessageBox box(QMessageBox::Critical, "", "",
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "OK");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Отмена");
    EXPECT_EQ(box.button(QMessageBox::Close)->text(), "Закрыть");
}

} // namespace
