#include "quiz/quiz_main_window.h"

#include "forms/announcer.h"
#include "forms/colors.h"
#include "forms/focus_place.h"
#include "forms/fonts.h"
#include "forms/guard.h"
#include "forms/screen_reader.h"
#include "forms/texts.h"

namespace quiz {

namespace {

constexpr int LadderRightEdge = 630;
constexpr int RungHeight = 16;
constexpr int TopOfRungOne = 256;

forms::Label::Style RungStyle() {
    return {forms::SansSerif(11, true), forms::clSkyBlue, forms::Label::KeptEdge::Right, true};
}

// A passed rung is red, the others sky blue; a screen reader says which.
void SetRungPassed(forms::Label& rung, bool passed) {
    rung.SetFontColor(passed ? forms::clRed : forms::clSkyBlue);
    rung.setAccessibleDescription(passed ? QStringLiteral("пройден") : QStringLiteral("не пройден"));
}

forms::Label* CreateRung(QWidget* parent, int level) {
    const int width = level < 10 ? 8 : 15;
    const QByteArray name = "Rung" + QByteArray::number(level);
    auto* rung =
        new forms::Label(parent, name.constData(), LadderRightEdge - width,
                         TopOfRungOne - RungHeight * (level - 1), width, QString::number(level), RungStyle());
    rung->SetSpokenForm(QStringLiteral("Уровень %1"));
    SetRungPassed(*rung, false);
    return rung;
}

} // namespace

QuizMainWindow::QuizMainWindow(std::unique_ptr<core::RandomSource> random)
    : RandomGenerator(std::move(random)) {
    setFont(forms::SansSerif(11));
    // The menu bar and the buttons follow the desktop; the picture covers the background.
    forms::UseDesktopColours(*this);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(Client);
}

int QuizMainWindow::QuestionLinePitch(const QFont& font) {
    return forms::DesignedLineHeight(font);
}

QFont QuizMainWindow::QuestionFont() {
    return forms::SansSerif(13, true);
}

QFont QuizMainWindow::AnswerButtonFont() {
    return forms::SansSerif(11, true);
}

forms::Label* QuizMainWindow::Rung(int level) const {
    if (level < 1 || level > core::LevelCount)
        return nullptr;
    return Rungs[static_cast<std::size_t>(level - 1)];
}

QPushButton* QuizMainWindow::AnswerButton(int slot) const {
    return AnswerButtons.at(static_cast<std::size_t>(slot - 1));
}

void QuizMainWindow::LoadQuestions() {
    core::LoadQuestions("base.txt", Random(), QuestionSet, RecordCount);
}

void QuizMainWindow::ShowQuestionDisplay() {
    const core::QuestionRecord& question = QuestionSet[Level];
    QuestionLabel->setText(forms::FromBase(question.Question));
    CorrectAnswer = question.CorrectAnswer;
    Answers = core::ShuffleAnswers(question, Random());
    for (int slot = 1; slot <= 4; ++slot)
        AnswerButton(slot)->setText(forms::ButtonCaption(Answers[static_cast<std::size_t>(slot - 1)]));
    // A question that appears behind a notice is said when the player comes back to this window.
    if (forms::IsActiveForm(*this))
        AnnounceQuestion();
}

void QuizMainWindow::AnnounceQuestion() {
    const QString question = QuestionHeading->text() + QLatin1Char(' ') + QuestionLabel->text();
    // The focused answer as it is when the question is said: on coming back to the window the focus
    // returns only after the activation.
    forms::Announcer::Of(*this).Announce("question", [this, question] {
        for (int slot = 1; slot <= 4; ++slot) {
            if (focusWidget() == AnswerButton(slot))
                return question + QLatin1Char(' ') +
                       AnswerButton(slot)->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
        }
        return question;
    });
}

void QuizMainWindow::Activated() {
    AnnounceQuestion();
}

QString QuizMainWindow::AnswerDescription(int slot) const {
    return QStringLiteral("Вариант ответа %1").arg(slot);
}

bool QuizMainWindow::IsRightAnswer(int slot) const {
    return Answers.at(static_cast<std::size_t>(slot - 1)) == CorrectAnswer;
}

void QuizMainWindow::EnableAnswerButtons() {
    for (int slot = 1; slot <= 4; ++slot)
        AnswerButton(slot)->setEnabled(true);
}

void QuizMainWindow::MarkRung(int level) {
    if (forms::Label* rung = Rung(level)) {
        SetRungPassed(*rung, true);
    }
}

void QuizMainWindow::ResetLadder() {
    for (forms::Label* rung : Rungs) {
        SetRungPassed(*rung, false);
    }
    repaint();
}

bool QuizMainWindow::focusNextPrevChild(bool next) {
    return forms::FocusPlace::KeepInPlace(*this) || QMainWindow::focusNextPrevChild(next);
}

void QuizMainWindow::CreatePicture(const QString& jpegResource, QSize clientSize) {
    Background = new forms::StretchedPicture(Client, "Background", jpegResource, clientSize);
}

void QuizMainWindow::CreateRungsOfLevels1To14() {
    for (int level = 1; level <= 14; ++level)
        Rungs[static_cast<std::size_t>(level - 1)] = CreateRung(Client, level);
}

void QuizMainWindow::CreateRungOfLevel15() {
    Rungs[14] = CreateRung(Client, 15);
}

void QuizMainWindow::CreateQuestionLabel() {
    const QFont font = QuestionFont();
    QuestionLabel = new forms::WrappedText(Client, "QuestionLabel", QStringLiteral("Label29"), font,
                                           QuestionLinePitch(font));
    QPalette colours = QuestionLabel->palette();
    colours.setColor(QPalette::WindowText, forms::clAqua);
    QuestionLabel->setPalette(colours);
    QuestionLabel->setGeometry(32, 291, QuestionWidth, QuestionHeight);
}

void QuizMainWindow::CreateHeadings() {
    QuestionHeading = new forms::Label(Client, "QuestionHeading", 32, 272, 67, QStringLiteral("Вопрос:"),
                                       {forms::SansSerif(16, true), forms::clAqua});
    LadderHeading = new forms::Label(Client, "LadderHeading", 536, 24, 74, QStringLiteral("Вопрос №"),
                                     {forms::SansSerif(13, true), forms::clGreen});
}

void QuizMainWindow::CreateAnswerButtons() {
    struct Place {
        int Slot;
        int Left;
        int Top;
    };
    // The captions are the slot numbers until the first question is shown.
    for (const Place place : {Place{1, 32, 352}, Place{3, 336, 352}, Place{4, 336, 408}, Place{2, 32, 408}}) {
        auto* button = new QPushButton(Client);
        // Before anything a screen reader could hear of the button.
        forms::DescribeAsAsked(*button, [this, slot = place.Slot] { return AnswerDescription(slot); });
        button->setText(QString::number(place.Slot));
        button->setObjectName(QStringLiteral("AnswerButton%1").arg(place.Slot));
        button->setFont(AnswerButtonFont());
        button->setGeometry(place.Left, place.Top, AnswerButtonWidth, AnswerButtonHeight);
        forms::ConnectGuarded(button, &QPushButton::clicked, this,
                              [this, slot = place.Slot] { AnswerClicked(slot); });
        AnswerButtons[static_cast<std::size_t>(place.Slot - 1)] = button;
    }
    setTabOrder(AnswerButton(1), AnswerButton(3));
    setTabOrder(AnswerButton(3), AnswerButton(4));
    setTabOrder(AnswerButton(4), AnswerButton(2));
}

} // namespace quiz
