/*
 * Lets the author edit one record, with a line edit and a note label for each of its texts.
 * ShowRecord fills the fields; what is typed goes through Typed, which joins pasted lines, drops
 * what Windows-1251 lacks and emits Edited with the bytes, leaving the record itself untouched.
 * Findings arrive by ShowProblems, which shares the labels with refusals and passes over a label
 * whose "refusal" property is set. Fields, Notes and Accepted are all indexed by the value of
 * EditField.
 */
#include "record_form.h"

#include "record_table_model.h"

#include "forms/texts.h"

#include "core/cp1251.h"

#include <QCompleter>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringListModel>
#include <QVBoxLayout>

namespace editor {

namespace {

struct FieldText {
    const char* Name;
    const char* Label;
};

// Indexed by the value of EditField, so the rows must stand in the order of that enum.
constexpr std::array<FieldText, EditFieldCount> FieldTexts = {{
    {"QuestionField", "&Вопрос:"},
    {"CorrectAnswerField", "П&равильный ответ:"},
    {"WrongAnswer1Field", "Неверный ответ &1:"},
    {"WrongAnswer2Field", "Неверный ответ &2:"},
    {"WrongAnswer3Field", "Неверный ответ &3:"},
    {"LevelField", "&Уровень (1–15):"},
    {"TopicField", "&Тема:"},
    {"KindField", "Ви&д ответа:"},
}};

const QStringList Kinds = {QStringLiteral("имя"),    QStringLiteral("место"),   QStringLiteral("число"),
                           QStringLiteral("термин"), QStringLiteral("предмет"), QStringLiteral("процесс")};

// The code is padded to at least four hexadecimal digits: "é" is told as U+00E9. The total is
// added only from the second refused character on.
QString Refusal(char32_t character, int refused) {
    const QString shown = QString::fromUcs4(&character, 1);
    const QString code =
        QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    QString refusal =
        QStringLiteral("Знака «%1» (U+%2) нет в Windows-1251, в которой программы читают базу: он не вписан.")
            .arg(shown, code);
    if (refused > 1)
        refusal += QStringLiteral(" Всего не вписано таких знаков: %1.").arg(refused);
    return refusal;
}

core::Cp1251Text Cp1251Of(const QString& text) {
    return core::Utf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                   static_cast<std::size_t>(text.size())));
}

// The text without the characters that Windows-1251 lacks, and where the cursor stands in it.
struct Kept {
    QString Text;
    int Cursor = 0;
    char32_t FirstRefused = 0;
    int Refused = 0;
};

// Tests the text character by character and moves the cursor back by what was dropped before it.
// For "a😀b" with the cursor at 3, the emoji takes two UTF-16 units from 1, so the text becomes
// "ab" and the cursor 3 - 2 = 1.
Kept WithoutRefused(const QString& text, int cursor) {
    Kept kept;
    kept.Cursor = cursor;
    for (int at = 0; at < text.size();) {
        // A surrogate pair is tested as one character; a high surrogate at the very end is taken
        // alone, so that mid() and the step agree.
        const int length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        if (Cp1251Of(character).Whole()) {
            kept.Text += character;
        } else {
            if (kept.Refused++ == 0)
                kept.FirstRefused = character.toUcs4().value(0);
            if (at < cursor)
                kept.Cursor -= std::min(length, cursor - at);
        }
        at += length;
    }
    return kept;
}

} // namespace

RecordForm::RecordForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RecordForm"));
    auto* layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (int at = 0; at < EditFieldCount; ++at) {
        const auto field = static_cast<EditField>(at);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(FieldTexts[static_cast<std::size_t>(at)].Name));
        auto* note = new QLabel(this);
        note->setObjectName(edit->objectName() + QStringLiteral("Note"));
        note->setWordWrap(true);
        note->setTextFormat(Qt::PlainText);
        note->hide();
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(edit);
        column->addWidget(note);
        auto* label = new QLabel(QString::fromUtf8(FieldTexts[static_cast<std::size_t>(at)].Label), this);
        label->setBuddy(edit);
        layout->addRow(label, column);
        Fields[static_cast<std::size_t>(at)] = edit;
        Notes[static_cast<std::size_t>(at)] = note;
        // textEdited comes only from the user's editing, not from setText, so neither ShowRecord
        // nor the corrections within Typed call Typed again.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { Typed(field, text); });
    }
    Field(EditField::Kind)->setCompleter(new QCompleter(Kinds, this));
    Field(EditField::Kind)->setPlaceholderText(Kinds.join(QStringLiteral(", ")));
    ShowRecord(nullptr);
}

