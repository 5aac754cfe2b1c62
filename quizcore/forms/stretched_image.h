#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

namespace forms {

// A picture read row by row from the top, each row Size().width() 32-bit pixels (0xffRRGGBB).
class PictureRows {
public:
    virtual ~PictureRows() = default;
    virtual QSize Size() const = 0;
    // Writes the next row into `row`; false when it cannot be read.
    virtual bool ReadRow(std::uint32_t* row) = 0;
};

// The picture stretched to `size` without keeping proportions, each axis resampled with a tent filter as
// wide as the step between source pixels, so that a shrunk photograph keeps its detail without aliasing.
// The rows are read once, in order, and only the few that one row of the result is made of are kept, so
// the result is the only picture-sized memory. Runs on the calling thread alone: Qt's own smooth scaling
// hands large images to a pool of threads that then stays for the life of the program. A null image for
// an empty size or picture, or a row that cannot be read.
QImage Stretched(PictureRows& rows, QSize size);
// The same for a picture in memory.
QImage Stretched(const QImage& source, QSize size);

} // namespace forms
