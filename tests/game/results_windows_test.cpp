#include "core/file_replacement.h"
#include "forms/colors.h"
#include "forms/error_box.h"
#include "game_fixture.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::ErrorBoxTexts;
using testing_support::GameTest;
using testing_support::ReadFile;
using testing_support::WriteFile;

std::string Record(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A fresh record with the given lines (numbered from 1) set to the given texts.
std::string RecordWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines(16, "0");
    for (const auto& [line, text] : changes)
        lines.at(static_cast<std::size_t>(line - 1)) = text;
    return Record(lines);
}

class ResultsWindows : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Start();
    }
    void NewGame() { Window().NewGameAction->trigger(); }
    void LoseToTime() {
        for (int tick = 0; tick <= 60; ++tick)
            Window().CountdownTick();
    }
    void Win() {
        for (int level = 1; level <= 15; ++level)
            AnswerRight();
    }
    game::LossNotice& LossNotice() { return Program->LossNotice(); }
    game::WinNotice& WinNotice() { return Program->WinNotice(); }
    game::StatisticsWindow& Statistics() { return Program->StatisticsWindow(); }
    QStringList StatisticsValues() {
        QStringList values;
        for (int line = 1; line <= 16; ++line)
            values << Statistics().ValueLabel(line)->text();
        return values;
    }
};

TEST_F(ResultsWindows, NoticesHaveTheirCaptionsPlacesAndLabels) {
    struct NoticeCase {
        QWidget* Window;
        forms::Label* MessageLabel;
        QString Caption;
        QRect Outer;
        QPoint LabelAt;
        QString Text;
        int PixelHeight;
        QColor Color;
    };
    const NoticeCase notices[] = {
        {&LossNotice(),
         LossNotice().MessageLabel,
         "Вы проиграли 8-(((",
         {392, 293, 239, 95},
         {16, 16},
         "Сабж собственно...",
         20,
         forms::clFuchsia},
        {&WinNotice(),
         WinNotice().MessageLabel,
         "Выиграл!!!",
         {374, 297, 297, 84},
         {16, 8},
         "Ты выиграл собственно!!! 8-)))",
         16,
         forms::clTeal},
    };
    for (const NoticeCase& n : notices) {
        const std::string name = n.Window->objectName().toStdString();
        EXPECT_EQ(n.Window->windowTitle(), n.Caption) << name;
        EXPECT_EQ(n.Window->pos(), n.Outer.topLeft()) << name;
        EXPECT_EQ(n.Window->size(), n.Outer.size() - QSize(forms::FrameWidth, forms::FrameHeight)) << name;
        EXPECT_EQ(n.Window->palette().color(QPalette::Window), forms::clBtnFace) << name;
        EXPECT_EQ(n.MessageLabel->objectName(), "MessageLabel");
        EXPECT_EQ(n.MessageLabel->pos(), n.LabelAt) << name;
        EXPECT_EQ(n.MessageLabel->text(), n.Text) << name;
        EXPECT_EQ(n.MessageLabel->font().pixelSize(), n.PixelHeight) << name;
        EXPECT_TRUE(n.MessageLabel->font().bold()) << name;
        EXPECT_EQ(n.MessageLabel->FontColor(), n.Color) << name;
        EXPECT_LE(n.MessageLabel->geometry().right(), n.Window->width()) << name << ": the text fits";
    }
}

TEST_F(ResultsWindows, StatisticsRowsStandRightAlignedWithTheWonGamesOnTop) {
    EXPECT_EQ(Statistics().windowTitle(), "Статистика");
    EXPECT_EQ(Statistics().pos(), QPoint(385, 214));
    EXPECT_EQ(Statistics().size(), QSize(123 - forms::FrameWidth, 312 - forms::FrameHeight));
    for (int line = 1; line <= 16; ++line) {
        const forms::Label* name = Statistics().NameLabel(line);
        const forms::Label* value = Statistics().ValueLabel(line);
        EXPECT_EQ(name->objectName().toStdString(), "NameLabel" + std::to_string(line));
        EXPECT_EQ(value->objectName().toStdString(), "ValueLabel" + std::to_string(line));
        EXPECT_EQ(name->text(), line == 16 ? QStringLiteral("Выиграл") : QString::number(line));
        EXPECT_EQ(value->text(), "Label1");
        const int top = 8 + 16 * (16 - line);
        EXPECT_EQ(name->x() + name->width(), 48) << "line " << line;
        EXPECT_EQ(value->x() + value->width(), 80) << "line " << line;
        EXPECT_EQ(name->y(), top) << "line " << line;
        EXPECT_EQ(value->y(), top) << "line " << line;
        EXPECT_EQ(value->font().pixelSize(), 11);
        EXPECT_FALSE(value->font().bold());
        EXPECT_EQ(value->FontColor(), forms::clWindowText);
    }
}

TEST_F(ResultsWindows, LossNoticeCountsTheLevelOfTheLostQuestion) {
    AnswerWrong();
    EXPECT_TRUE(LossNotice().isVisible());
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "1"}}));

    LossNotice().close();
    NewGame();
    for (int level = 1; level <= 6; ++level)
        AnswerRight();
    LoseToTime();
    EXPECT_EQ(Window().Level, 7);
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "1"}, {7, "1"}}));
    EXPECT_TRUE(ErrorBoxTexts().isEmpty());
}

