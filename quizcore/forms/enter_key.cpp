#include "forms/enter_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace forms {

namespace {

class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus())
            return false;
        // A held key presses once: an answer must not be given again by the key's repeats.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

void MakeEnterPressFocusedButtons() {
    qApp->installEventFilter(new EnterPressesFocusedButton(qApp));
}

} // namespace forms
