#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <future>

namespace forms {

// A picture that fills its parent's client area, stretched without keeping proportions. It is decoded
// and stretched to the area's device pixels, and that copy is kept for as long as they stay the same.
// The copy for the size the window is expected to open with is made on a thread of its own while the
// rest of the window is built; the first paint waits for it.
class StretchedPicture : public QWidget {
    Q_OBJECT
public:
    StretchedPicture(QWidget* parent, const char* name, const QString& jpegResource, QSize expectedSize);
    // The copy drawn last, in device pixels; null before the first paint.
    const QPixmap& ScaledPicture() const { return Scaled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static QImage Prepare(const QString& jpegResource, QSize devicePixels);

    QString Resource;
    std::future<QImage> Pending;
    QPixmap Scaled;
    // Set when the resource could not be decoded, so that no later paint tries again.
    bool Unreadable = false;
};

} // namespace forms
