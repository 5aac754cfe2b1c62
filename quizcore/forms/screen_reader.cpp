#include "forms/screen_reader.h"

#include "forms/announcer.h"
#include "forms/focus_place.h"
#include "forms/label.h"
#include "forms/texts.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <unordered_map>

namespace forms {

namespace {

constexpr char SpokenNameProperty[] = "forms.spokenName";
constexpr char ReadAsProperty[] = "forms.readAs";

// The descriptions that are worked out each time a screen reader asks, by button.
std::unordered_map<const QObject*, std::function<QString()>>& Descriptions() {
    static std::unordered_map<const QObject*, std::function<QString()>> descriptions;
    return descriptions;
}

// The announcer, read as a notification of what it said last.
class SpokenNotification : public QAccessibleWidget {
public:
    explicit SpokenNotification(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->Spoken();
        return {};
    }
};

// A push button whose description is worked out when a screen reader asks for it, so that it can tell
// what changes every second without a word being said at each change.
class DescribedButton : public QAccessibleWidget {
public:
    explicit DescribedButton(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description) {
            const auto found = Descriptions().find(object());
            return found == Descriptions().end() ? QString() : found->second();
        }
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutMnemonic(Button()->text());
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && Button()->isEnabled())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }

    // "&&" shows one "&"; a single "&" marks the next letter as the shortcut and is not shown.
    static QString WithoutMnemonic(const QString& caption) {
        QString shown;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && ++i == caption.size())
                break;
            shown += caption[i];
        }
        return shown;
    }
};

class SpokenLabel : public QAccessibleWidget {
public:
    explicit SpokenLabel(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Label*>(widget())->SpokenText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const Label*>(widget())->IsSilent())
            state.invisible = true;
        return state;
    }
};

// The focus left in the place of a control disabled or hidden under it is read as that control, now
// unavailable.
class LostControlPlace : public QAccessibleWidget {
public:
    explicit LostControlPlace(FocusPlace* place) : QAccessibleWidget(place) {}

    QAccessible::Role role() const override {
        QAccessibleInterface* control = Control();
        return control ? control->role() : QAccessible::Client;
    }
    QString text(QAccessible::Text kind) const override {
        QAccessibleInterface* control = Control();
        return control ? control->text(kind) : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.disabled = true;
        return state;
    }

private:
    QAccessibleInterface* Control() const {
        QWidget* control = static_cast<const FocusPlace*>(widget())->Control();
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }
};

// A command on the menu bar, as Qt's own menu item reads it, with the name the program gave it.
class NamedMenuCommand : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit NamedMenuCommand(QAction* action) : Action(action) {}

    bool isValid() const override { return !Action.isNull(); }
    QObject* object() const override { return Action; }
    QWindow* window() const override {
        QWidget* bar = MenuBar();
        return bar ? bar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        QWidget* bar = MenuBar();
        return bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (!Action)
            return {};
        // The visible text stands in for a missing tool tip, so it is no description.
        if (kind == QAccessible::Name)
            return Action->property(SpokenNameProperty).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QMenuBar* bar = MenuBar();
        if (!bar)
            return {};
        const QRect place = bar->actionGeometry(Action);
        return {bar->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.disabled = !Action || !Action->isEnabled();
        state.invisible = !Action || !Action->isVisible() || !MenuBar() || !MenuBar()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (Action && name == pressAction())
            Action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenuBar* MenuBar() const {
        if (!Action)
            return nullptr;
        for (QObject* owner : Action->associatedObjects())
            if (auto* bar = qobject_cast<QMenuBar*>(owner))
                return bar;
        return nullptr;
    }

    QPointer<QAction> Action;
};

// The program as a whole is read out by its title; its application name is the one the desktop knows
// it by ("lumerka-game").
class TitledApplication : public QAccessibleApplication {
public:
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return ApplicationTitle;
        return QAccessibleApplication::text(kind);
    }
};

// Asked with the most derived class name first, so forms::Label gets its own reading before Qt's
// factory would give it that of a plain QLabel.
QAccessibleInterface* CreateInterface(const QString& className, QObject* object) {
    if (object == QCoreApplication::instance())
        return new TitledApplication;
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new SpokenLabel(static_cast<Label*>(object));
    if (const QVariant role = object->property(ReadAsProperty); role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    if (Descriptions().count(object) != 0)
        return new DescribedButton(static_cast<QPushButton*>(object));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new SpokenNotification(static_cast<Announcer*>(object));
    if (className == QLatin1String(FocusPlace::staticMetaObject.className()))
        return new LostControlPlace(static_cast<FocusPlace*>(object));
    if (className == QLatin1String("QAction") && object->property(SpokenNameProperty).isValid())
        return new NamedMenuCommand(static_cast<QAction*>(object));
    return nullptr;
}

} // namespace

void InstallScreenReaderNames() {
    QAccessible::installFactory(CreateInterface);
}

void ReadWindowAs(QWidget& window, QAccessible::Role role) {
    window.setProperty(ReadAsProperty, static_cast<int>(role));
}

void DescribeAsAsked(QPushButton& button, std::function<QString()> description) {
    Descriptions()[&button] = std::move(description);
    QObject::connect(&button, &QObject::destroyed, [&button] { Descriptions().erase(&button); });
}

void SetSpokenName(QAction& action, const QString& name) {
    action.setProperty(SpokenNameProperty, name);
}

} // namespace forms
