#pragma once

#include "forms/form.h"
#include "forms/label.h"

#include <QDialog>
#include <QPushButton>

#include <string>

namespace quiz {

// The correct-answer notice: shows the main window's CorrectAnswer as it is each time the notice
// becomes active, so a notice left open and clicked into later names the question then on the screen.
class CorrectAnswerNotice : public QDialog, public forms::Form {
    Q_OBJECT
public:
    explicit CorrectAnswerNotice(const std::string& correctAnswer);

    // The designed outer width and the left edge of the answer's line, which is cut at the right edge.
    static constexpr int OuterWidth = 303;
    static constexpr int AnswerLeft = 8;

    forms::Label* AnswerLabel = nullptr;
    QPushButton* OkButton = nullptr;

    void Activated() override;
    void OkClicked();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    const std::string& CorrectAnswer;
};

} // namespace quiz
