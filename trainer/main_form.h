#pragma once

#include "forms/label.h"
#include "log_box.h"
#include "quiz/quiz_main_window.h"

#include <string>

namespace trainer {

struct TrainerProgram;

// The trainer's main window: the fifteen questions drawn at start-up, asked from level 1 up again and
// again; a question stays open until it is answered right, and each one answered goes into the log and
// onto one of the two counters.
class TForm1 : public quiz::QuizMainWindow {
    Q_OBJECT
public:
    TForm1(std::unique_ptr<core::RandomSource> random, TrainerProgram& program);

    // "+ " while the question on the screen has had no wrong try, "- " from its first wrong try on.
    std::string Mark;

    forms::Label* Label2 = nullptr;
    // Questions answered right at the first try.
    forms::Label* Label3 = nullptr;
    forms::Label* Label4 = nullptr;
    // Questions answered right after a wrong try.
    forms::Label* Label5 = nullptr;
    LogBox* Memo1 = nullptr;

    void FormCreate();
    void AcceptAnswer();
    void RestartCycle();
    void ShowQuestion() { ShowQuestionDisplay(); }

private:
    void AnswerClick(int slot) override;
    void CreateCounters();

    TrainerProgram& Program;
};

} // namespace trainer
