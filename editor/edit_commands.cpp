/*
 * Holds the undo steps of the editor: a changed field, and a record added or taken away. Each step
 * changes the model only through redo and undo, and QUndoStack calls redo itself on a push, so the
 * code that pushes a step must not make the change too.
 */
#include "edit_commands.h"

#include "record_table_model.h"

namespace editor {

namespace {

QString FieldName(EditField field) {
    switch (field) {
    case EditField::Question:
        return QStringLiteral("вопроса");
    case EditField::CorrectAnswer:
        return QStringLiteral("правильного ответа");
    case EditField::WrongAnswer1:
    case EditField::WrongAnswer2:
    case EditField::WrongAnswer3:
        return QStringLiteral("неверного ответа");
    case EditField::Level:
        return QStringLiteral("уровня");
    case EditField::Topic:
        return QStringLiteral("темы");
    case EditField::Kind:
        break;
    }
    return QStringLiteral("вида ответа");
}

} // namespace

// Before is read from the model here, so the step must be built before the change is made, with a
// row that exists.
FieldEdit::FieldEdit(RecordTableModel& model, int row, EditField field, std::string after, bool typed)
    : QUndoCommand(QStringLiteral("изменение %1").arg(FieldName(field))), Model(model), RecordRow(row),
      Field(field), Before(FieldOf(model.Records()[static_cast<std::size_t>(row)], field)),
      After(std::move(after)), Typed(typed) {}

void FieldEdit::undo() {
    Model.SetField(RecordRow, Field, Before);
}

void FieldEdit::redo() {
    Model.SetField(RecordRow, Field, After);
}

// QUndoStack offers steps for merging only when their ids are equal and not -1. RecordPresence
// keeps the default -1, so the cast in mergeWith meets only a FieldEdit.
int FieldEdit::id() const {
    return 1;
}

bool FieldEdit::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const FieldEdit*>(other);
    if (!Typed || !next->Typed || next->RecordRow != RecordRow || next->Field != Field)
        return false;
    // Before stays as it was: typing "a", then "ab" into an empty field undoes to empty in one
    // step.
    After = next->After;
    return true;
}

RecordPresence::RecordPresence(RecordTableModel& model, int row, QuestionRecord record, Change change,
                               const QString& text)
    : QUndoCommand(text), Model(model), RecordRow(row), Record(std::move(record)), Kind(change) {}

void RecordPresence::Add() {
    Model.Insert(RecordRow, Record);
}

void RecordPresence::Take() {
    // The model hands back the record it drops, and Add puts that one in again.
    Record = Model.Remove(RecordRow);
}

void RecordPresence::undo() {
    Kind == Change::Add ? Take() : Add();
}

void RecordPresence::redo() {
    Kind == Change::Add ? Add() : Take();
}

} // namespace editor
