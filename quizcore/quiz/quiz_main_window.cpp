#include "quiz/quiz_main_window.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/guard.h"
#include "forms/texts.h"

namespace quiz {

namespace {

constexpr int LadderRightEdge = 630;
constexpr int RungHeight = 16;
constexpr int TopOfRungOne = 256;

forms::Label::Style RungStyle() {
    return {forms::SansSerif(11, true), forms::clSkyBlue, forms::Label::KeptEdge::Right, true};
}

forms::Label* CreateRung(QWidget* parent, int level, const char* name) {
    const int width = level < 10 ? 8 : 15;
    return new forms::Label(parent, name, LadderRightEdge - width, TopOfRungOne - RungHeight * (level - 1),
                            width, QString::number(level), RungStyle());
}

} // namespace

QuizMainWindow::QuizMainWindow(std::unique_ptr<core::RandomSource> random)
    : RandomGenerator(std::move(random)) {
    setObjectName(QStringLiteral("TForm1"));
    setFont(forms::SansSerif(11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, forms::clBtnFace);
    colours.setColor(QPalette::WindowText, forms::clBlack);
    setPalette(colours);
    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(Client);
}

forms::Label* QuizMainWindow::Rung(int level) const {
    if (level < 1 || level > core::LevelCount)
        return nullptr;
    return Rungs[static_cast<std::size_t>(level - 1)];
}

QPushButton* QuizMainWindow::AnswerButton(int slot) const {
    const std::array<QPushButton*, 4> buttons{Button1, Button2, Button3, Button4};
    return buttons.at(static_cast<std::size_t>(slot - 1));
}

void QuizMainWindow::LoadQuestions() {
    core::LoadQuestions("base.txt", Random(), QuestionSet, RecordCount);
}

void QuizMainWindow::ShowQuestionDisplay() {
    const core::QuestionRecord& question = QuestionSet[Level];
    Label29->setText(forms::FromBase(question.Question));
    CorrectAnswer = question.CorrectAnswer;
    Answers = core::ShuffleAnswers(question, Random());
    for (int slot = 1; slot <= 4; ++slot)
        AnswerButton(slot)->setText(forms::ButtonCaption(Answers[static_cast<std::size_t>(slot - 1)]));
}

bool QuizMainWindow::IsRightAnswer(int slot) const {
    return Answers.at(static_cast<std::size_t>(slot - 1)) == CorrectAnswer;
}

void QuizMainWindow::EnableAnswerButtons() {
    for (int slot = 1; slot <= 4; ++slot)
        AnswerButton(slot)->setEnabled(true);
}

void QuizMainWindow::MarkRung(int level) {
    if (forms::Label* rung = Rung(level))
        rung->SetFontColor(forms::clRed);
}

void QuizMainWindow::ResetLadder() {
    for (forms::Label* rung : Rungs)
        rung->SetFontColor(forms::clSkyBlue);
    repaint();
}

void QuizMainWindow::CreatePicture(const QString& jpegResource) {
    Image1 = new forms::StretchedPicture(Client, "Image1", jpegResource);
}

void QuizMainWindow::CreateRungsOfLevels1To14() {
    for (int level = 1; level <= 14; ++level) {
        const QByteArray name = "Label" + QByteArray::number(14 + level);
        Rungs[static_cast<std::size_t>(level - 1)] = CreateRung(Client, level, name.constData());
    }
}

void QuizMainWindow::CreateRungOfLevel15() {
    Rungs[14] = CreateRung(Client, 15, "Label1");
}

void QuizMainWindow::CreateQuestionLabel() {
    Label29 = new QLabel(QStringLiteral("Label29"), Client);
    Label29->setObjectName(QStringLiteral("Label29"));
    Label29->setTextFormat(Qt::PlainText);
    Label29->setWordWrap(true);
    Label29->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label29->setFont(forms::SansSerif(13, true));
    QPalette colours = Label29->palette();
    colours.setColor(QPalette::WindowText, forms::clAqua);
    Label29->setPalette(colours);
    Label29->setGeometry(32, 291, QuestionWidth, QuestionHeight);
}

void QuizMainWindow::CreateHeadings() {
    Label7 = new forms::Label(Client, "Label7", 32, 272, 67, QStringLiteral("Вопрос:"),
                              {forms::SansSerif(16, true), forms::clAqua});
    Label8 = new forms::Label(Client, "Label8", 536, 24, 74, QStringLiteral("Вопрос №"),
                              {forms::SansSerif(13, true), forms::clGreen});
}

void QuizMainWindow::CreateAnswerButtons() {
    const auto create = [this](const char* name, int left, int top, const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), Client);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(forms::SansSerif(11, true));
        button->setGeometry(left, top, AnswerButtonWidth, AnswerButtonHeight);
        return button;
    };
    Button1 = create("Button1", 32, 352, "1");
    Button3 = create("Button3", 336, 352, "3");
    Button4 = create("Button4", 336, 408, "4");
    Button2 = create("Button2", 32, 408, "2");
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button2);
    forms::ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    forms::ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    forms::ConnectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    forms::ConnectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

} // namespace quiz
