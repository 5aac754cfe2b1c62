/*
 * Draws one record with the fonts, sizes and places of the game's window, taken from
 * QuizMainWindow. The constructor builds the question box and four buttons once, as children of
 * the widget; ShowRecord then only replaces their texts, and a null record empties them.
 */
#include "record_preview.h"

#include "forms/colors.h"
#include "forms/texts.h"
#include "forms/wrapped_text.h"
#include "quiz/quiz_main_window.h"

#include <QPushButton>

namespace editor {

namespace {

using quiz::QuizMainWindow;

// The game's places, from the top of its question box less a margin.
constexpr int Left = 32;
constexpr int QuestionTop = 8;
// The tops build on one another: 8 + 61 = 69 for the first row of buttons and 69 + 56 = 125 for
// the second, so moving QuestionTop moves them all.
constexpr int FirstRowTop = QuestionTop + 61;
constexpr int SecondRowTop = FirstRowTop + 56;
constexpr int RightColumnLeft = 336;

} // namespace

RecordPreview::RecordPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RecordPreview"));
    setAccessibleName(QStringLiteral("Запись, как её покажет игра"));
    // The height ends 8 pixels below the second row of buttons, the same margin as above the
    // question.
    setFixedSize(QuizMainWindow::ClientWidth, SecondRowTop + QuizMainWindow::AnswerButtonHeight + 8);
    // The game's question stands on its dark photograph; a black ground keeps the aqua text as legible.
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, forms::clBlack);
    setPalette(ground);
    const QFont font = QuizMainWindow::QuestionFont();
    QuestionBox = new forms::WrappedText(this, "PreviewQuestion", QString(), font,
                                         QuizMainWindow::QuestionLinePitch(font));
    QPalette aqua = QuestionBox->palette();
    aqua.setColor(QPalette::WindowText, forms::clAqua);
    QuestionBox->setPalette(aqua);
    QuestionBox->setGeometry(Left, QuestionTop, QuizMainWindow::QuestionWidth,
                             QuizMainWindow::QuestionHeight);
    struct Place {
        int Left;
        int Top;
    };
    // Slots run down the left column and then down the right one, so the second answer stands
    // under the first, not beside it.
    const std::array<Place, 4> places = {{{Left, FirstRowTop},
                                          {Left, SecondRowTop},
                                          {RightColumnLeft, FirstRowTop},
                                          {RightColumnLeft, SecondRowTop}}};
    for (std::size_t slot = 0; slot < Buttons.size(); ++slot) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("PreviewAnswer%1").arg(slot + 1));
        button->setFont(QuizMainWindow::AnswerButtonFont());
        // Keeps the keyboard focus off the buttons, which only show text here.
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(places[slot].Left, places[slot].Top, QuizMainWindow::AnswerButtonWidth,
                            QuizMainWindow::AnswerButtonHeight);
        Buttons[slot] = button;
    }
    ShowRecord(nullptr);
}

void RecordPreview::ShowRecord(const QuestionRecord* record) {
    QuestionBox->setText(record ? forms::FromBase(record->Question) : QString());
    // In the order of the slots. The pointers lead into the record and are used only within this
    // call, so the record need not outlive it.
    const std::array<const std::string*, 4> answers = {
        record ? &record->CorrectAnswer : nullptr, record ? &record->WrongAnswers[0] : nullptr,
        record ? &record->WrongAnswers[1] : nullptr, record ? &record->WrongAnswers[2] : nullptr};
    for (std::size_t slot = 0; slot < Buttons.size(); ++slot)
        Buttons[slot]->setText(answers[slot] ? forms::ButtonCaption(*answers[slot]) : QString());
    setAccessibleDescription(record ? QuestionBox->text() : QString());
}

} // namespace editor
