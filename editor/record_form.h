#pragma once

#include "question_record.h"
#include "record_check.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;

namespace editor {

// The texts of one record, each with what the check finds in it beside it. A character that
// Windows-1251 lacks is refused as it is typed or pasted, with the reason shown at the field.
class RecordForm : public QWidget {
    Q_OBJECT
public:
    explicit RecordForm(QWidget* parent = nullptr);

    // The record shown, or none (every field empty and disabled).
    void ShowRecord(const QuestionRecord* record);
    // The findings of the record shown, each at its field; those of the record as a whole at its question.
    void ShowProblems(const std::vector<const RecordProblem*>& problems);
    // Topics and kinds offered as the author types.
    void OfferTopics(const QStringList& topics);

    QLineEdit* Field(EditField field) const { return Fields[static_cast<std::size_t>(field)]; }

signals:
    // The author changed a text: its bytes, Windows-1251.
    void Edited(editor::EditField field, const std::string& bytes);

private:
    void Typed(EditField field, const QString& text);

    std::array<QLineEdit*, EditFieldCount> Fields{};
    std::array<QLabel*, EditFieldCount> Notes{};
    // What each field held last, to go back to when a character is refused.
    std::array<QString, EditFieldCount> Accepted;
};

} // namespace editor
