#include "forms/announcer.h"

#include <QAccessible>
#include <QApplication>

#include <algorithm>
#include <cstring>

namespace forms {

Announcer::Announcer(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    lower();
    SayTimer.setSingleShot(true);
    SayTimer.setInterval(DelayMs);
    connect(&SayTimer, &QTimer::timeout, this, [this] { Say(); });
    // The focus that an activation or a closing menu brings comes after the step that announced; the
    // screen reader tells of it first, and the announcement, which names what has the focus, follows.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (SayTimer.isActive())
            SayTimer.start();
    });
}

Announcer& Announcer::Of(QWidget& window) {
    if (auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    return *new Announcer(window);
}

void Announcer::Announce(const char* topic, const QString& text) {
    Announce(topic, [text] { return text; });
}

void Announcer::Announce(const char* topic, std::function<QString()> text) {
    std::erase_if(Waiting, [topic](const auto& waiting) { return std::strcmp(waiting.first, topic) == 0; });
    Waiting.emplace_back(topic, std::move(text));
    SayTimer.start();
}

void Announcer::Say() {
    QStringList texts;
    for (const auto& waiting : Waiting)
        texts << waiting.second();
    Waiting.clear();
    SpokenText = texts.join(QLatin1Char(' '));
    // A screen reader speaks a notification when it is shown.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace forms
