#include "trainer_window.h"

#include "core/integer_text.h"
#include "forms/announcer.h"
#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/guard.h"
#include "forms/texts.h"
#include "log_line.h"
#include "quiz/correct_answer_notice.h"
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

TrainerWindow::TrainerWindow(std::unique_ptr<core::RandomSource> random, TrainerProgram& program)
    : QuizMainWindow(std::move(random)), Program(program) {
    setObjectName(QStringLiteral("TrainerWindow"));
    setWindowTitle(QStringLiteral("Лумерка (тренажер)"));
    constexpr int outerWidth = 674;
    constexpr int outerHeight = 504;
    forms::PlaceWindow(*this, 196, 112, outerWidth, outerHeight);

    CreatePicture(QStringLiteral(":/pictures/trainer-background.jpg"),
                  QSize(outerWidth - forms::FrameWidth, outerHeight - forms::FrameHeight));
    CreateRungsOfLevels1To14();
    CreateQuestionLabel();
    CreateRungOfLevel15();
    CreateHeadings();
    CreateCounters();
    CreateAnswerButtons();
    LogBox = new trainer::LogBox(Client, "LogBox", 8, 8, 521, 265);
    LogBox->setAccessibleName(QStringLiteral("Журнал ответов"));
    setTabOrder(AnswerButton(2), LogBox);
}

void TrainerWindow::CreateCounters() {
    const QFont windowFont = forms::SansSerif(11);
    const auto right = forms::Label::KeptEdge::Right;
    FirstTryHeading = new forms::Label(Client, "FirstTryHeading", 556, 96, 31, QStringLiteral("Верно"),
                                       {windowFont, forms::clBlack});
    FirstTryCounter = new forms::Label(Client, "FirstTryCounter", 582, 112, 6, QStringLiteral("0"),
                                       {windowFont, forms::clGreen, right});
    RetryHeading = new forms::Label(Client, "RetryHeading", 541, 128, 47, QStringLiteral("Не верно"),
                                    {windowFont, forms::clBlack, right});
    RetryCounter = new forms::Label(Client, "RetryCounter", 582, 144, 6, QStringLiteral("0"),
                                    {windowFont, forms::clMaroon, right});
    // Each counter is read with what it counts; the headings above them then add nothing.
    FirstTryCounter->SetSpokenForm(QStringLiteral("Верно с первой попытки: %1"));
    RetryCounter->SetSpokenForm(QStringLiteral("Верно после ошибки: %1"));
    FirstTryHeading->SetSilent();
    RetryHeading->SetSilent();
}

void TrainerWindow::StartPractice() {
    Random().Randomize();
    Level = 1;
    LoadQuestions();
    ShowQuestion();
    Mark = FirstTry;
}

void TrainerWindow::AnswerClicked(int slot) {
    EnableAnswerButtons();
    if (IsRightAnswer(slot)) {
        AcceptAnswer();
        // Only now: the log line and the counter have seen the mark the question earned.
        Mark = FirstTry;
        return;
    }
    forms::ShowForm(*Program.CorrectAnswerNotice);
    Mark = AfterWrongTry;
}

void TrainerWindow::AcceptAnswer() {
    MarkRung(Level);
    const QString line = forms::FromBase(LogLine(Mark, QuestionSet[Level].Question, CorrectAnswer));
    LogBox->AppendLine(line);
    forms::Label& counter = Mark == FirstTry ? *FirstTryCounter : *RetryCounter;
    CountOneMore(counter);
    // Said before the next question, which the announcer adds after them.
    forms::Announcer& announcer = forms::Announcer::Of(*this);
    announcer.Announce("log", line);
    announcer.Announce("counter", counter.SpokenText());
    ++Level;
    if (Level == PastLastLevel)
        RestartCycle();
    else
        ShowQuestion();
}

void TrainerWindow::RestartCycle() {
    EnableAnswerButtons();
    ResetLadder();
    Level = 1;
    ShowQuestion();
}

} // namespace trainer
