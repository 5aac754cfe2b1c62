/*
 * Narrows and sorts the table's rows: each setter stores its criterion and invalidates the row
 * filter, so that filterAcceptsRow judges the rows again, and a row must pass level, topic and
 * search together.
 */
#include "record_filter.h"

#include "record_table_model.h"

#include "forms/texts.h"

#include "core/question_base.h"

namespace editor {

RecordFilter::RecordFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(RecordTableModel::SortRole);
    setSortLocaleAware(true);
}

void RecordFilter::SetLevel(int level) {
    Level = level;
    invalidateRowsFilter();
}

void RecordFilter::SetTopic(const QString& topic) {
    Topic = topic;
    invalidateRowsFilter();
}

void RecordFilter::SetSearch(const QString& text) {
    Search = text;
    invalidateRowsFilter();
}

bool RecordFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // The cast is unchecked, so the source model must be a RecordTableModel; sourceRow counts in
    // its records, not in the sorted view.
    const auto* model = static_cast<const RecordTableModel*>(sourceModel());
    const QuestionRecord& record = model->Records()[static_cast<std::size_t>(sourceRow)];
    if (Level != 0 && core::LevelOfText(record.Level) != Level)
        return false;
    if (!Topic.isEmpty() && forms::FromBase(record.Topic) != Topic)
        return false;
    if (Search.isEmpty())
        return true;
    for (int field = 0; field < EditFieldCount; ++field) {
        if (forms::FromBase(FieldOf(record, static_cast<EditField>(field)))
                .contains(Search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace editor
