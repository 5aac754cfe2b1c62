#include "forms/stretched_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace forms {

namespace {

// Weights in 256ths: a channel times its weight fits in 16 bits.
constexpr int WeightBits = 8;
constexpr int WeightOne = 1 << WeightBits;
constexpr int Channels = 4;

// For each pixel of the result along one axis: the first source pixel it is made of and how many, and
// their weights, which add up to WeightOne, from Offset on in Weights.
struct Axis {
    struct Span {
        int First = 0;
        int Count = 0;
        std::size_t Offset = 0;
    };
    std::vector<Span> Spans;
    std::vector<std::uint16_t> Weights;
    int WidestSpan = 0;
};

Axis AxisOf(int from, int to) {
    const double step = static_cast<double>(from) / to;
    // Shrinking widens the filter to the step, so that every source pixel counts; growing interpolates
    // between the two nearest.
    const double radius = std::max(step, 1.0);
    Axis axis;
    axis.Spans.resize(static_cast<std::size_t>(to));
    std::vector<double> raw;
    for (int out = 0; out < to; ++out) {
        const double centre = (out + 0.5) * step - 0.5;
        const int first = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
        const int last = std::min(from - 1, static_cast<int>(std::ceil(centre + radius)) - 1);
        raw.clear();
        double sum = 0;
        for (int in = first; in <= last; ++in) {
            raw.push_back(std::max(0.0, 1.0 - std::abs(in - centre) / radius));
            sum += raw.back();
        }
        // Never empty: the centre lies within half a pixel of the source, the radius is a pixel or more.
        const int count = static_cast<int>(raw.size());
        axis.Spans[static_cast<std::size_t>(out)] = {first, count, axis.Weights.size()};
        axis.WidestSpan = std::max(axis.WidestSpan, count);
        int given = 0;
        for (const double weight : raw) {
            axis.Weights.push_back(static_cast<std::uint16_t>(std::lround(weight / sum * WeightOne)));
            given += axis.Weights.back();
        }
        // The rounding's remainder goes to the heaviest tap, so that a flat colour stays exactly itself.
        const auto begin = axis.Weights.end() - count;
        *std::max_element(begin, axis.Weights.end()) += static_cast<std::uint16_t>(WeightOne - given);
    }
    return axis;
}

// One row of the result from the source rows of `span`, channel by channel: a loop the compiler turns
// into vector instructions.
void BlendRows(const std::vector<const std::uint8_t*>& rows, const std::uint16_t* weights, int count,
               std::size_t bytes, std::vector<std::uint16_t>& sums, std::uint8_t* out) {
    std::fill(sums.begin(), sums.end(), static_cast<std::uint16_t>(WeightOne / 2));
    for (int tap = 0; tap < count; ++tap) {
        const std::uint8_t* row = rows[static_cast<std::size_t>(tap)];
        const std::uint16_t weight = weights[tap];
        for (std::size_t i = 0; i < bytes; ++i)
            sums[i] = static_cast<std::uint16_t>(sums[i] + row[i] * weight);
    }
    for (std::size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(sums[i] >> WeightBits);
}

// One pixel of the result from the pixels of `span` in one row.
std::uint32_t BlendAcross(const std::uint8_t* row, const Axis::Span& span, const std::uint16_t* weights) {
    std::uint32_t sums[Channels] = {WeightOne / 2, WeightOne / 2, WeightOne / 2, WeightOne / 2};
    const std::uint8_t* pixel = row + static_cast<std::size_t>(span.First) * Channels;
    for (int tap = 0; tap < span.Count; ++tap, pixel += Channels) {
        for (int channel = 0; channel < Channels; ++channel)
            sums[channel] += pixel[channel] * std::uint32_t{weights[tap]};
    }
    std::uint8_t bytes[Channels];
    for (int channel = 0; channel < Channels; ++channel)
        bytes[channel] = static_cast<std::uint8_t>(sums[channel] >> WeightBits);
    std::uint32_t blended;
    std::memcpy(&blended, bytes, sizeof blended);
    return blended;
}

class ImageRows : public PictureRows {
public:
    explicit ImageRows(const QImage& image)
        : Image(image.format() == QImage::Format_RGB32 ? image
                                                       : image.convertToFormat(QImage::Format_RGB32)) {}
    QSize Size() const override { return Image.size(); }
    bool ReadRow(std::uint32_t* row) override {
        std::memcpy(row, Image.constScanLine(Next++), static_cast<std::size_t>(Image.width()) * sizeof *row);
        return true;
    }

private:
    const QImage Image;
    int Next = 0;
};

} // namespace

QImage Stretched(PictureRows& rows, QSize size) {
    const QSize from = rows.Size();
    if (from.isEmpty() || size.isEmpty())
        return {};
    QImage result(size, QImage::Format_RGB32);
    if (result.isNull())
        return {};
    // Down first, then across: each row of the result blends a few source rows into one as wide as the
    // source, then that row's pixels across. The source rows kept are a ring of the widest span.
    const Axis down = AxisOf(from.height(), size.height());
    const Axis across = AxisOf(from.width(), size.width());
    const auto width = static_cast<std::size_t>(from.width());
    const auto ringRows = static_cast<std::size_t>(down.WidestSpan);
    std::vector<std::uint32_t> ring(ringRows * width);
    std::vector<std::uint32_t> blended(width);
    std::vector<std::uint16_t> sums(width * Channels);
    std::vector<const std::uint8_t*> spanRows(ringRows);
    const auto ringRow = [&](int row) {
        return ring.data() + static_cast<std::size_t>(row) % ringRows * width;
    };
    int read = 0;
    for (int y = 0; y < size.height(); ++y) {
        const Axis::Span& span = down.Spans[static_cast<std::size_t>(y)];
        // Spans only move down, so a row that falls out of the ring is never needed again.
        for (; read < span.First + span.Count; ++read) {
            if (!rows.ReadRow(ringRow(read)))
                return {};
        }
        for (int tap = 0; tap < span.Count; ++tap)
            spanRows[static_cast<std::size_t>(tap)] =
                reinterpret_cast<const std::uint8_t*>(ringRow(span.First + tap));
        BlendRows(spanRows, &down.Weights[span.Offset], span.Count, width * Channels, sums,
                  reinterpret_cast<std::uint8_t*>(blended.data()));
        auto* out = reinterpret_cast<std::uint32_t*>(result.scanLine(y));
        const auto* row = reinterpret_cast<const std::uint8_t*>(blended.data());
        for (int x = 0; x < size.width(); ++x) {
            const Axis::Span& pixels = across.Spans[static_cast<std::size_t>(x)];
            out[x] = BlendAcross(row, pixels, &across.Weights[pixels.Offset]);
        }
    }
    return result;
}

QImage Stretched(const QImage& source, QSize size) {
    if (source.isNull())
        return {};
    ImageRows rows(source);
    return Stretched(rows, size);
}

} // namespace forms
