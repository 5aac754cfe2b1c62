#include "main_form.h"

#include "core/integer_text.h"
#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/guard.h"
#include "forms/texts.h"
#include "game_program.h"
#include "hint_notice_form.h"
#include "hint_slots.h"
#include "loss_notice_form.h"
#include "quiz/correct_answer_form.h"
#include "statistics_form.h"
#include "win_notice_form.h"

#include <QMenuBar>

namespace game {

namespace {
constexpr int WonLevel = 16;
const QString FullTime = QStringLiteral("60");
// How often a 75% hint names the correct answer.
constexpr double ChanceOfNamingTheCorrectAnswer = 0.75;
} // namespace

TForm1::TForm1(std::unique_ptr<core::RandomSource> random, GameProgram& program)
    : QuizMainWindow(std::move(random)), Program(program) {
    setWindowTitle(forms::ApplicationTitle);
    CreateMenu();
    move(196, 112);
    resize(ClientWidth, 466 + menuBar()->sizeHint().height());

    CreatePicture(QStringLiteral(":/pictures/game-background.jpg"));
    Bevel4 = new QFrame(Client);
    Bevel4->setObjectName(QStringLiteral("Bevel4"));
    Bevel4->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel4->setGeometry(160, 16, 329, 57);
    CreateRungsOfLevels1To14();
    CreateQuestionLabel();
    CreateCountdownLabels();
    CreateRungOfLevel15();
    Label5 = new forms::Label(Client, "Label5", 603, 256, 6, QStringLiteral("*"),
                              {forms::SansSerif(11, true), forms::clLime});
    Label6 = new forms::Label(Client, "Label6", 184, 24, 279,
                              QStringLiteral("можно использовать одну подсказку  только один раз"),
                              {forms::SansSerif(11), forms::clMaroon});
    CreateHeadings();
    CreateAnswerButtons();
    CreateHintRow();
    ConnectHandlers();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { forms::Guarded([this] { Timer1Timer(); }); });
    Timer1->start();
}

void TForm1::CreateCountdownLabels() {
    const forms::Label::Style style{forms::SansSerif(11, true), forms::clAqua};
    Label2 = new forms::Label(Client, "Label2", 552, 275, 15, FullTime, style);
    Label3 = new forms::Label(Client, "Label3", 496, 275, 56, QStringLiteral("осталось"), style);
    Label4 = new forms::Label(Client, "Label4", 568, 275, 22, QStringLiteral("сек"), style);
}

void TForm1::CreateHintRow() {
    const auto create = [this](const char* name, int left, const QString& caption) {
        auto* button = new QPushButton(caption, Client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 40, 75, 25);
        return button;
    };
    Button6 = create("Button6", 328, QStringLiteral("75%"));
    Button7 = create("Button7", 408, QStringLiteral("100%"));
    Button8 = create("Button8", 168, QStringLiteral("50/50"));
    Button5 = create("Button5", 248, QStringLiteral("75%"));
    setTabOrder(Button2, Button6);
    setTabOrder(Button6, Button7);
    setTabOrder(Button7, Button8);
    setTabOrder(Button8, Button5);
}

void TForm1::CreateMenu() {
    N1 = menuBar()->addAction(QStringLiteral("Новая игра"));
    N1->setObjectName(QStringLiteral("N1"));
    N3 = menuBar()->addAction(QStringLiteral("?"));
    N3->setObjectName(QStringLiteral("N3"));
}

void TForm1::ConnectHandlers() {
    forms::ConnectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    forms::ConnectGuarded(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    forms::ConnectGuarded(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    forms::ConnectGuarded(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    forms::ConnectGuarded(N1, &QAction::triggered, this, [this] { N1Click(); });
    forms::ConnectGuarded(N3, &QAction::triggered, this, [this] { N3Click(); });
}

void TForm1::FormCreate() {
    Random().Randomize();
    Level = 1;
    LoadQuestions();
    ShowQuestion();
}

void TForm1::AnswerClick(int slot) {
    if (Finished)
        return;
    EnableAnswerButtons();
    if (IsRightAnswer(slot)) {
        AcceptAnswer();
        return;
    }
    forms::ShowForm(*Program.Form2);
    forms::ShowForm(*Program.Form7);
    Finished = true;
}

void TForm1::AcceptAnswer() {
    if (Finished)
        return;
    MarkRung(Level);
    ++Level;
    if (Level == WonLevel) {
        forms::ShowForm(*Program.Form3);
        Finished = true;
        return;
    }
    ShowQuestion();
}

void TForm1::Button8Click() {
    if (Finished)
        return;
    Button8->setEnabled(false);
    const HintSlots kept = PickHintSlots(Answers, CorrectAnswer, Random());
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot != kept.CorrectSlot && slot != kept.WrongSlot)
            AnswerButton(slot)->setEnabled(false);
    }
}

void TForm1::SeventyFivePercentClick(QPushButton& hint) {
    if (Finished)
        return;
    EnableAnswerButtons();
    hint.setEnabled(false);
    const HintSlots picked = PickHintSlots(Answers, CorrectAnswer, Random());
    const int named =
        Random().NextDouble() < ChanceOfNamingTheCorrectAnswer ? picked.CorrectSlot : picked.WrongSlot;
    Program.Form4->Label2->SetText(forms::FromBase(Answers[static_cast<std::size_t>(named - 1)]));
    forms::ShowForm(*Program.Form4);
}

void TForm1::Button7Click() {
    if (Finished)
        return;
    EnableAnswerButtons();
    Button7->setEnabled(false);
    MarkRung(Level);
    ++Level;
    // The next question is not loaded yet, so the notice names the answer of the one just passed.
    forms::ShowForm(*Program.Form7);
    if (Level == WonLevel) {
        forms::ShowForm(*Program.Form3);
        Finished = true;
        return;
    }
    ShowQuestion();
}

void TForm1::N1Click() {
    Finished = false;
    EnableAnswerButtons();
    ResetLadder();
    for (QPushButton* hint : {Button5, Button6, Button7, Button8})
        hint->setEnabled(true);
    Level = 1;
    LoadQuestions();
    ShowQuestion();
}

void TForm1::N3Click() {
    forms::ShowForm(*Program.Form6);
}

void TForm1::ShowQuestion() {
    if (Finished)
        return;
    ShowQuestionDisplay();
    Label2->SetText(FullTime);
    const int rowHeight = Rung(2)->y() - Rung(1)->y();
    Label5->move(Label5->x(), Rung(1)->y() + rowHeight * (Level - 1));
}

void TForm1::Timer1Timer() {
    if (Finished)
        return;
    const std::int32_t secondsLeft = core::StrToInt(Label2->text().toStdString());
    if (secondsLeft - 1 < 0) {
        Finished = true;
        forms::ShowForm(*Program.Form2);
        return;
    }
    Label2->SetText(QString::number(secondsLeft - 1));
}

} // namespace game
