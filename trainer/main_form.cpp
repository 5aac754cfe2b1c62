#include "main_form.h"

#include "core/integer_text.h"
#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/guard.h"
#include "forms/texts.h"
#include "log_line.h"
#include "quiz/correct_answer_form.h"
#include "trainer_program.h"

namespace trainer {

namespace {

const std::string FirstTry = "+ ";
const std::string AfterWrongTry = "- ";
constexpr int PastLastLevel = core::LevelCount + 1;

// A counter is its label's text: read it, add one, write it back.
void CountOneMore(forms::Label& counter) {
    const std::int32_t count = core::StrToInt(counter.text().toStdString());
    counter.SetText(QString::fromStdString(core::IntToStr(count + 1)));
}

} // namespace

TForm1::TForm1(std::unique_ptr<core::RandomSource> random, TrainerProgram& program)
    : QuizMainWindow(std::move(random)), Program(program) {
    setWindowTitle(QStringLiteral("Лумерка (тренажер)"));
    forms::PlaceWindow(*this, 196, 112, 674, 504);

    CreatePicture(QStringLiteral(":/pictures/trainer-background.jpg"));
    CreateRungsOfLevels1To14();
    CreateQuestionLabel();
    CreateRungOfLevel15();
    CreateHeadings();
    CreateCounters();
    CreateAnswerButtons();
    Memo1 = new LogBox(Client, "Memo1", 8, 8, 521, 265);
    setTabOrder(Button2, Memo1);
}

void TForm1::CreateCounters() {
    const QFont windowFont = forms::SansSerif(11);
    const auto right = forms::Label::KeptEdge::Right;
    Label2 = new forms::Label(Client, "Label2", 556, 96, 31, QStringLiteral("Верно"),
                              {windowFont, forms::clBlack});
    Label3 = new forms::Label(Client, "Label3", 582, 112, 6, QStringLiteral("0"),
                              {windowFont, forms::clGreen, right});
    Label4 = new forms::Label(Client, "Label4", 541, 128, 47, QStringLiteral("Не верно"),
                              {windowFont, forms::clBlack, right});
    Label5 = new forms::Label(Client, "Label5", 582, 144, 6, QStringLiteral("0"),
                              {windowFont, forms::clMaroon, right});
}

void TForm1::FormCreate() {
    Random().Randomize();
    Level = 1;
    LoadQuestions();
    ShowQuestion();
    Mark = FirstTry;
}

void TForm1::AnswerClick(int slot) {
    EnableAnswerButtons();
    if (IsRightAnswer(slot)) {
        AcceptAnswer();
        // Only now: the log line and the counter have seen the mark the question earned.
        Mark = FirstTry;
        return;
    }
    forms::ShowForm(*Program.Form7);
    Mark = AfterWrongTry;
}

void TForm1::AcceptAnswer() {
    MarkRung(Level);
    Memo1->AppendLine(forms::FromBase(LogLine(Mark, QuestionSet[Level].Question, CorrectAnswer)));
    CountOneMore(Mark == FirstTry ? *Label3 : *Label5);
    ++Level;
    if (Level == PastLastLevel)
        RestartCycle();
    else
        ShowQuestion();
}

void TForm1::RestartCycle() {
    EnableAnswerButtons();
    ResetLadder();
    Level = 1;
    ShowQuestion();
}

} // namespace trainer
