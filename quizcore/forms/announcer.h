#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace forms {

// Says what has just changed in a window through the screen reader, without moving the focus: a
// notification of the window that a screen reader speaks when it appears. What one step of the
// program announces is said as one text, a moment later, after the screen reader has told of the
// focus and the names that the step changed, so that neither cuts off the other.
class Announcer : public QWidget {
    Q_OBJECT
public:
    // How long after a step, or after the last change of focus that followed it, its announcement is
    // said.
    static constexpr int DelayMs = 300;

    // The window's announcer, made when first asked for.
    static Announcer& Of(QWidget& window);

    // Adds `text` to what will be said; a text of the same topic still waiting is replaced, since only
    // the newest of them is still true.
    void Announce(const char* topic, const QString& text);
    // The same with a text worked out when it is said, such as what has the focus by then.
    void Announce(const char* topic, std::function<QString()> text);

    // The text said last, as the screen reader reads the notification.
    QString Spoken() const { return SpokenText; }

private:
    explicit Announcer(QWidget& window);
    void Say();

    std::vector<std::pair<const char*, std::function<QString()>>> Waiting;
    QString SpokenText;
    QTimer SayTimer;
};

} // namespace forms
