#include "quiz/correct_answer_form.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/guard.h"
#include "forms/texts.h"

namespace quiz {

TForm7::TForm7(const std::string& correctAnswer) : CorrectAnswer(correctAnswer) {
    forms::MakeSecondaryWindow(*this, "TForm7", QStringLiteral("Правильный ответ:"), 358, 436, OuterWidth,
                               124);

    Label1 = new forms::Label(this, "Label1", AnswerLeft, 16, 0, QStringLiteral("Label1"),
                              {forms::SansSerif(11), forms::clWindowText});
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(104, 56, 75, 25);
    Button1->setDefault(true);
    Button1->setFocus();
    forms::ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm7::FormActivate() {
    Label1->SetText(forms::FromBase(CorrectAnswer));
}

// Closing the notice only hides it, as Esc and the close box do through the dialog's own reject().
void TForm7::Button1Click() {
    hide();
}

} // namespace quiz
