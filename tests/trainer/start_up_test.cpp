#include "trainer_fixture.h"

#include "forms/colors.h"

#include <filesystem>
#include <functional>

namespace testing_support {
namespace {

using StartUp = TrainerTest;

QStringList Captions(trainer::TrainerWindow& form) {
    return {form.AnswerButton(1)->text(), form.AnswerButton(2)->text(), form.AnswerButton(3)->text(),
            form.AnswerButton(4)->text()};
}

// Start-up shows the main window with the level-1 question, its answers on the four buttons, an empty log,
// both counters at "0" and the ladder unmarked; the notice exists and stays hidden.
TEST_F(StartUp, ShowsTheFirstQuestionWithAnEmptyLog) {
    Start();

    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(CorrectAnswerNotice().isVisible());
    EXPECT_EQ(Window().Level, 1);
    EXPECT_EQ(Window().Mark, "+ ");
    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
    QStringList captions = Captions(Window());
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"A1", "W1 Q1", "W2 Q1", "W3 Q1"}));
    EXPECT_EQ(LogText(), "");
    EXPECT_EQ(Window().FirstTryCounter->text(), "0");
    EXPECT_EQ(Window().RetryCounter->text(), "0");
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(Window().Rung(level)->FontColor(), forms::clSkyBlue) << level;
    EXPECT_TRUE(ErrorBoxTexts().isEmpty());
}

// main.cpp starts without a source: the trainer's own generator, seeded from the clock, draws the questions.
TEST_F(StartUp, DrawsFromItsOwnGeneratorWhenGivenNone) {
    Program = trainer::StartUp();

    EXPECT_EQ(Window().QuestionLabel->text(), "Q1");
    EXPECT_EQ(Window().CorrectAnswer, "A1");
    EXPECT_TRUE(ErrorBoxTexts().isEmpty());
}

// A base that cannot be read is reported in the error box with the system's message, and the window still
// opens with the placeholder texts of its layout and no mark set.
TEST_F(StartUp, UnreadableBaseIsReportedAndLeavesThePlaceholders) {
    struct Case {
        const char* Name;
        std::function<void()> Prepare;
        QString Message;
    };
    const Case cases[] = {
        {"missing", [] { std::filesystem::remove("base.txt"); }, "File not found."},
        {"a folder",
         [] {
             std::filesystem::remove("base.txt");
             std::filesystem::create_directory("base.txt");
         },
         "File access denied."},
        {"no level 7",
         [] {
             std::string base;
             for (int level = 1; level <= 15; ++level)
                 if (level != 7)
                     base += RecordText("Q", "A", std::to_string(level));
             WriteFile("base.txt", base);
         },
         "No question of level 7 in base.txt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Program.reset();
        std::filesystem::remove_all("base.txt");
        WriteFile("base.txt", BaseWithOneRecordPerLevel());
        ErrorBoxTexts().clear();
        c.Prepare();
        Start();

        EXPECT_EQ(ErrorBoxTexts(), QStringList{c.Message});
        EXPECT_TRUE(Window().isVisible());
        EXPECT_FALSE(CorrectAnswerNotice().isVisible());
        EXPECT_EQ(Window().QuestionLabel->text(), "Label29");
        EXPECT_EQ(Captions(Window()), (QStringList{"1", "2", "3", "4"}));
        EXPECT_EQ(Window().Level, 1);
        EXPECT_EQ(Window().Mark, "");
        EXPECT_EQ(Window().CorrectAnswer, "");
        EXPECT_EQ(LogText(), "");
    }
}

// Without a drawn question the answer steps run on empty texts: every answer is right, the empty mark
// counts as a wrong try, and nothing fails.
TEST_F(StartUp, AnswersAfterAFailedStartUpRunOnEmptyTexts) {
    std::filesystem::remove("base.txt");
    Start();
    ASSERT_EQ(ErrorBoxTexts(), QStringList{"File not found."});

    ClickAnswer(3);
    EXPECT_EQ(LogLines(), QStringList{"   "});
    EXPECT_EQ(Window().FirstTryCounter->text(), "0");
    EXPECT_EQ(Window().RetryCounter->text(), "1");
    EXPECT_EQ(Window().Level, 2);
    EXPECT_EQ(Window().Mark, "+ ");
    EXPECT_EQ(Window().QuestionLabel->text(), "");

    ClickAnswer(1);
    EXPECT_EQ(LogLines(), (QStringList{"   ", "+    "}));
    EXPECT_EQ(Window().FirstTryCounter->text(), "1");
    EXPECT_FALSE(CorrectAnswerNotice().isVisible());
    EXPECT_EQ(ErrorBoxTexts().size(), 1);
}

} // namespace
} // namespace testing_support
