#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace forms {

// Decodes JPEG bytes with libjpeg; a null image when the bytes are no JPEG it can read.
QImage DecodeJpeg(const QByteArray& jpeg);

// A picture that fills its parent's client area, stretched without keeping proportions. The image is
// decoded once; the copy scaled to the area's device pixels is kept for as long as they stay the same.
class StretchedPicture : public QWidget {
    Q_OBJECT
public:
    StretchedPicture(QWidget* parent, const char* name, const QString& jpegResource);
    const QImage& Picture() const { return Image; }
    // The copy drawn last, in device pixels; null before the first paint.
    const QPixmap& ScaledPicture() const { return Scaled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Image;
    QPixmap Scaled;
};

} // namespace forms
