#pragma once

#include "forms/label.h"
#include "quiz/quiz_main_window.h"
#include "results_record.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

namespace game {

struct GameProgram;

// The game's main window: one game of fifteen questions at a time, the countdown, the hints, the menu.
class TForm1 : public quiz::QuizMainWindow {
    Q_OBJECT
public:
    TForm1(std::unique_ptr<core::RandomSource> random, GameProgram& program);

    // The game is over, lost or won: answers, hints and ticks do nothing until a new game.
    bool Finished = false;
    // The results record, read from stat.txt when first needed and kept for the whole run.
    ResultCountTexts ResultCounts;

    QFrame* Bevel4 = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Label* Label3 = nullptr;
    forms::Label* Label4 = nullptr;
    forms::Label* Label5 = nullptr;
    forms::Label* Label6 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N3 = nullptr;

    void FormCreate();
    void AcceptAnswer();
    void Button5Click() { SeventyFivePercentClick(*Button5); }
    void Button6Click() { SeventyFivePercentClick(*Button6); }
    void Button7Click();
    void Button8Click();
    void N1Click();
    void N3Click();
    void ShowQuestion();
    void Timer1Timer();

private:
    void AnswerClick(int slot) override;
    void SeventyFivePercentClick(QPushButton& hint);
    void CreateCountdownLabels();
    void CreateHintRow();
    void CreateMenu();
    void ConnectHandlers();

    GameProgram& Program;
};

} // namespace game
