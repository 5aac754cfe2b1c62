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
class TrainerWindow : public quiz::QuizMainWindow {
    Q_OBJECT
public:
    TrainerWindow(std::unique_ptr<core::RandomSource> random, TrainerProgram& program);

    // "+ " while the question on the screen has had no wrong try, "- " from its first wrong try on.
    std::string Mark;

    forms::Label* FirstTryHeading = nullptr;
    // Questions answered right at the first try.
    forms::Label* FirstTryCounter = nullptr;
    forms::Label* RetryHeading = nullptr;
    // Questions answered right after a wrong try.
    forms::Label* RetryCounter = nullptr;
    trainer::LogBox* LogBox = nullptr;

    void StartPractice();
    void AcceptAnswer();
    void RestartCycle();
    void ShowQuestion() { ShowQuestionDisplay(); }

private:
    void AnswerClicked(int slot) override;
    void CreateCounters();

    TrainerProgram& Program;
};

} // namespace trainer
