#pragma once

#include "question_record.h"

#include <QAbstractTableModel>

#include <vector>

namespace editor {

// The records of the base being edited, one row each, for the table; every change of the records goes
// through it, so that views, the chart and the check follow.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LevelColumn, QuestionColumn, CorrectAnswerColumn, TopicColumn, ColumnCount };
    // The data role that sorts: the level as a number, texts as they read.
    static constexpr int SortRole = Qt::UserRole;

    explicit RecordTableModel(QObject* parent = nullptr);

    const QuestionRecords& Records() const { return Base; }
    void Reset(QuestionRecords records);
    void SetField(int row, EditField field, const std::string& bytes);
    void Insert(int row, QuestionRecord record);
    QuestionRecord Remove(int row);
    // The rows with faults and with warnings, shown in colour.
    void MarkRows(std::vector<bool> faulty, std::vector<bool> warned);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void RecordsChanged();
    // One record was changed, added at `row` or taken from it (then `row` may be past the last).
    void RecordTouched(int row);

private:
    QuestionRecords Base;
    std::vector<bool> Faulty;
    std::vector<bool> Warned;
};

} // namespace editor
