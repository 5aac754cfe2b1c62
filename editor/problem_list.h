#pragma once

#include "record_check.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace editor {

// Every finding of the check, in the order of the records; choosing one goes to its record.
class ProblemList : public QWidget {
    Q_OBJECT
public:
    explicit ProblemList(QWidget* parent = nullptr);
    void ShowCheck(const RecordCheck& check);
    // While the first check of a large base runs.
    void ShowChecking();

    QListWidget* List() const { return Items; }
    QLabel* Summary() const { return Total; }

signals:
    void RecordChosen(std::size_t record);

private:
    QLabel* Total = nullptr;
    QListWidget* Items = nullptr;
};

} // namespace editor
