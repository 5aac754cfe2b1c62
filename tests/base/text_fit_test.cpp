#include "text_fit.h"

#include "core/random_source.h"
#include "forms/label.h"
#include "forms/texts.h"
#include "hint_notice.h"
#include "quiz/correct_answer_notice.h"
#include "quiz/quiz_main_window.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The question label and the answer buttons exactly as both programs' main windows make them.
class MainWindowControls : public quiz::QuizMainWindow {
public:
    MainWindowControls() : QuizMainWindow(std::make_unique<core::MersenneRandomSource>()) {
        CreateQuestionLabel();
        CreateAnswerButtons();
    }

private:
    void AnswerClicked(int) override {}
};

// Texts one step longer each, from a few characters to far past every window.
std::vector<std::string> GrowingTexts(const std::string& step, int steps) {
    std::vector<std::string> texts;
    std::string text;
    for (int i = 0; i < steps; ++i) {
        text += step;
        texts.push_back(text);
    }
    return texts;
}

// Windows-1251 "слово " and "Ж".
const std::string Word = "\xF1\xEB\xEE\xE2\xEE ";
const std::string WideLetter = "\xC6";

// The lines of pitch-high bands of the shown label that hold any of the question's aqua ink, counted
// from the top; the fourth band is the one the box's bottom edge cuts.
int InkedBands(const QImage& shown, int pitch) {
    int bands = 0;
    for (int top = 0; top < shown.height(); top += pitch) {
        bool inked = false;
        for (int y = top; y < std::min(top + pitch, shown.height()) && !inked; ++y)
            for (int x = 0; x < shown.width() && !inked; ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                inked = pixel.red() < 160 && pixel.blue() > 150;
            }
        bands += inked;
    }
    return bands;
}

// The checker counts the lines the real question label draws: three whole lines fit in its box, and
// of a longer question the top of the fourth line shows at the box's bottom edge and nothing more.
TEST(TextFitTest, QuestionLinesAreTheLinesOfTheRealQuestionLabel) {
    const basecheck::TextFit fit;
    MainWindowControls window;
    const int pitch = window.QuestionLabel->LinePitch();
    ASSERT_EQ(pitch, 16);
    int fitting = 0;
    int cut = 0;
    for (const std::string& question : GrowingTexts(Word, 70)) {
        window.QuestionLabel->setText(forms::FromBase(question));
        const basecheck::QuestionRoom room = fit.QuestionOnLabel(question);
        const int shownBands = InkedBands(window.QuestionLabel->grab().toImage(), pitch);
        EXPECT_EQ(shownBands, std::min(room.Lines.Used, 4)) << question.size();
        EXPECT_EQ(room.Fits(), room.Lines.Used <= 3) << question.size();
        fitting += room.Fits();
        cut += room.Lines.Used == 4;
    }
    EXPECT_GT(fitting, 0);
    EXPECT_GT(cut, 0);
    EXPECT_LT(fitting, 70);
}

// A word with no break in it runs past the label's right edge however few lines it takes.
TEST(TextFitTest, AWordWiderThanTheQuestionLabelDoesNotFit) {
    const basecheck::TextFit fit;
    std::string word;
    for (int i = 0; i < 60; ++i)
        word += WideLetter;
    const basecheck::QuestionRoom room = fit.QuestionOnLabel(word + " " + word);
    EXPECT_TRUE(room.Lines.Fits());
    EXPECT_FALSE(room.Width.Fits());
    EXPECT_FALSE(room.Fits());
}

// The button's size hint is its caption plus the style's frame and margins: a caption fits while that
// sum stays within the button. "&" is doubled in a caption, so it must count once.
TEST(TextFitTest, AnswerFitsExactlyWhileTheRealButtonNeedsNoMoreThanItsWidth) {
    const basecheck::TextFit fit;
    MainWindowControls window;
    for (const std::string& step : {WideLetter, std::string("&"), std::string("i")}) {
        int fitting = 0;
        const std::vector<std::string> answers = GrowingTexts(step, 120);
        for (const std::string& answer : answers) {
            window.AnswerButton(1)->setText(forms::ButtonCaption(answer));
            const bool buttonFits =
                window.AnswerButton(1)->sizeHint().width() <= window.AnswerButton(1)->width();
            EXPECT_EQ(fit.AnswerOnButton(answer).Fits(), buttonFits) << step << " x " << answer.size();
            fitting += buttonFits;
        }
        EXPECT_GT(fitting, 0) << step;
        EXPECT_LT(fitting, 120) << step;
    }
}

TEST(TextFitTest, CorrectAnswerFitsExactlyWhileTheRealNoticeShowsItWhole) {
    const basecheck::TextFit fit;
    std::string correctAnswer;
    quiz::CorrectAnswerNotice notice(correctAnswer);
    int fitting = 0;
    for (const std::string& answer : GrowingTexts(WideLetter, 60)) {
        correctAnswer = answer;
        notice.Activated();
        const bool shownWhole = notice.AnswerLabel->geometry().right() < notice.width();
        EXPECT_EQ(fit.CorrectAnswerOnNotice(answer).Fits(), shownWhole) << answer.size();
        fitting += shownWhole;
    }
    EXPECT_GT(fitting, 0);
    EXPECT_LT(fitting, 60);
}

// The real 75% notice, whose named answer is cut at the window's right edge.
TEST(TextFitTest, AnswerFitsExactlyWhileTheHintNoticeShowsItWhole) {
    const basecheck::TextFit fit;
    game::HintNotice notice;
    forms::Label& label = *notice.NamedAnswerLabel;
    int fitting = 0;
    for (const std::string& answer : GrowingTexts(WideLetter, 60)) {
        label.SetText(forms::FromBase(answer));
        const bool shownWhole = label.geometry().right() < notice.width();
        EXPECT_EQ(fit.AnswerOnHintNotice(answer).Fits(), shownWhole) << answer.size();
        fitting += shownWhole;
    }
    EXPECT_GT(fitting, 0);
    EXPECT_LT(fitting, 60);
}

} // namespace
