#include "forms/focus_place.h"

#include <QKeyEvent>

namespace forms {

namespace {

bool TakesTabFocus(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisible();
}

} // namespace

FocusPlace::FocusPlace(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("FocusPlace"));
    // Out of the tab order and of the mouse's way; it paints nothing.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool FocusPlace::KeepInPlace(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (!focused || qobject_cast<FocusPlace*>(focused) || (focused->isEnabled() && focused->isVisible()))
        return false;
    auto* place = window.findChild<FocusPlace*>(QString(), Qt::FindDirectChildrenOnly);
    if (!place)
        place = new FocusPlace(window);
    place->Hold(*focused);
    return true;
}

void FocusPlace::Hold(QWidget& control) {
    LostControl = &control;
    // Over the lost control, so that a screen reader's idea of where the focus is stays true.
    setGeometry(QRect(control.mapTo(window(), QPoint(0, 0)), control.size()));
    lower();
    show();
    setFocus(Qt::OtherFocusReason);
}

bool FocusPlace::focusNextPrevChild(bool next) {
    QWidget* from = LostControl ? LostControl.data() : this;
    for (QWidget* widget = next ? from->nextInFocusChain() : from->previousInFocusChain(); widget != from;
         widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (widget != this && widget->window() == window() && TakesTabFocus(*widget)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Enter and Space press nothing here; Esc still reaches a dialog, which closes.
void FocusPlace::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void FocusPlace::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

} // namespace forms
