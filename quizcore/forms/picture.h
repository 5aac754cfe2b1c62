#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace forms {

// Decodes JPEG bytes with libjpeg; a null image when the bytes are no JPEG it can read.
QImage DecodeJpeg(const QByteArray& jpeg);

// A picture that fills its parent's client area, stretched without keeping proportions. The image is
// decoded once; the scaled copy is kept for as long as the size stays the same.
class StretchedPicture : public QWidget {
    Q_OBJECT
public:
    StretchedPicture(QWidget* parent, const char* name, const QString& jpegResource);
    const QImage& Picture() const { return Image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Image;
    QPixmap Scaled;
};

} // namespace forms
