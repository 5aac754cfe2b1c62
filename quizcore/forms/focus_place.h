#pragma once

#include <QPointer>
#include <QWidget>

namespace forms {

// Where the keyboard focus rests when the focused control is disabled or hidden under it. Qt would hand
// the focus on to the next control, so that a second press of Enter or Space would press a control the
// player never aimed at; here the key presses nothing, and Tab and Shift+Tab go on from the lost
// control's place in the tab order. A screen reader reads it as that control, unavailable.
class FocusPlace : public QWidget {
    Q_OBJECT
public:
    explicit FocusPlace(QWidget& window);

    // The control whose place the focus holds.
    QWidget* Control() const { return LostControl; }

    // For a window's focusNextPrevChild: when Qt moves the focus because the focused control has just
    // been disabled or hidden, the focus stays in its place instead and this returns true.
    static bool KeepInPlace(QWidget& window);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Hold(QWidget& control);

    QPointer<QWidget> LostControl;
};

} // namespace forms
