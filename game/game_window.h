#pragma once

#include "countdown.h"
#include "forms/label.h"
#include "quiz/quiz_main_window.h"
#include "results_record.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>

namespace game {

class GameProgram;
class ResultNotice;

// The game's main window: one game of fifteen questions at a time, the countdown, the hints, the menu.
class GameWindow : public quiz::QuizMainWindow {
    Q_OBJECT
public:
    GameWindow(std::unique_ptr<core::RandomSource> random, GameProgram& program);

    // No game is running, lost, won or never begun for want of a base: answers, hints and ticks do
    // nothing until a new game.
    bool Finished = false;
    // The results record, read from stat.txt when first needed and kept for the whole run.
    ResultsRecord ResultCounts;

    QFrame* HintFrame = nullptr;
    std::unique_ptr<game::Countdown> Countdown;
    forms::Label* LevelMarker = nullptr;
    forms::Label* HintRuleLabel = nullptr;
    QPushButton* FirstSeventyFiveButton = nullptr;
    QPushButton* SecondSeventyFiveButton = nullptr;
    QPushButton* HundredPercentButton = nullptr;
    QPushButton* FiftyFiftyButton = nullptr;
    QAction* NewGameAction = nullptr;
    QAction* StatisticsAction = nullptr;

    void StartFirstGame();
    void AcceptAnswer();
    void UseFirstSeventyFive() { UseSeventyFive(*FirstSeventyFiveButton); }
    void UseSecondSeventyFive() { UseSeventyFive(*SecondSeventyFiveButton); }
    void UseHundredPercent();
    void UseFiftyFifty();
    void NewGame();
    void ShowStatistics();
    void ShowQuestion();
    void CountdownTick();

private:
    void AnswerClicked(int slot) override;
    QString AnswerDescription(int slot) const override;
    void UseSeventyFive(QPushButton& hint);
    void EndGame(ResultNotice& notice);
    void DrawNewGame();
    void CreateHintRow();
    void CreateMenu();
    void ConnectHandlers();

    GameProgram& Program;
    // A base has been read and drawn from at least once in this run.
    bool HasDrawn = false;
};

} // namespace game
