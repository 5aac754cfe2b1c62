#pragma once

#include "forms/stretched_image.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

namespace forms {

// The rows of a JPEG picture as libjpeg decodes them. For a picture to be shown at `shown` pixels, it
// decodes at the smallest of its halvings of the full size that comes within a tenth of that size both
// ways, so that stretching it has the fewest pixels to read; an empty `shown` keeps the full size.
// `jpeg` must outlive the rows.
class JpegRows : public PictureRows {
public:
    JpegRows(const QByteArray& jpeg, QSize shown);
    ~JpegRows() override;
    // Empty when the bytes are no JPEG that libjpeg can read.
    QSize Size() const override;
    bool ReadRow(std::uint32_t* row) override;

private:
    struct Decoder;
    std::unique_ptr<Decoder> State;
};

// The whole picture, at the scale JpegRows chooses; a null image when the bytes are no JPEG it can read.
QImage DecodeJpeg(const QByteArray& jpeg, QSize shown = QSize());

} // namespace forms
