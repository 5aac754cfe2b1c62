/*
 * Runs the main window of the question base editor: a filtered table of records, a form and
 * preview for the chosen one, a chart of levels and a list of problems. Edits go onto the undo
 * stack, whose steps change the model; the model's signals then refresh the form and start a
 * delayed check of the whole base. Current is the chosen record's row in the model, not in the
 * filtered table, and follows the table's selection. Opening a base or starting a new one goes
 * through Adopt, and saving goes through SaveTo.
 */
#include "editor_window.h"

#include "edit_commands.h"
#include "format_error.h"
#include "level_chart.h"
#include "level_counts.h"
#include "problem_list.h"
#include "record_filter.h"
#include "record_form.h"
#include "record_preview.h"
#include "record_table_model.h"
#include "trial_folder.h"

#include "core/question_base.h"
#include "core/quiz_error.h"
#include "forms/error_box.h"
#include "forms/guard.h"
#include "forms/texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace editor {

namespace {

// Records measured per turn of the event loop while a large base is first checked: about 10 ms, so
// that the table scrolls on while it runs (100 000 records take some 3.5 s in all).
constexpr std::size_t MeasuredPerTurn = 300;
// The pause after an edit before the whole base is checked again.
constexpr int CheckDelayMs = 200;

const QString OpenFilters = QStringLiteral("Базы и таблицы (*.txt *.csv *.tsv *.tab);;База программ "
                                           "(*.txt);;Таблицы (*.csv *.tsv *.tab);;Все файлы (*)");

// PathOf and Named are a pair: paths are held as bytes in Qt's file name encoding, and Named has
// to undo what PathOf did. A path put into a QString by another conversion could name a different
// file.
std::string PathOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Named(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The programs lie beside the editor in the build tree, and in libexec/lumerka/ when installed.
QString ProgramPath(const char* program) {
    const QString here = QCoreApplication::applicationDirPath();
    // The configured folder is tried before the editor's own, and the first executable match wins.
    // An empty result means neither has the program, which TryOut tests for.
    for (const QString& folder : {here + QStringLiteral("/" LUMERKA_PROGRAMS_FROM_EDITOR), here}) {
        const QFileInfo candidate(folder + QLatin1Char('/') + QLatin1String(program));
        if (candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return {};
}

// The editor's messages are its own, in UTF-8; the names of files in them as the system gives them.
void ShowError(const std::string& message) {
    forms::ShowErrorBoxText(QString::fromStdString(message));
}

} // namespace

// BuildFilters has to run before the tab order is made, as it creates the three filter controls
// named there. Adopt comes last, since it uses the model, the filters, the form, the problem list
// and the timers.
EditorWindow::EditorWindow() : Checker(Fit) {
    setObjectName(QStringLiteral("EditorWindow"));
    Model = new RecordTableModel(this);
    Filter = new RecordFilter(this);
    Filter->setSourceModel(Model);

    RecordTable = new QTableView(this);
    RecordTable->setObjectName(QStringLiteral("RecordTable"));
    RecordTable->setAccessibleName(QStringLiteral("Записи"));
    RecordTable->setModel(Filter);
    // A record being edited keeps its place until the filters or the order are chosen again, so that
    // typing never sends it out of sight.
    Filter->setDynamicSortFilter(false);
    RecordTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    RecordTable->setSelectionMode(QAbstractItemView::SingleSelection);
    RecordTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the form, as the arrows move within it.
    RecordTable->setTabKeyNavigation(false);
    RecordTable->setSortingEnabled(true);
    // Turning sorting on sorts at once by the header's current column. Column -1 puts the proxy
    // back into the order of the base itself.
    RecordTable->sortByColumn(-1, Qt::AscendingOrder);
    RecordTable->setWordWrap(false);
    RecordTable->verticalHeader()->setDefaultSectionSize(RecordTable->fontMetrics().height() + 6);
    RecordTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    RecordTable->horizontalHeader()->setSectionResizeMode(RecordTableModel::QuestionColumn,
                                                          QHeaderView::Stretch);
    // The level's heading is its widest text; styles draw headings bold, with room for the sort mark.
    QFont heading = RecordTable->horizontalHeader()->font();
    heading.setBold(true);
    const QString levelHeading =
        Model->headerData(RecordTableModel::LevelColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    RecordTable->setColumnWidth(RecordTableModel::LevelColumn,
                                QFontMetrics(heading).horizontalAdvance(levelHeading) + 32);
    RecordTable->setColumnWidth(RecordTableModel::CorrectAnswerColumn, 180);
    RecordTable->setColumnWidth(RecordTableModel::TopicColumn, 120);

    RecordFields = new RecordForm(this);
    RecordShown = new RecordPreview(this);
    Levels = new LevelChart(this);
    ProblemsShown = new ProblemList(this);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(BuildFilters());
    leftLayout->addWidget(RecordTable, 3);
    leftLayout->addWidget(ProblemsShown, 1);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(Levels);
    rightLayout->addWidget(RecordFields);
    rightLayout->addWidget(RecordShown, 0, Qt::AlignHCenter);
    rightLayout->addStretch(1);
    auto* split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 1);
    setCentralWidget(split);
    split->setChildrenCollapsible(false);
    BuildMenus();
    // Tab goes as the eye reads: the filters, the table, the record's fields, the problems.
    std::vector<QWidget*> tabOrder = {LevelFilter, TopicFilter, SearchField, RecordTable};
    // The loop casts 0 to EditFieldCount - 1 into EditField, so the enum's values have to stay
    // consecutive from 0. The tab order of the form follows their order.
    for (int field = 0; field < EditFieldCount; ++field)
        tabOrder.push_back(RecordFields->Field(static_cast<EditField>(field)));
    tabOrder.push_back(ProblemsShown->List());
    for (std::size_t at = 1; at < tabOrder.size(); ++at)
        setTabOrder(tabOrder[at - 1], tabOrder[at]);

    connect(RecordTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& index) {
                // The table gives a row of the filtered view, which sorting and filters shift, so
                // it is mapped back to the model's row. With nothing chosen Current is -1.
                Current = index.isValid() ? Filter->mapToSource(index).row() : -1;
                ShowCurrent();
            });
    connect(RecordFields, &RecordForm::Edited, this, [this](EditField field, const std::string& bytes) {
        // The push runs the step's redo, and that is what changes the model. The last argument
        // marks the edit as typed, so that following letters in the same field merge into one
        // step.
        if (Current >= 0)
            Undo.push(new FieldEdit(*Model, Current, field, bytes, true));
    });
    connect(Model, &RecordTableModel::RecordsChanged, this, [this] {
        // The form and preview follow the change at once, while the check of the whole base waits
        // for a pause in editing.
        ScheduleCheck();
        ShowCurrent();
    });
    // Each change, an undone or redone one too, shows the record it changed, or the next after one taken.
    connect(Model, &RecordTableModel::RecordTouched, this,
            [this](int row) { ChooseRecord(std::min(row, Model->rowCount() - 1)); });
    connect(ProblemsShown, &ProblemList::RecordChosen, this, [this](std::size_t record) {
        ChooseRecord(static_cast<int>(record));
        RecordFields->setFocus();
        RecordFields->Field(EditField::Question)->setFocus();
    });
    connect(&Undo, &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });
    connect(&Undo, &QUndoStack::indexChanged, this, [this] {
        // Once changed, the base is saved from its records, never from the bytes it was read from.
        if (!Undo.isClean())
            OpenedBytes.reset();
    });

    CheckTimer.setSingleShot(true);
    // Starting a running timer begins its wait again, so a burst of edits less than 200 ms apart
    // leads to one check after the last of them.
    CheckTimer.setInterval(CheckDelayMs);
    connect(&CheckTimer, &QTimer::timeout, this, [this] { forms::Guarded([this] { CheckNow(); }); });
    // With an interval of 0 the timer fires on each turn of the event loop, so input and painting
    // get their turn between two batches of measuring.
    MeasureTimer.setInterval(0);
    connect(&MeasureTimer, &QTimer::timeout, this, [this] { forms::Guarded([this] { MeasureSome(); }); });

    // Most of a screen, so that the table beside the game-sized preview has room for the questions.
    const QRect screenRoom = screen()->availableGeometry();
    // Nine tenths of the free screen, but not below 1024 by 700: a width of 1920 gives 1728, and
    // one of 1100 gives 1024 instead of 990.
    resize(std::max(1024, screenRoom.width() * 9 / 10), std::max(700, screenRoom.height() * 9 / 10));
    // The questions are read in the table, so it takes what the form and the preview leave.
    const int formWidth = right->sizeHint().width();
    split->setSizes({width() - formWidth, formWidth});
    Adopt({}, {});
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::BuildFilters() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    LevelFilter = new QComboBox(bar);
    LevelFilter->setObjectName(QStringLiteral("LevelFilter"));
    // The item's data, not its text or place, carries the level. 0 stands for no choice of level,
    // and AddRecord reads it in the same sense.
    LevelFilter->addItem(QStringLiteral("Все уровни"), 0);
    for (int level = 1; level <= core::LevelCount; ++level)
        LevelFilter->addItem(QStringLiteral("Уровень %1").arg(level), level);
    TopicFilter = new QComboBox(bar);
    TopicFilter->setObjectName(QStringLiteral("TopicFilter"));
    SearchField = new QLineEdit(bar);
    SearchField->setObjectName(QStringLiteral("SearchField"));
    SearchField->setPlaceholderText(QStringLiteral("текст в любом поле"));
    SearchField->setClearButtonEnabled(true);
    const auto labelled = [&](const QString& text, QWidget* control) {
        auto* label = new QLabel(text, bar);
        // The buddy makes the label's marked letter a shortcut that moves the focus to the control
        // beside it.
        label->setBuddy(control);
        layout->addWidget(label);
        layout->addWidget(control);
    };
    labelled(QStringLiteral("Уров&ень:"), LevelFilter);
    labelled(QStringLiteral("Те&ма:"), TopicFilter);
    labelled(QStringLiteral("По&иск:"), SearchField);
    layout->setStretchFactor(SearchField, 1);
    connect(LevelFilter, &QComboBox::currentIndexChanged, this,
            [this] { Refilter([this] { Filter->SetLevel(LevelFilter->currentData().toInt()); }); });
    connect(TopicFilter, &QComboBox::currentIndexChanged, this, [this] {
        Refilter([this] {
            // Item 0 is the entry for all topics and -1 is a box with no items yet; both give an
            // empty topic, which sets no limit.
            Filter->SetTopic(TopicFilter->currentIndex() <= 0 ? QString() : TopicFilter->currentText());
        });
    });
    connect(SearchField, &QLineEdit::textChanged, this,
            [this](const QString& text) { Refilter([this, text] { Filter->SetSearch(text); }); });
    return bar;
}

void EditorWindow::BuildMenus() {
    // Ties one step to a menu entry and its shortcut. The step is copied into the connection, so
    // it may capture this but no reference to a local of BuildMenus.
    const auto add = [this](QMenu* menu, const QString& text, const QKeySequence& keys, auto step) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [step] { forms::Guarded(step); });
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    add(file, QStringLiteral("&Новая база"), QKeySequence::New, [this] {
        if (MayDiscardChanges())
            Adopt({}, {});
    });
    add(file, QStringLiteral("&Открыть…"), QKeySequence::Open, [this] { ChooseAndOpen(false); });
    add(file, QStringLiteral("Открыть &папку уровней…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
        [this] { ChooseAndOpen(true); });
    file->addSeparator();
    add(file, QStringLiteral("&Сохранить"), QKeySequence::Save, [this] { Save(); });
    add(file, QStringLiteral("Сохранить &как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { ChooseAndSave(false); });
    add(file, QStringLiteral("Сохранить как &файлы уровней…"), QKeySequence(),
        [this] { ChooseAndSave(true); });
    file->addSeparator();
    add(file, QStringLiteral("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    // These two come from the stack rather than from add: they turn themselves off when there is
    // nothing to undo or redo, and put the step's text after the given word.
    QAction* undo = Undo.createUndoAction(this, QStringLiteral("&Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = Undo.createRedoAction(this, QStringLiteral("&Повторить"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    add(edit, QStringLiteral("&Добавить запись"), QKeySequence(Qt::CTRL | Qt::Key_Return),
        [this] { AddRecord(); });
    add(edit, QStringLiteral("Д&ублировать запись"), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { DuplicateRecord(); });
    add(edit, QStringLiteral("&Удалить запись"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
        [this] { DeleteRecord(); });
    add(edit, QStringLiteral("Перенести на &уровень…"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        if (Current < 0)
            return;
        bool chosen = false;
        // A level text that gives no level comes back as 0, which is outside the dialog's range,
        // so the dialog then starts at 1.
        const int now = core::LevelOfText(Model->Records()[static_cast<std::size_t>(Current)].Level);
        const int level = QInputDialog::getInt(this, QStringLiteral("Перенести на уровень"),
                                               QStringLiteral("&Уровень (1–15):"), now == 0 ? 1 : now, 1,
                                               core::LevelCount, 1, &chosen);
        if (chosen)
            MoveRecordToLevel(level);
    });
    edit->addSeparator();
    add(edit, QStringLiteral("&Найти"), QKeySequence::Find, [this] {
        SearchField->setFocus();
        SearchField->selectAll();
    });
    add(edit, QStringLiteral("К &таблице записей"), QKeySequence(Qt::Key_F6),
        [this] { RecordTable->setFocus(); });
    add(edit, QStringLiteral("К &списку проблем"), QKeySequence(Qt::Key_F8),
        [this] { ProblemsShown->List()->setFocus(); });

    QMenu* trial = menuBar()->addMenu(QStringLiteral("П&опробовать"));
    add(trial, QStringLiteral("&Сыграть"), QKeySequence(Qt::Key_F5), [this] { TryOut("game"); });
    add(trial, QStringLiteral("&Потренироваться"), QKeySequence(Qt::SHIFT | Qt::Key_F5),
        [this] { TryOut("trainer"); });
}

bool EditorWindow::OpenPath(const std::string& path, std::optional<BaseFormat> format) {
    try {
        // OpenBase finishes before Adopt begins, so a file that cannot be read leaves the base now
        // in the window, its path and its undo steps as they were.
        Adopt(OpenBase(path, format.value_or(FormatOfPath(path))), path);
        return true;
    } catch (const core::QuizError& error) {
        ShowError("Не удалось открыть " + path + ": " + error.what() + ".");
        return false;
    }
}

void EditorWindow::Adopt(OpenedBase base, const std::string& path) {
    // The undo steps name rows of the records about to be replaced, so they have to go before the
    // model gets the new ones. The cleared stack also counts as clean, so the base starts out
    // unmodified.
    Undo.clear();
    Path = path;
    Format = base.Format;
    NoteWhatTheFormKeeps();
    OpenedBytes = std::move(base.Bytes);
    // Both are positions in the old records, so they are set back before the model changes and its
    // signals can use them.
    Current = -1;
    Measured = 0;
    Model->Reset(std::move(base.Records));
    UpdateTopics();
    UpdateTitle();
    ProblemsShown->ShowChecking();
    // A delayed check left from the previous base is dropped; the new one gets its first check
    // when measuring ends. An empty base gets there too, after a single turn.
    CheckTimer.stop();
    MeasureTimer.start();
    if (Filter->rowCount() > 0)
        RecordTable->selectRow(0);
    ShowCurrent();
}

// Measures one batch and runs the check after the last. For 1000 records the batches start at 0,
// 300, 600 and 900, and then 1200 is past the end. The last call asks for 300 records where 100
// are left, so Measure itself has to stop at the end. The size is read anew each turn, as records
// may be added or removed meanwhile.
void EditorWindow::MeasureSome() {
    Checker.Measure(Model->Records(), Measured, MeasuredPerTurn);
    Measured += MeasuredPerTurn;
    if (Measured >= Model->Records().size()) {
        MeasureTimer.stop();
        CheckNow();
    }
}

void EditorWindow::ScheduleCheck() {
    // While measuring is under way its last turn calls CheckNow anyway, and a timer started here
    // would cut the measuring short by checking the whole base in one go.
    if (!MeasureTimer.isActive())
        CheckTimer.start();
}

// Checks the base as it stands and refreshes what depends on the result: the problem list, the
// marks in the table, the level chart, the topics and the form. Both timers are stopped first, so
// no second check of the same state is left waiting.
void EditorWindow::CheckNow() {
    MeasureTimer.stop();
    Measured = Model->Records().size();
    CheckTimer.stop();
    Checked = Checker.Check(Model->Records());
    ProblemsShown->ShowCheck(Checked);
    std::vector<bool> faulty(Model->Records().size()), warned(Model->Records().size());
    for (const RecordProblem& problem : Checked.Problems) {
        // A problem need not belong to a record, and the range test keeps such a number from being
        // used as an index. A record with both a fault and a warning is marked in both lists.
        if (problem.Record < faulty.size())
            (problem.Warning ? warned : faulty)[problem.Record] = true;
    }
    Model->MarkRows(std::move(faulty), std::move(warned));
    Levels->SetCounts(CountLevels(Model->Records()));
    UpdateTopics();
    ShowCurrent();
}

void EditorWindow::ShowCurrent() {
    // The upper bound matters as well as -1: this also runs from the model's change signal, when
    // the table's selection may not yet have brought Current into line with a shorter base.
    // Without a record both views are given a null pointer.
    const QuestionRecord* record = Current >= 0 && Current < Model->rowCount()
                                       ? &Model->Records()[static_cast<std::size_t>(Current)]
                                       : nullptr;
    RecordFields->ShowRecord(record);
    RecordShown->ShowRecord(record);
    // The pointers reach into Checked, so they are good only until CheckNow assigns a new result.
    // CheckNow calls this method at its end to hand over fresh ones.
    std::vector<const RecordProblem*> own;
    for (const RecordProblem& problem : Checked.Problems) {
        if (record && problem.Record == static_cast<std::size_t>(Current))
            own.push_back(&problem);
    }
    RecordFields->ShowProblems(own);
}

void EditorWindow::Refilter(const std::function<void()>& change) {
    // Changing the filter can move the table's current row, and its signal then overwrites
    // Current, so the record is remembered beforehand.
    const int chosen = Current;
    change();
    // The record being edited stays chosen while the filters show it, else the first one they show.
    QModelIndex shown = chosen >= 0 ? Filter->mapFromSource(Model->index(chosen, 0)) : QModelIndex();
    // When the filters let nothing through this index is invalid too, and setting it leaves the
    // table with no current record.
    if (!shown.isValid())
        shown = Filter->index(0, 0);
    RecordTable->setCurrentIndex(shown);
    if (shown.isValid())
        RecordTable->scrollTo(shown);
}

void EditorWindow::ChooseRecord(int record) {
    // The handler of RecordTouched passes the lower of the touched row and the last row. After the
    // last of 5 records is taken, row 4 becomes 3; after the only one is taken it becomes -1 and
    // nothing is chosen.
    if (record < 0 || record >= Model->rowCount())
        return;
    QModelIndex shown = Filter->mapFromSource(Model->index(record, 0));
    if (!shown.isValid()) {
        // A record the filters hide is shown by clearing them.
        LevelFilter->setCurrentIndex(0);
        TopicFilter->setCurrentIndex(0);
        SearchField->clear();
        // The controls' signals have already run Refilter by this point, so the mapping is asked
        // again and now finds the record.
        shown = Filter->mapFromSource(Model->index(record, 0));
    }
    RecordTable->setCurrentIndex(shown);
    RecordTable->scrollTo(shown);
}

// The new record takes its level from the level filter, else from the current record, else 1, and
// its topic from the current record. With the filter on 7 beside a record of level 3 it gets 7, so
// the level filter goes on showing it.
void EditorWindow::AddRecord() {
    QuestionRecord record;
    const int level = LevelFilter->currentData().toInt();
    if (Current >= 0) {
        const QuestionRecord& near = Model->Records()[static_cast<std::size_t>(Current)];
        record.Level = level != 0 ? std::to_string(level) : near.Level;
        record.Topic = near.Topic;
    } else {
        record.Level = std::to_string(level != 0 ? level : 1);
    }
    // The row is one in the model, so the record lands after the current one in the base's own
    // order, whatever the table is sorted by. With no current record it goes to the end.
    const int row = Current >= 0 ? Current + 1 : Model->rowCount();
    Undo.push(new RecordPresence(*Model, row, record, RecordPresence::Change::Add,
                                 QStringLiteral("добавление записи")));
    // The empty question may not match the search or topic filter; ChooseRecord then clears the
    // filters so the record can be seen and filled in.
    ChooseRecord(row);
    RecordFields->Field(EditField::Question)->setFocus();
}

void EditorWindow::DuplicateRecord() {
    if (Current < 0)
        return;
    const int row = Current + 1;
    // RecordPresence takes the record by value, so the copy is made before the insertion can move
    // the model's records in memory.
    Undo.push(new RecordPresence(*Model, row, Model->Records()[static_cast<std::size_t>(Current)],
                                 RecordPresence::Change::Add, QStringLiteral("копия записи")));
    ChooseRecord(row);
}

void EditorWindow::DeleteRecord() {
    if (Current < 0)
        return;
    const int row = Current;
    // No ChooseRecord follows here: the handler of RecordTouched picks the record that moves into
    // the freed row.
    Undo.push(new RecordPresence(*Model, row, Model->Records()[static_cast<std::size_t>(row)],
                                 RecordPresence::Change::Remove, QStringLiteral("удаление записи")));
}

void EditorWindow::MoveRecordToLevel(int level) {
    // The edit is marked as not typed, so each move stays an undo step of its own and does not
    // merge with letters typed into the level field.
    if (Current >= 0)
        Undo.push(new FieldEdit(*Model, Current, EditField::Level, std::to_string(level), false));
}

bool EditorWindow::Save() {
    if (Path.empty()) {
        ChooseAndSave(false);
        // ChooseAndSave returns nothing, so success is read from the state. A clean stack is not
        // enough, as an untouched new base is clean even when the dialog is cancelled; the path is
        // set only by a save that went through.
        return Undo.isClean() && !Path.empty();
    }
    return SaveTo(Path, Format);
}

bool EditorWindow::SaveTo(const std::string& path, BaseFormat format) {
    try {
        if (OpenedBytes && path == Path && format == Format)
            SaveBytes(path, *OpenedBytes);
        else
            SaveBase(path, format, Model->Records());
    } catch (const core::QuizError& error) {
        ShowError("Не удалось сохранить " + path + ": " + error.what() + ". Прежний файл остался как был.");
        return false;
    }
    // The path, the form and the clean mark change only after the write has succeeded. A failed
    // save returns above and leaves the base modified under its old name, so it can be tried
    // again.
    Path = path;
    Format = format;
    NoteWhatTheFormKeeps();
    if (!OpenedBytes && format != BaseFormat::MasterFolder)
        OpenedBytes = BytesOf(Model->Records(), format);
    Undo.setClean();
    UpdateTitle();
    return true;
}

void EditorWindow::ChooseAndOpen(bool folder) {
    // The question about unsaved changes comes before the dialog. Cancelling the dialog afterwards
    // still keeps the base and its changes, as nothing is replaced until a file has been opened.
    if (!MayDiscardChanges())
        return;
    const QString chosen =
        folder ? QFileDialog::getExistingDirectory(this, QStringLiteral("Папка файлов уровней"))
               : QFileDialog::getOpenFileName(this, QStringLiteral("Открыть базу"), QString(), OpenFilters);
    // A folder is opened as level files outright; for a file the form is left empty, and OpenPath
    // works it out from the path.
    if (!chosen.isEmpty())
        OpenPath(PathOf(chosen), folder ? std::optional(BaseFormat::MasterFolder) : std::nullopt);
}

void EditorWindow::ChooseAndSave(bool folder) {
    if (folder) {
        const QString chosen =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Папка для файлов уровней"));
        if (!chosen.isEmpty())
            SaveTo(PathOf(chosen), BaseFormat::MasterFolder);
        return;
    }
    const QString base = QStringLiteral("База программ, Windows-1251 (*.txt)");
    const QString table = QStringLiteral("Таблица CSV, UTF-8 (*.csv)");
    const QString tabs = QStringLiteral("Таблица с табуляциями, UTF-8 (*.tsv)");
    // The dialog reads this variable for the filter to start with and writes the user's choice
    // back into it. A base opened from a folder of level files has no filter of its own here and
    // starts with base.txt.
    QString filter = Format == BaseFormat::Spreadsheet    ? table
                     : Format == BaseFormat::TabSeparated ? tabs
                                                          : base;
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить базу"), Path.empty() ? QStringLiteral("base.txt") : Named(Path),
        base + QStringLiteral(";;") + table + QStringLiteral(";;") + tabs, &filter);
    if (chosen.isEmpty())
        return;
    // The form follows the chosen filter, not the ending of the name typed.
    const BaseFormat format = filter == table  ? BaseFormat::Spreadsheet
                              : filter == tabs ? BaseFormat::TabSeparated
                                               : BaseFormat::BaseText;
    SaveTo(PathOf(chosen), format);
}

// Tells whether the present base may be replaced or closed: true when it has no changes, when they
// are discarded, or when saving them succeeds. A cancelled question, a cancelled save dialog and a
// failed write give false, so the changes stay in the window.
bool EditorWindow::MayDiscardChanges() {
    if (Undo.isClean())
        return true;
    QMessageBox ask(QMessageBox::Question, forms::ApplicationTitle,
                    QStringLiteral("Сохранить изменения базы перед тем, как её закрыть?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("SaveChangesQuestion"));
    ask.setDefaultButton(QMessageBox::Save);
    // Qt's own Russian calls discarding "Отклонить", which reads as refusing the question.
    ask.button(QMessageBox::Discard)->setText(QStringLiteral("&Не сохранять"));
    const int answer = ask.exec();
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Starts as false so that the window stays open if the question does not run to its end.
    bool mayClose = false;
    forms::Guarded([&] { mayClose = MayDiscardChanges(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void EditorWindow::UpdateTitle() {
    const QString name = Path.empty() ? QStringLiteral("Новая база") : QFileInfo(Named(Path)).fileName();
    // Qt shows the [*] as a mark only while the window counts as modified, which the next call
    // sets from the undo stack.
    setWindowTitle(name + QStringLiteral("[*] — редактор базы вопросов"));
    setWindowModified(!Undo.isClean());
}

void EditorWindow::NoteWhatTheFormKeeps() {
    // A base.txt has no place for a topic: say so where one is typed, before a save drops it.
    const bool kept = Format != BaseFormat::BaseText;
    RecordFields->Field(EditField::Topic)
        ->setPlaceholderText(
            kept ? QString() : QStringLiteral("в base.txt не пишется: её хранят таблица и файлы уровней"));
}

void EditorWindow::UpdateTopics() {
    // The set both drops repeated topics and sorts them, so the list comes out in the same order
    // each time and can be compared with the box item by item.
    std::set<QString> topics;
    for (const QuestionRecord& record : Model->Records()) {
        if (!record.Topic.empty())
            topics.insert(forms::FromBase(record.Topic));
    }
    QStringList list(topics.begin(), topics.end());
    const QString chosen = TopicFilter->currentIndex() > 0 ? TopicFilter->currentText() : QString();
    // The box has one item more than there are topics, as item 0 stands for all of them; topic 0
    // is therefore compared with item 1. An unchanged list returns here, since this runs after
    // each check and would otherwise rebuild the box each time. A box not yet filled has 0 items
    // and fails the count even for an empty list.
    if (TopicFilter->count() == static_cast<int>(list.size()) + 1) {
        bool same = true;
        for (int at = 0; at < list.size() && same; ++at)
            same = TopicFilter->itemText(at + 1) == list[at];
        if (same)
            return;
    }
    const QSignalBlocker quiet(TopicFilter);
    TopicFilter->clear();
    TopicFilter->addItem(QStringLiteral("Все темы"));
    TopicFilter->addItems(list);
    TopicFilter->setCurrentIndex(std::max(0, TopicFilter->findText(chosen)));
    RecordFields->OfferTopics(list);
}

void EditorWindow::TryOut(const char* program) {
    // An empty text means a game can be made from these records. This and the search for the
    // program come before the folder is made, so neither refusal leaves one behind.
    const std::string why = WhyNoGame(Model->Records());
    if (!why.empty()) {
        ShowError("Попробовать нельзя: в базе " + why + ".");
        return;
    }
    const QString executable = ProgramPath(program);
    if (executable.isEmpty()) {
        ShowError(std::string("Не найдена программа ") + program + " рядом с редактором.");
        return;
    }
    Trials.RemoveEnded();
    // The trial gets the records as they stand in the window, unsaved edits included, and the
    // user's own file is not written.
    const std::string folder = MakeTrialFolder(PathOf(QDir::tempPath()), Model->Records());
    qint64 process = 0;
    // The program is started detached, with the trial folder as its working directory, so it can
    // outlive the editor.
    const bool started = QProcess::startDetached(executable, {}, Named(folder), &process);
    // The folder is handed over even when the start failed, with 0 for the missing process, so
    // that Trials still knows of it.
    Trials.Add(started ? process : 0, folder);
    if (!started)
        ShowError("Не удалось запустить " + PathOf(executable) + ".");
}

} // namespace editor