void RecordForm::OfferTopics(const QStringList& topics) {
    auto* completer = new QCompleter(topics, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The completer's parent is the form, not the line edit, so setCompleter would not delete the
    // old one and each call would leave another behind. On the first call there is none, and
    // deleting null does nothing.
    delete Field(EditField::Topic)->completer();
    Field(EditField::Topic)->setCompleter(completer);
}

void RecordForm::ShowRecord(const QuestionRecord* record) {
    for (int at = 0; at < EditFieldCount; ++at) {
        QLineEdit* edit = Fields[static_cast<std::size_t>(at)];
        const QString text =
            record ? forms::FromBase(FieldOf(*record, static_cast<EditField>(at))) : QString();
        // Redrawn only where it changed, so that the cursor stays where the author types.
        if (edit->text() != text)
            edit->setText(text);
        Accepted[static_cast<std::size_t>(at)] = text;
        edit->setEnabled(record != nullptr);
    }
    if (!record)
        ShowProblems({});
}

void RecordForm::ShowProblems(const std::vector<const RecordProblem*>& problems) {
    std::array<QStringList, EditFieldCount> notes;
    for (const RecordProblem* problem : problems) {
        // A RecordField serves as the index of its field, as Question to Level stand in the same
        // order in both. Whole has the value 6, which here is the topic's place, so it must be
        // turned to 0, the question, first.
        const auto at =
            problem->Field == RecordField::Whole ? std::size_t{0} : static_cast<std::size_t>(problem->Field);
        notes[at] << (problem->Warning ? QStringLiteral("Предупреждение: ") : QString()) +
                         QString::fromStdString(InRecordTerms(problem->Message, problem->Record));
    }
    for (std::size_t at = 0; at < notes.size(); ++at) {
        // A refusal stays until the field is left or changed.
        if (Notes[at]->property("refusal").toBool())
            continue;
        Notes[at]->setText(notes[at].join(QLatin1Char('\n')));
        Notes[at]->setVisible(!notes[at].isEmpty());
        Fields[at]->setAccessibleDescription(Notes[at]->text());
    }
}

void RecordForm::Typed(EditField field, const QString& pasted) {
    const auto at = static_cast<std::size_t>(field);
    QLineEdit* edit = Fields[at];
    // A pasted text of several lines becomes one, as every text of the base is one line.
    QString text = pasted;
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    if (text.contains(lineBreaks)) {
        // The cursor is found by making the same replacement in the text before it: in "ab\r\ncd"
        // with the cursor at the end, 6 becomes 5, as a run of line breaks gives one space.
        QString beforeCursor = pasted.left(edit->cursorPosition());
        beforeCursor.replace(lineBreaks, QStringLiteral(" "));
        text.replace(lineBreaks, QStringLiteral(" "));
        edit->setText(text);
        edit->setCursorPosition(static_cast<int>(beforeCursor.size()));
    }
    core::Cp1251Text bytes = Cp1251Of(text);
    if (!bytes.Whole()) {
        // What can be written stays, so that a pasted text loses only the characters the base cannot hold.
        const Kept kept = WithoutRefused(text, edit->cursorPosition());
        edit->setText(kept.Text);
        edit->setCursorPosition(kept.Cursor);
        Notes[at]->setText(Refusal(kept.FirstRefused, kept.Refused));
        Notes[at]->setProperty("refusal", true);
        Notes[at]->show();
        edit->setAccessibleDescription(Notes[at]->text());
        // Only refused characters were added, so the field is back at its last text and there is
        // no edit to report.
        if (kept.Text == Accepted[at])
            return;
        bytes = Cp1251Of(kept.Text);
    } else {
        // This only lets ShowProblems write to the label again; the old refusal stays readable
        // until it does.
        Notes[at]->setProperty("refusal", false);
    }
    // Read from the field rather than from `text`, which still holds any refused characters.
    Accepted[at] = edit->text();
    emit Edited(field, bytes.Bytes);
}

} // namespace editor
