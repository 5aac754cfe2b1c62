#pragma once

#include "question_record.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace forms {
class WrappedText;
}

namespace editor {

// The record as the game shows it: the question's box and the four answer buttons at their real size,
// in the game's faces and colours, so that the author sees where the question is cut after three lines
// and whether an answer fits its button. The right answer stands on the first button.
class RecordPreview : public QWidget {
    Q_OBJECT
public:
    explicit RecordPreview(QWidget* parent = nullptr);
    void ShowRecord(const QuestionRecord* record);

    const forms::WrappedText& Question() const { return *QuestionBox; }
    const QPushButton& Button(int slot) const { return *Buttons[static_cast<std::size_t>(slot - 1)]; }

private:
    forms::WrappedText* QuestionBox = nullptr;
    std::array<QPushButton*, 4> Buttons{};
};

} // namespace editor
