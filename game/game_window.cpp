#include "game_window.h"

#include "forms/announcer.h"
#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/guard.h"
#include "forms/screen_reader.h"
#include "forms/texts.h"
#include "game_program.h"
#include "hint_notice.h"
#include "hint_slots.h"
#include "loss_notice.h"
#include "quiz/correct_answer_notice.h"
#include "statistics_window.h"
#include "win_notice.h"

#include <QMenuBar>

namespace game {

namespace {
constexpr int WonLevel = 16;
constexpr int ClientHeight = 466;
// How often a 75% hint names the correct answer.
constexpr double ChanceOfNamingTheCorrectAnswer = 0.75;
// The seconds left at which a screen reader warns the player, once a question.
const QString WarningSeconds = QStringLiteral("10");

// A used hint cannot be pressed again until the next game; a screen reader says which state it is in.
void SetHintUsed(QPushButton& hint, bool used) {
    hint.setEnabled(!used);
    hint.setAccessibleDescription(used ? QStringLiteral("использована") : QStringLiteral("не использована"));
}
} // namespace

GameWindow::GameWindow(std::unique_ptr<core::RandomSource> random, GameProgram& program)
    : QuizMainWindow(std::move(random)), Program(program) {
    setObjectName(QStringLiteral("GameWindow"));
    setWindowTitle(forms::ApplicationTitle);
    // First, so that the photograph is decoded while the rest of the window is built.
    CreatePicture(QStringLiteral(":/pictures/game-background.jpg"), QSize(ClientWidth, ClientHeight));
    CreateMenu();
    move(196, 112);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());

    HintFrame = new QFrame(Client);
    HintFrame->setObjectName(QStringLiteral("HintFrame"));
    HintFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    HintFrame->setGeometry(160, 16, 329, 57);
    CreateRungsOfLevels1To14();
    CreateQuestionLabel();
    Countdown = std::make_unique<game::Countdown>(Client, this);
    CreateRungOfLevel15();
    LevelMarker = new forms::Label(Client, "LevelMarker", 603, 256, 6, QStringLiteral("*"),
                                   {forms::SansSerif(11, true), forms::clLime});
    HintRuleLabel = new forms::Label(Client, "HintRuleLabel", 184, 24, 279,
                                     QStringLiteral("можно использовать одну подсказку  только один раз"),
                                     {forms::SansSerif(11), forms::clMaroon});
    CreateHeadings();
    CreateAnswerButtons();
    CreateHintRow();
    ConnectHandlers();

    connect(Countdown->Timer, &QTimer::timeout, this,
            [this] { forms::Guarded([this] { CountdownTick(); }); });
    Countdown->Timer->start();
}

void GameWindow::CreateHintRow() {
    const auto create = [this](const char* name, int left, const QString& caption,
                               const QString& spokenName) {
        auto* button = new QPushButton(caption, Client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 40, 75, 25);
        button->setAccessibleName(spokenName);
        SetHintUsed(*button, false);
        return button;
    };
    SecondSeventyFiveButton =
        create("SecondSeventyFiveButton", 328, QStringLiteral("75%"), QStringLiteral("Вторая подсказка 75%"));
    HundredPercentButton =
        create("HundredPercentButton", 408, QStringLiteral("100%"), QStringLiteral("Подсказка 100%"));
    FiftyFiftyButton =
        create("FiftyFiftyButton", 168, QStringLiteral("50/50"), QStringLiteral("Подсказка 50/50"));
    FirstSeventyFiveButton =
        create("FirstSeventyFiveButton", 248, QStringLiteral("75%"), QStringLiteral("Первая подсказка 75%"));
    setTabOrder(AnswerButton(2), SecondSeventyFiveButton);
    setTabOrder(SecondSeventyFiveButton, HundredPercentButton);
    setTabOrder(HundredPercentButton, FiftyFiftyButton);
    setTabOrder(FiftyFiftyButton, FirstSeventyFiveButton);
}

void GameWindow::CreateMenu() {
    NewGameAction = menuBar()->addAction(QStringLiteral("Новая игра"));
    NewGameAction->setObjectName(QStringLiteral("NewGameAction"));
    StatisticsAction = menuBar()->addAction(QStringLiteral("?"));
    StatisticsAction->setObjectName(QStringLiteral("StatisticsAction"));
    forms::SetSpokenName(*StatisticsAction, QStringLiteral("Статистика"));
}

