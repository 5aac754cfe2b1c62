#include "forms/jpeg_decoder.h"

#include <QtGlobal>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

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

// The scale in eighths to decode at for a picture shown at `shown` pixels: the smallest of the halvings
// whose output, ceil(side * eighths / 8), is at least nine tenths of it both ways, the rest being made
// up by the stretching. libjpeg-turbo halves fast; any other eighth takes longer than the full size.
unsigned ScaleInEighths(JDIMENSION width, JDIMENSION height, QSize shown) {
    if (shown.isEmpty())
        return 8;
    const auto nearlyCovers = [](JDIMENSION side, int needed, unsigned eighths) {
        return 10 * ((side * eighths + 7) / 8) >= 9 * static_cast<JDIMENSION>(needed);
    };
    unsigned eighths = 1;
    while (eighths < 8 &&
           !(nearlyCovers(width, shown.width(), eighths) && nearlyCovers(height, shown.height(), eighths)))
        eighths *= 2;
    return eighths;
}

} // namespace

struct JpegRows::Decoder {
    jpeg_decompress_struct Decompress{};
    JpegErrorManager Errors{};
    bool Created = false;
    bool Started = false;
    bool Broken = false;
};

namespace {

// Each function that calls libjpeg sets its own return point and holds no C++ object that the jump back
// from an error would skip.
bool Start(jpeg_decompress_struct& decompress, JpegErrorManager& errors, bool& created,
           const QByteArray& jpeg, QSize shown) {
    if (setjmp(errors.Escape))
        return false;
    jpeg_create_decompress(&decompress);
    created = true;
    jpeg_mem_src(&decompress, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&decompress, TRUE);
    decompress.scale_num = ScaleInEighths(decompress.image_width, decompress.image_height, shown);
    decompress.scale_denom = 8;
    // Straight into Qt's 32-bit layout: stretching and drawing then need no conversion of their own.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    decompress.out_color_space = JCS_EXT_BGRX;
#else
    decompress.out_color_space = JCS_EXT_XRGB;
#endif
    jpeg_start_decompress(&decompress);
    return true;
}

bool ReadScanline(jpeg_decompress_struct& decompress, JpegErrorManager& errors, std::uint32_t* row) {
    if (setjmp(errors.Escape))
        return false;
    auto* samples = reinterpret_cast<JSAMPROW>(row);
    return jpeg_read_scanlines(&decompress, &samples, 1) == 1;
}

} // namespace

JpegRows::JpegRows(const QByteArray& jpeg, QSize shown) : State(std::make_unique<Decoder>()) {
    State->Decompress.err = jpeg_std_error(&State->Errors.Base);
    State->Errors.Base.error_exit = LeaveDecoder;
    State->Errors.Base.output_message = IgnoreMessage;
    State->Started = Start(State->Decompress, State->Errors, State->Created, jpeg, shown);
}

JpegRows::~JpegRows() {
    if (State->Created)
        jpeg_destroy_decompress(&State->Decompress);
}

QSize JpegRows::Size() const {
    if (!State->Started)
        return {};
    return {static_cast<int>(State->Decompress.output_width),
            static_cast<int>(State->Decompress.output_height)};
}

bool JpegRows::ReadRow(std::uint32_t* row) {
    // A failed read leaves the decoder unusable, so every later one fails too.
    State->Broken = State->Broken || !State->Started ||
                    State->Decompress.output_scanline >= State->Decompress.output_height ||
                    !ReadScanline(State->Decompress, State->Errors, row);
    return !State->Broken;
}

QImage DecodeJpeg(const QByteArray& jpeg, QSize shown) {
    JpegRows rows(jpeg, shown);
    QImage image(rows.Size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y) {
        if (!rows.ReadRow(reinterpret_cast<std::uint32_t*>(image.scanLine(y))))
            return {};
    }
    return image;
}

} // namespace forms
