#include "quiz/correct_answer_notice.h"

#include "forms/colors.h"
#include "forms/focus_place.h"
#include "forms/fonts.h"
#include "forms/guard.h"
#include "forms/screen_reader.h"
#include "forms/texts.h"

namespace quiz {

CorrectAnswerNotice::CorrectAnswerNotice(const std::string& correctAnswer) : CorrectAnswer(correctAnswer) {
    // Read out whole when it appears; set before the window is first read.
    forms::ReadWindowAs(*this, QAccessible::AlertMessage);
    forms::MakeSecondaryWindow(*this, "CorrectAnswerNotice", QStringLiteral("Правильный ответ:"), 358, 436,
                               OuterWidth, 124);
    forms::UseDesktopColours(*this);

    AnswerLabel = new forms::Label(this, "AnswerLabel", AnswerLeft, 16, 0, QStringLiteral("Label1"),
                                   {forms::SansSerif(11), forms::SystemColour(QPalette::WindowText)});
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(104, 56, 75, 25);
    OkButton->setDefault(true);
    OkButton->setFocus();
    forms::ConnectGuarded(OkButton, &QPushButton::clicked, this, [this] { OkClicked(); });
}

void CorrectAnswerNotice::Activated() {
    AnswerLabel->SetText(forms::FromBase(CorrectAnswer));
}

// Closing the notice only hides it, as Esc and the close box do through the dialog's own reject().
void CorrectAnswerNotice::OkClicked() {
    hide();
}

bool CorrectAnswerNotice::focusNextPrevChild(bool next) {
    return forms::FocusPlace::KeepInPlace(*this) || QDialog::focusNextPrevChild(next);
}

} // namespace quiz
