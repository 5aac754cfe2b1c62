#include "screen_reader_log.h"

#include <QTest>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace testing_support {

namespace {

std::vector<ScreenReaderLog::Heard>& Log() {
    static std::vector<ScreenReaderLog::Heard> log;
    return log;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* reading = event->accessibleInterface();
    Log().push_back({event->type(), event->object(), reading ? reading->role() : QAccessible::NoRole,
                     reading ? reading->text(QAccessible::Name) : QString()});
}

} // namespace

// Qt sends accessibility events only while a screen reader is there; the offscreen platform's stand-in
// for the bridge is told that one is.
void SetReaderPresent(bool present) {
    if (QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(present);
}

ScreenReaderLog::ScreenReaderLog() {
    Log().clear();
    QAccessible::installUpdateHandler(Record);
    SetReaderPresent(true);
}

ScreenReaderLog::~ScreenReaderLog() {
    SetReaderPresent(false);
    QAccessible::installUpdateHandler(nullptr);
    Log().clear();
}

const std::vector<ScreenReaderLog::Heard>& ScreenReaderLog::Events() const {
    return Log();
}

void ScreenReaderLog::Clear() {
    Log().clear();
}

QStringList ScreenReaderLog::Announcements(int count) {
    QStringList said;
    const auto collect = [&said] {
        said.clear();
        for (const Heard& heard : Log())
            if (heard.Type == QAccessible::ObjectShow && heard.Role == QAccessible::Notification)
                said << heard.Name;
        return said;
    };
    if (!QTest::qWaitFor([&] { return collect().size() >= count; }, 3000))
        return collect();
    return collect();
}

QStringList ShownTexts(QWidget& window) {
    struct Placed {
        QPoint Place;
        QString Text;
    };
    std::vector<Placed> texts;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == QAccessible::StaticText && !child->state().invisible)
            texts.push_back({child->rect().topLeft(), child->text(QAccessible::Name)});
    }
    std::stable_sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) {
        return a.Place.y() != b.Place.y() ? a.Place.y() < b.Place.y() : a.Place.x() < b.Place.x();
    });
    QStringList result;
    for (const Placed& text : texts)
        result << text.Text;
    return result;
}

} // namespace testing_support
