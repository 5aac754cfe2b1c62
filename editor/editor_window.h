#pragma once

#include "base_formats.h"
#include "record_check.h"
#include "trial_folder.h"

#include "text_fit.h"

#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QLineEdit;
class QTableView;

namespace editor {

class LevelChart;
class ProblemList;
class RecordFilter;
class RecordForm;
class RecordPreview;
class RecordTableModel;

// The editor's one window: the records in a table with their filters, the chart of levels, the form of
// the chosen record with its preview, the list of problems; every change is a step that can be undone,
// and the check runs again a moment after each.
class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow();
    ~EditorWindow() override;

    // Opens a base in the form its path names; false, after saying why, when it cannot be read whole.
    bool OpenPath(const std::string& path, std::optional<BaseFormat> format = std::nullopt);
    // Saves to the base's own file, asking for one if it has none; false when nothing was saved.
    bool Save();
    bool SaveTo(const std::string& path, BaseFormat format);

    RecordTableModel& Records() const { return *Model; }
    RecordForm& Form() const { return *RecordFields; }
    RecordPreview& Preview() const { return *RecordShown; }
    LevelChart& Chart() const { return *Levels; }
    ProblemList& Problems() const { return *ProblemsShown; }
    QTableView& Table() const { return *RecordTable; }
    QUndoStack& UndoStack() { return Undo; }
    const RecordCheck& LastCheck() const { return Checked; }
    // Runs a pending check now, as the timer would.
    void CheckNow();
    // The record chosen in the table, -1 for none.
    int CurrentRecord() const { return Current; }
    void ChooseRecord(int record);

    void AddRecord();
    void DuplicateRecord();
    void DeleteRecord();
    void MoveRecordToLevel(int level);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildFilters();
    void Adopt(OpenedBase base, const std::string& path);
    bool MayDiscardChanges();
    void ChooseAndOpen(bool folder);
    void ChooseAndSave(bool folder);
    void ShowCurrent();
    void ScheduleCheck();
    void MeasureSome();
    void UpdateTitle();
    void UpdateTopics();
    void NoteWhatTheFormKeeps();
    void Refilter(const std::function<void()>& change);
    void TryOut(const char* program);

    basecheck::TextFit Fit;
    RecordChecker Checker;
    RecordCheck Checked;
    RecordTableModel* Model = nullptr;
    RecordFilter* Filter = nullptr;
    QTableView* RecordTable = nullptr;
    QComboBox* LevelFilter = nullptr;
    QComboBox* TopicFilter = nullptr;
    QLineEdit* SearchField = nullptr;
    RecordForm* RecordFields = nullptr;
    RecordPreview* RecordShown = nullptr;
    LevelChart* Levels = nullptr;
    ProblemList* ProblemsShown = nullptr;
    QUndoStack Undo;
    TrialFolders Trials;
    QTimer CheckTimer;
    QTimer MeasureTimer;
    std::size_t Measured = 0;
    int Current = -1;
    std::string Path;
    BaseFormat Format = BaseFormat::BaseText;
    // The file's bytes while the base is as it was read, for a save that changes nothing.
    std::optional<std::string> OpenedBytes;
};

} // namespace editor