void GameWindow::ConnectHandlers() {
    forms::ConnectGuarded(FirstSeventyFiveButton, &QPushButton::clicked, this,
                          [this] { UseFirstSeventyFive(); });
    forms::ConnectGuarded(SecondSeventyFiveButton, &QPushButton::clicked, this,
                          [this] { UseSecondSeventyFive(); });
    forms::ConnectGuarded(HundredPercentButton, &QPushButton::clicked, this, [this] { UseHundredPercent(); });
    forms::ConnectGuarded(FiftyFiftyButton, &QPushButton::clicked, this, [this] { UseFiftyFifty(); });
    forms::ConnectGuarded(NewGameAction, &QAction::triggered, this, [this] { NewGame(); });
    forms::ConnectGuarded(StatisticsAction, &QAction::triggered, this, [this] { ShowStatistics(); });
}

void GameWindow::StartFirstGame() {
    Random().Randomize();
    Level = 1;
    DrawNewGame();
}

// Until a base has been read there is no question to play: a draw that fails then leaves no game
// running, so that the clock cannot end, nor the placeholder answers win, a game nobody saw. Once a
// base was read, a failed draw leaves the last question on the screen to play on.
void GameWindow::DrawNewGame() {
    Finished = !HasDrawn;
    LoadQuestions();
    HasDrawn = true;
    Finished = false;
    ShowQuestion();
}

void GameWindow::AnswerClicked(int slot) {
    if (Finished)
        return;
    EnableAnswerButtons();
    if (IsRightAnswer(slot)) {
        AcceptAnswer();
        return;
    }
    EndGame(Program.LossNotice());
    forms::ShowForm(Program.CorrectAnswerNotice());
}

void GameWindow::AcceptAnswer() {
    if (Finished)
        return;
    MarkRung(Level);
    ++Level;
    if (Level == WonLevel) {
        EndGame(Program.WinNotice());
        return;
    }
    ShowQuestion();
}

// The game is over before its notice shows: an error box that waits inside the showing lets the
// countdown tick, and a tick of a finished game does nothing.
void GameWindow::EndGame(ResultNotice& notice) {
    Finished = true;
    notice.ShowGameEnd(Level);
}

void GameWindow::UseFiftyFifty() {
    if (Finished)
        return;
    SetHintUsed(*FiftyFiftyButton, true);
    const HintSlots kept = PickHintSlots(Answers, CorrectAnswer, Random());
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot != kept.CorrectSlot && slot != kept.WrongSlot)
            AnswerButton(slot)->setEnabled(false);
    }
}

void GameWindow::UseSeventyFive(QPushButton& hint) {
    if (Finished)
        return;
    EnableAnswerButtons();
    SetHintUsed(hint, true);
    const HintSlots picked = PickHintSlots(Answers, CorrectAnswer, Random());
    const int named =
        Random().NextDouble() < ChanceOfNamingTheCorrectAnswer ? picked.CorrectSlot : picked.WrongSlot;
    Program.HintNotice().NamedAnswerLabel->SetText(
        forms::FromBase(Answers[static_cast<std::size_t>(named - 1)]));
    forms::ShowForm(Program.HintNotice());
}

void GameWindow::UseHundredPercent() {
    if (Finished)
        return;
    EnableAnswerButtons();
    SetHintUsed(*HundredPercentButton, true);
    MarkRung(Level);
    ++Level;
    // The next question is not loaded yet, so the notice names the answer of the one just passed.
    forms::ShowForm(Program.CorrectAnswerNotice());
    if (Level == WonLevel) {
        EndGame(Program.WinNotice());
        return;
    }
    ShowQuestion();
}

void GameWindow::NewGame() {
    Finished = false;
    EnableAnswerButtons();
    ResetLadder();
    for (QPushButton* hint :
         {FirstSeventyFiveButton, SecondSeventyFiveButton, HundredPercentButton, FiftyFiftyButton})
        SetHintUsed(*hint, false);
    Level = 1;
    DrawNewGame();
}

void GameWindow::ShowStatistics() {
    forms::ShowForm(Program.StatisticsWindow());
}

void GameWindow::ShowQuestion() {
    if (Finished)
        return;
    ShowQuestionDisplay();
    Countdown->Restart();
    const int rowHeight = Rung(2)->y() - Rung(1)->y();
    LevelMarker->move(LevelMarker->x(), Rung(1)->y() + rowHeight * (Level - 1));
    LevelMarker->setAccessibleName(QStringLiteral("Текущий уровень: %1").arg(Level));
}

void GameWindow::CountdownTick() {
    if (Finished)
        return;
    if (!Countdown->TakeOneSecond()) {
        EndGame(Program.LossNotice());
        return;
    }
    if (Countdown->SecondsLeftLabel->text() == WarningSeconds)
        forms::Announcer::Of(*this).Announce("clock", Countdown->SecondsLeftLabel->SpokenText());
}

// The seconds left are heard on the answers themselves, whenever the player asks, without a word at
// every tick.
QString GameWindow::AnswerDescription(int slot) const {
    return QuizMainWindow::AnswerDescription(slot) + QStringLiteral(". ") +
           Countdown->SecondsLeftLabel->SpokenText();
}

} // namespace game
