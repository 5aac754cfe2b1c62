#pragma once

#include <QWidget>

namespace forms {

// The steps a window may run around its showing.
class Form {
public:
    virtual ~Form() = default;
    // Runs when the window goes from hidden to visible, inside ShowForm, before it is on the screen.
    virtual void Showing() {}
    // Runs each time the window becomes the program's active window after another window of the
    // program was; switching to another application and back does not count.
    virtual void Activated() {}
};

// Shows a window without making it modal: its show step (when it was hidden, errors reported in the
// error box), then visible, no longer minimised, in front and activated, with the activation step run
// before returning.
void ShowForm(QWidget& window);

// Whether the window is the program's active window, as the activation steps count it: also while
// the window system has yet to carry out an activation that ShowForm asked for.
bool IsActiveForm(const QWidget& window);

// A notice or other window beside the main one: ordinary resizable frame with system menu, minimise
// and maximise boxes, hidden by its close box, never keeping the program running once the main window
// is closed; button-face background, the 11-pixel window font, placed by its designed outer geometry.
void MakeSecondaryWindow(QWidget& window, const char* name, const QString& caption, int left, int top,
                         int outerWidth, int outerHeight);

// Places a window by its designed outer geometry: a frame of 4 pixels on each side and a caption bar
// of 26 pixels, so the client area is the outer size less 8 × 34.
void PlaceWindow(QWidget& window, int left, int top, int outerWidth, int outerHeight);
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 34;

// Once per program, after the QApplication exists: fonts, Qt's Russian texts, activation tracking,
// application font, the Enter key on buttons, the screen reader's names.
void InitApplication();

} // namespace forms
