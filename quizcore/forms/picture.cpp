#include "forms/picture.h"

#include <QEvent>
#include <QFile>
#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <new>

namespace forms {

namespace {

// libjpeg reports a fatal error by calling error_exit, which by default ends the process.
struct JpegErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
};

void LeaveDecoder(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(decoder->err)->Escape, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Every libjpeg call stands here, so that the jump back from an error skips no C++ object of this
// function; `image` belongs to the caller.
bool ReadJpeg(jpeg_decompress_struct& decoder, JpegErrorManager& errors, const QByteArray& jpeg,
              QImage& image) {
    if (setjmp(errors.Escape))
        return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&decoder, TRUE);
    // Straight into Qt's 32-bit layout: scaling and drawing then need no conversion of their own.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    decoder.out_color_space = JCS_EXT_BGRX;
#else
    decoder.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&decoder);
    image = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                   QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& jpeg) {
    jpeg_decompress_struct decoder{};
    JpegErrorManager errors{};
    decoder.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = LeaveDecoder;
    errors.Base.output_message = IgnoreMessage;
    QImage image;
    const bool decoded = ReadJpeg(decoder, errors, jpeg, image);
    jpeg_destroy_decompress(&decoder);
    return decoded ? image : QImage();
}

StretchedPicture::StretchedPicture(QWidget* parent, const char* name, const QString& jpegResource,
                                   QSize expectedSize)
    : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    // A window opens on the screen its parent is on, so its ratio is the one to expect.
    const QSize devicePixels = (QSizeF(expectedSize) * parent->devicePixelRatioF()).toSize();
    Pending = std::async(std::launch::async | std::launch::deferred, Prepare, jpegResource, devicePixels);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
}

StretchedPicture::Prepared StretchedPicture::Prepare(const QString& jpegResource, QSize devicePixels) {
    // Out of memory leaves the picture out, as a resource that cannot be read does.
    try {
        Prepared prepared;
        QFile file(jpegResource);
        if (file.open(QIODevice::ReadOnly))
            prepared.Source = DecodeJpeg(file.readAll());
        if (!prepared.Source.isNull())
            prepared.Scaled =
                prepared.Source.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return prepared;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void StretchedPicture::TakePrepared() const {
    if (!Pending.valid())
        return;
    Prepared prepared = Pending.get();
    Image = std::move(prepared.Source);
    Prescaled = std::move(prepared.Scaled);
}

const QImage& StretchedPicture::Picture() const {
    TakePrepared();
    return Image;
}

bool StretchedPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    TakePrepared();
    if (Image.isNull())
        return;
    // Scaled from the source to the screen's own pixels, so that a high-density screen shows the
    // photograph's detail instead of a doubled low-density copy.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (Scaled.size() != devicePixels || Scaled.devicePixelRatio() != ratio) {
        // The copy scaled ahead is the same scaling of the same source, so it serves when the size is.
        QImage scaled = Prescaled.size() == devicePixels
                            ? std::move(Prescaled)
                            : Image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Prescaled = QImage();
        Scaled = QPixmap::fromImage(std::move(scaled));
        Scaled.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, Scaled);
}

} // namespace forms
