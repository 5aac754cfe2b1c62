#pragma once

#include "core/answer_order.h"
#include "core/question_base.h"
#include "core/random_source.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture.h"
#include "forms/wrapped_text.h"

#include <QMainWindow>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace quiz {

// What the main windows of both programs share: the drawn questions, the shown question with its
// answers, the answer buttons and the level ladder. Each program's window builds its controls in its
// own order with the Create steps below and adds its own flow.
class QuizMainWindow : public QMainWindow, public forms::Form {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 666;
    // The question's box and the answer buttons, the same in both programs; the base checker measures
    // texts against them.
    static constexpr int QuestionWidth = 625;
    static constexpr int QuestionHeight = 62;
    static constexpr int AnswerButtonWidth = 297;
    static constexpr int AnswerButtonHeight = 49;
    // The question's lines stand at the designed line height of its font, so that three whole lines
    // fit in its box and a fourth is cut.
    static int QuestionLinePitch(const QFont& font);
    // The faces of the question and of the answer buttons, for whatever shows a text as they do.
    static QFont QuestionFont();
    static QFont AnswerButtonFont();

    explicit QuizMainWindow(std::unique_ptr<core::RandomSource> random);

    core::QuestionSet QuestionSet;
    std::int32_t RecordCount = 0;
    core::AnswerSlots Answers;
    std::string CorrectAnswer;
    std::int32_t Level = 0;

    QWidget* Client = nullptr;
    forms::StretchedPicture* Background = nullptr;
    forms::WrappedText* QuestionLabel = nullptr;
    forms::Label* QuestionHeading = nullptr;
    forms::Label* LadderHeading = nullptr;

    // The rung of a level 1 ... 15; nothing for any other level.
    forms::Label* Rung(int level) const;
    // The button of answer slot 1 ... 4.
    QPushButton* AnswerButton(int slot) const;
    core::RandomSource& Random() const { return *RandomGenerator; }

    // Reads base.txt afresh and draws the fifteen questions.
    void LoadQuestions();
    // The display steps: the question of Level, its answers in a new random order, CorrectAnswer.
    void ShowQuestionDisplay();
    bool IsRightAnswer(int slot) const;
    void EnableAnswerButtons();
    void MarkRung(int level);
    // All rungs back to sky blue, then the window repainted before returning.
    void ResetLadder();
    // Has a screen reader say the question on the screen, then the focused answer.
    void AnnounceQuestion();
    // Coming back from a notice, the player hears the question again.
    void Activated() override;

protected:
    // The first of the client area's controls, so that it lies under all the others; `clientSize` is the
    // area's size when the window opens.
    void CreatePicture(const QString& jpegResource, QSize clientSize);
    void CreateRungsOfLevels1To14();
    void CreateRungOfLevel15();
    void CreateQuestionLabel();
    void CreateHeadings();
    // Slots 1, 3, 4, 2: clockwise from the top left, which is also the tab order; a click on the button
    // of slot i answers slot i.
    void CreateAnswerButtons();
    virtual void AnswerClicked(int slot) = 0;
    // What a screen reader adds to an answer button's caption.
    virtual QString AnswerDescription(int slot) const;
    bool focusNextPrevChild(bool next) override;

private:
    std::unique_ptr<core::RandomSource> RandomGenerator;
    std::array<forms::Label*, core::LevelCount> Rungs{};
    std::array<QPushButton*, 4> AnswerButtons{};
};

} // namespace quiz
