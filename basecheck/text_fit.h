#pragma once

#include <QFont>

#include <string>

namespace basecheck {

// How much room a text takes in one of the windows against the room there is.
struct Room {
    int Used = 0;
    int Available = 0;
    bool Fits() const { return Used <= Available; }
};

struct QuestionRoom {
    Room Lines;
    Room Width;
    Room Height;
    bool Fits() const { return Lines.Fits() && Width.Fits() && Height.Fits(); }
};

// Measures texts of the base with the fonts, sizes and wrapping of the windows that show them. Needs a
// QApplication with the bundled fonts registered, since the answer buttons' margins come from its style.
class TextFit {
public:
    TextFit();

    // On one line of an answer button, within the button's own margins.
    Room AnswerOnButton(const std::string& answer) const;
    // On QuestionLabel, wrapped at word boundaries.
    QuestionRoom QuestionOnLabel(const std::string& question) const;
    // On one line of the correct-answer notice.
    Room CorrectAnswerOnNotice(const std::string& answer) const;
    // On one line of the 75% notice, which may name a wrong answer as well.
    Room AnswerOnHintNotice(const std::string& answer) const;

private:
    QFont ButtonFont;
    QFont QuestionFont;
    QFont NoticeFont;
    int ButtonTextWidth = 0;
};

} // namespace basecheck
