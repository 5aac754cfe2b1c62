#pragma once

#include <QSortFilterProxyModel>

namespace editor {

// The rows the author asks to see: of one level or all, of one topic or all, and holding a text in any
// of their texts, letter case aside.
class RecordFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit RecordFilter(QObject* parent = nullptr);

    // 0 for every level.
    void SetLevel(int level);
    // Empty for every topic.
    void SetTopic(const QString& topic);
    void SetSearch(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int Level = 0;
    QString Topic;
    QString Search;
};

} // namespace editor
