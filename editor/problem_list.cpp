/*
 * Shows the result of a check as a summary line over a list of findings, and reports the record
 * behind a chosen finding. Each check replaces the whole list; the record's index travels inside
 * its list item, so a choice needs no lookup in the check itself.
 */
#include "problem_list.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace editor {

namespace {

constexpr int RecordRole = Qt::UserRole;

} // namespace

ProblemList::ProblemList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProblemList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Total = new QLabel(this);
    Total->setObjectName(QStringLiteral("ProblemSummary"));
    Items = new QListWidget(this);
    Items->setObjectName(QStringLiteral("Problems"));
    Items->setAccessibleName(QStringLiteral("Проблемы базы"));
    // A finding is a sentence or two; it is read whole, not scrolled to sideways.
    Items->setWordWrap(true);
    Items->setResizeMode(QListView::Adjust);
    Items->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Total->setBuddy(Items);
    layout->addWidget(Total);
    layout->addWidget(Items);
    // Findings about the base as a whole carry no record, and choosing one does nothing.
    const auto choose = [this](QListWidgetItem* item) {
        const QVariant record = item->data(RecordRole);
        if (record.isValid())
            emit RecordChosen(record.value<std::size_t>());
    };
    // Activation covers the keyboard and clicking the mouse. One gesture can raise both signals,
    // so receivers of RecordChosen must bear the same record twice.
    connect(Items, &QListWidget::itemActivated, this, choose);
    connect(Items, &QListWidget::itemClicked, this, choose);
}

void ProblemList::ShowChecking() {
    // The & marks the shortcut letter, which moves focus to the list through the label's buddy.
    Total->setText(QStringLiteral("Про&блемы: проверка…"));
}

void ProblemList::ShowCheck(const RecordCheck& check) {
    Items->clear();
    for (const RecordProblem& problem : check.Problems) {
        QString text = QString::fromStdString(InRecordTerms(problem.Message, problem.Record));
        if (problem.Warning)
            text = QStringLiteral("предупреждение: ") + text;
        // Put in front last, so a warning reads record number first, then the warning mark.
        // Indexes count from 0 and the author's numbers from 1.
        if (problem.Record != RecordProblem::NoRecord)
            text = QStringLiteral("Запись %1: ").arg(problem.Record + 1) + text;
        auto* item = new QListWidgetItem(text, Items);
        if (problem.Record != RecordProblem::NoRecord)
            item->setData(RecordRole, QVariant::fromValue(problem.Record));
    }
    // Total includes the warnings: 12 findings with 5 warnings are 7 faults.
    const std::size_t faults = check.Total - check.Warnings;
    QString summary =
        faults == 0 && check.Warnings == 0
            ? QStringLiteral("Про&блем не найдено.")
            : QStringLiteral("Про&блем: %1, предупреждений: %2.").arg(faults).arg(check.Warnings);
    // The check may hold fewer findings than it counted, and the summary then says how many are
    // listed.
    if (check.Problems.size() < check.Total)
        summary += QStringLiteral(" Показаны первые %1.").arg(check.Problems.size());
    Total->setText(summary);
}

} // namespace editor
