#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <future>

namespace forms {

// Decodes JPEG bytes with libjpeg; a null image when the bytes are no JPEG it can read.
QImage DecodeJpeg(const QByteArray& jpeg);

// A picture that fills its parent's client area, stretched without keeping proportions. The image is
// decoded once; the copy scaled to the area's device pixels is kept for as long as they stay the same.
// Decoding, and scaling to the size the window is expected to open with, run on a thread of their own
// while the rest of the window is built; whatever needs the picture first waits for them.
class StretchedPicture : public QWidget {
    Q_OBJECT
public:
    StretchedPicture(QWidget* parent, const char* name, const QString& jpegResource, QSize expectedSize);
    const QImage& Picture() const;
    // The copy drawn last, in device pixels; null before the first paint.
    const QPixmap& ScaledPicture() const { return Scaled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Prepared {
        QImage Source;
        QImage Scaled;
    };
    static Prepared Prepare(const QString& jpegResource, QSize devicePixels);
    void TakePrepared() const;

    // Filled from the thread's result the first time the picture is needed.
    mutable std::future<Prepared> Pending;
    mutable QImage Image;
    mutable QImage Prescaled;
    QPixmap Scaled;
};

} // namespace forms
