#pragma once

#include "question_record.h"

#include <QUndoCommand>

namespace editor {

class RecordTableModel;

// One text of one record changed. Typing in one field makes one step, so undo takes back a word or a
// line, not a letter.
class FieldEdit : public QUndoCommand {
public:
    FieldEdit(RecordTableModel& model, int row, EditField field, std::string after, bool typed);
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    int Row() const { return RecordRow; }

private:
    RecordTableModel& Model;
    int RecordRow;
    EditField Field;
    std::string Before;
    std::string After;
    bool Typed;
};

// A record added at a row (a new one or a copy), or, with `remove`, one taken away.
class RecordPresence : public QUndoCommand {
public:
    enum class Change { Add, Remove };
    RecordPresence(RecordTableModel& model, int row, QuestionRecord record, Change change,
                   const QString& text);
    void undo() override;
    void redo() override;

    int Row() const { return RecordRow; }

private:
    void Add();
    void Take();

    RecordTableModel& Model;
    int RecordRow;
    QuestionRecord Record;
    Change Kind;
};

} // namespace editor
