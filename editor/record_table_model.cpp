/*
 * Holds the edited records and serves them to views as a table of four columns. Each change tells
 * the views first, through the calls and signals Qt asks for, and then emits RecordsChanged; a
 * change to a single record also emits RecordTouched, after it. Colours are kept apart from the
 * records, in two lists by row that MarkRows replaces whole.
 */
#include "record_table_model.h"

#include "core/question_base.h"
#include "forms/texts.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace editor {

RecordTableModel::RecordTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The marks belong to rows of the old records, so they are dropped with them. No single record is
// touched, hence no RecordTouched.
void RecordTableModel::Reset(QuestionRecords records) {
    beginResetModel();
    Base = std::move(records);
    Faulty.clear();
    Warned.clear();
    endResetModel();
    emit RecordsChanged();
}

void RecordTableModel::SetField(int row, EditField field, const std::string& bytes) {
    FieldOf(Base[static_cast<std::size_t>(row)], field) = bytes;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit RecordsChanged();
    emit RecordTouched(row);
}

// `row` may be from 0 to the number of records, the latter adding at the end; it is not checked
// here.
void RecordTableModel::Insert(int row, QuestionRecord record) {
    beginInsertRows({}, row, row);
    Base.insert(Base.begin() + row, std::move(record));
    endInsertRows();
    emit RecordsChanged();
    emit RecordTouched(row);
}

// The record is moved out before the erase, which closes the gap, and is handed to the caller.
QuestionRecord RecordTableModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    QuestionRecord record = std::move(Base[static_cast<std::size_t>(row)]);
    Base.erase(Base.begin() + row);
    endRemoveRows();
    emit RecordsChanged();
    emit RecordTouched(row);
    return record;
}

void RecordTableModel::MarkRows(std::vector<bool> faulty, std::vector<bool> warned) {
    Faulty = std::move(faulty);
    Warned = std::move(warned);
    // An empty base has no first or last cell to name, as the last row would be -1. Only the
    // colour role is reported, as no text changed.
    if (!Base.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::ForegroundRole});
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children: a valid parent has no rows, as Qt expects of a table.
    return parent.isValid() ? 0 : static_cast<int>(Base.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const QuestionRecord& record = Base[row];
    if (role == Qt::ForegroundRole) {
        // Red and amber that keep their contrast on a light view and on a dark one alike.
        const bool dark = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
        // The lists may be shorter than the base, as after Reset, so the row is compared with
        // their size first. A row in both lists shows as faulty.
        if (row < Faulty.size() && Faulty[row])
            return dark ? QColor(255, 128, 128) : QColor(176, 0, 0);
        if (row < Warned.size() && Warned[row])
            return dark ? QColor(255, 200, 100) : QColor(135, 80, 0);
        return {};
    }
    if (role != Qt::DisplayRole && role != SortRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case LevelColumn:
        // As a number, 2 sorts before 10; as text, "10" would come first.
        if (role == SortRole)
            return core::LevelOfText(record.Level);
        return forms::FromBase(record.Level);
    case QuestionColumn:
        return forms::FromBase(record.Question);
    case CorrectAnswerColumn:
        return forms::FromBase(record.CorrectAnswer);
    case TopicColumn:
        return forms::FromBase(record.Topic);
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1, so row 0 is headed 1, as InRecordTerms counts records.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case LevelColumn:
        return QStringLiteral("Уровень");
    case QuestionColumn:
        return QStringLiteral("Вопрос");
    case CorrectAnswerColumn:
        return QStringLiteral("Правильный ответ");
    case TopicColumn:
        return QStringLiteral("Тема");
    default:
        return {};
    }
}

} // namespace editor
