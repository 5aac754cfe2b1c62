#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace testing_support {

// What a screen reader is told while it lives: every accessibility event the windows send, with the
// name of its object as the reader would read it at that moment.
class ScreenReaderLog {
public:
    struct Heard {
        QAccessible::Event Type;
        QObject* Object;
        QAccessible::Role Role;
        QString Name;
    };

    ScreenReaderLog();
    ~ScreenReaderLog();
    ScreenReaderLog(const ScreenReaderLog&) = delete;
    ScreenReaderLog& operator=(const ScreenReaderLog&) = delete;

    const std::vector<Heard>& Events() const;
    void Clear();
    // The notifications said so far, waiting up to a few seconds for at least `count` of them.
    QStringList Announcements(int count = 1);
};

// The texts a screen reader finds in a window to read out with it: its labels that are shown, in
// reading order, top to bottom and left to right.
QStringList ShownTexts(QWidget& window);

} // namespace testing_support