TEST_F(ResultsWindows, WinNoticeCountsOnTheLastLine) {
    Win();
    EXPECT_TRUE(WinNotice().isVisible());
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{16, "1"}}));
}

TEST_F(ResultsWindows, NoticeStillOpenCountsNoFurtherGameOfItsKind) {
    AnswerWrong();
    NewGame();
    AnswerWrong();
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "1"}}));

    // The open loss notice does not stop a win from being counted, nor the open win notice a loss.
    NewGame();
    Win();
    NewGame();
    Win();
    NewGame();
    AnswerRight();
    AnswerWrong();
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "1"}, {16, "1"}}));

    LossNotice().close();
    NewGame();
    AnswerRight();
    AnswerWrong();
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "1"}, {2, "1"}, {16, "1"}}));
}

// The player leaves the box of a failed counting open until the countdown runs out: the lost game is
// still one game, with one box, and the next writing stores it once.
TEST_F(ResultsWindows, TimeOutWhileTheErrorBoxIsOpenCountsTheLostGameOnce) {
    core::FileCalls fullDisk;
    fullDisk.Write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    fullDisk.WriteAt = [](int, const void*, std::size_t, off_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    core::SetFileCalls(fullDisk);
    forms::SetErrorBoxRecorder([this](const QString& text) {
        ErrorBoxTexts().append(text);
        if (ErrorBoxTexts().size() == 1)
            LoseToTime();
    });
    AnswerWrong();
    testing_support::RecordErrorBoxes();
    core::SetFileCalls({});
    EXPECT_EQ(ErrorBoxTexts(), QStringList{"I/O error 28."});
    EXPECT_TRUE(LossNotice().isVisible());
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({}));

    LossNotice().close();
    NewGame();
    AnswerWrong();
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "2"}}));
}

TEST_F(ResultsWindows, MissingRecordIsReportedAndTheGameEndsAsUsual) {
    std::filesystem::remove("stat.txt");
    AnswerWrong();
    EXPECT_EQ(ErrorBoxTexts(), QStringList{"File not found."});
    EXPECT_TRUE(LossNotice().isVisible());
    EXPECT_TRUE(Program->CorrectAnswerNotice().isVisible());
    EXPECT_TRUE(Window().Finished);
    EXPECT_FALSE(std::filesystem::exists("stat.txt"));

    WriteFile("stat.txt", RecordWith({}));
    LossNotice().close();
    NewGame();
    AnswerWrong();
    EXPECT_EQ(ErrorBoxTexts().size(), 1);
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "1"}}));
}

// A record another program keeps locked is named in the error box after a short wait, and the game
// ends as usual, counted by the next writing.
TEST_F(ResultsWindows, RecordHeldByAnotherProgramIsReportedInUse) {
    const int holder = ::open("stat.txt", O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    core::FileCalls calls;
    calls.LockWait = std::chrono::milliseconds(0);
    core::SetFileCalls(calls);
    AnswerWrong();
    ::close(holder);
    core::SetFileCalls({});
    EXPECT_EQ(ErrorBoxTexts(), QStringList{"stat.txt is in use by another program."});
    EXPECT_TRUE(LossNotice().isVisible());
    EXPECT_TRUE(Window().Finished);

    LossNotice().close();
    NewGame();
    AnswerWrong();
    EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, "2"}}));
}

TEST_F(ResultsWindows, LineThatCannotBeRaisedIsReportedWithAFullStop) {
    const std::pair<std::string, QString> cases[] = {
        {"5 ", "'5 ' is not a valid integer value."},
        {"2147483647", "Integer overflow."},
    };
    for (const auto& [line, message] : cases) {
        Program.reset();
        ErrorBoxTexts().clear();
        WriteFile("stat.txt", RecordWith({{1, line}}));
        Start();
        AnswerWrong();
        EXPECT_EQ(ErrorBoxTexts(), QStringList{message});
        EXPECT_TRUE(LossNotice().isVisible());
        EXPECT_TRUE(Window().Finished);
        EXPECT_EQ(ReadFile("stat.txt"), RecordWith({{1, line}}));
    }
}

TEST_F(ResultsWindows, StatisticsShowTheTextsOfTheMomentTheyWereOpened) {
    WriteFile("stat.txt", RecordWith({{2, " 5"}, {3, "abc"}, {16, "12"}}));
    Window().StatisticsAction->trigger();
    EXPECT_TRUE(Statistics().isVisible());
    QStringList opened(16, "0");
    opened[1] = " 5";
    opened[2] = "abc";
    opened[15] = "12";
    EXPECT_EQ(StatisticsValues(), opened);
    EXPECT_EQ(Statistics().ValueLabel(3)->geometry().right() + 1, 80);

    AnswerWrong();
    Window().StatisticsAction->trigger();
    EXPECT_EQ(StatisticsValues(), opened);

    Statistics().close();
    Window().StatisticsAction->trigger();
    opened[0] = "1";
    EXPECT_EQ(StatisticsValues(), opened);
    EXPECT_TRUE(ErrorBoxTexts().isEmpty());
}

TEST_F(ResultsWindows, StatisticsWithoutARecordKeepTheirPlaceholders) {
    std::filesystem::remove("stat.txt");
    Window().StatisticsAction->trigger();
    EXPECT_EQ(ErrorBoxTexts(), QStringList{"File not found."});
    EXPECT_TRUE(Statistics().isVisible());
    EXPECT_EQ(StatisticsValues(), QStringList(16, "Label1"));
}

} // namespace
