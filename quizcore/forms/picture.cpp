#include "forms/picture.h"

#include "forms/jpeg_decoder.h"
#include "forms/resource_bytes.h"
#include "forms/stretched_image.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <new>

namespace forms {

StretchedPicture::StretchedPicture(QWidget* parent, const char* name, const QString& jpegResource,
                                   QSize expectedSize)
    : QWidget(parent), Resource(jpegResource) {
    setObjectName(QString::fromLatin1(name));
    // A window opens on the screen its parent is on, so its ratio is the one to expect.
    const QSize devicePixels = (QSizeF(expectedSize) * parent->devicePixelRatioF()).toSize();
    Pending = std::async(std::launch::async | std::launch::deferred, Prepare, jpegResource, devicePixels);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

QImage StretchedPicture::Prepare(const QString& jpegResource, QSize devicePixels) {
    // Out of memory leaves the picture out, as a resource that cannot be read does.
    try {
        const QByteArray jpeg = ResourceBytes(jpegResource);
        JpegRows rows(jpeg, devicePixels);
        return Stretched(rows, devicePixels);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool StretchedPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void StretchedPicture::paintEvent(QPaintEvent* event) {
    // Stretched from the source to the screen's own pixels, so that a high-density screen shows the
    // photograph's detail instead of a doubled low-density copy.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (!Unreadable && (Scaled.size() != devicePixels || Scaled.devicePixelRatio() != ratio)) {
        QImage stretched = Pending.valid() ? Pending.get() : QImage();
        // Decoded again for any other size: a resize is rare, and no full-size copy stays in memory.
        if (stretched.size() != devicePixels)
            stretched = Prepare(Resource, devicePixels);
        Unreadable = stretched.isNull() && !devicePixels.isEmpty();
        Scaled = QPixmap::fromImage(std::move(stretched));
        Scaled.setDevicePixelRatio(ratio);
    }
    if (Scaled.isNull())
        return;
    // One rectangle of the area at a time: under a clip of one rectangle Qt copies the pixels; under the
    // whole area, which the opaque controls on top cut into many rectangles, it blends them row by row
    // and hands the rows to a pool of threads that then stays for the life of the program.
    QPainter painter(this);
    for (const QRect& rectangle : event->region()) {
        painter.setClipRect(rectangle);
        painter.drawPixmap(0, 0, Scaled);
    }
}

} // namespace forms
