#pragma once

#include <QPlainTextEdit>

namespace trainer {

// The practice log: word-wrapped, both scroll bars, editable by the player. The program only appends to it;
// a plain-text box lays out just the new line, so a log of thousands of lines stays quick.
class LogBox : public QPlainTextEdit {
    Q_OBJECT
public:
    LogBox(QWidget* parent, const char* name, int left, int top, int width, int height);

    // Puts the line on a row of its own after everything in the box, text the player typed included, and
    // brings the end of the log into view. The player's caret stays where it was.
    void AppendLine(const QString& line);
};

} // namespace trainer
