#include "log_box.h"

#include "forms/colors.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace trainer {

LogBox::LogBox(QWidget* parent, const char* name, int left, int top, int width, int height)
    : QPlainTextEdit(parent) {
    setObjectName(QString::fromLatin1(name));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control, as everywhere else in the window, instead of typing a tab.
    setTabChangesFocus(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, forms::SystemColour(QPalette::Base));
    colours.setColor(QPalette::Text, forms::SystemColour(QPalette::Text));
    setPalette(colours);
    setGeometry(left, top, width, height);
}

void LogBox::AppendLine(const QString& line) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    // Text that ends with a line end has left the empty row the line goes on.
    if (!end.atBlockStart())
        end.insertBlock();
    end.insertText(line);
    end.endEditBlock();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace trainer
