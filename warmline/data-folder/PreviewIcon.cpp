/*
 * Draws lines and circles into a small indexed bitmap and returns its bytes. The box around all
 * shapes is found first, because the canvas derives its scale and shifts from it before the first
 * stroke is plotted. Strokes are drawn as dense series of points, each mapped to one pixel. The
 * header, colour table and pixels are then joined in the order a packed bitmap needs.
 */
#include "warmline/data-folder/PreviewIcon.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/ui/windows/Dib.h"

namespace wl::datafolder {

namespace {

// Leaves 32 - 2 * 2 - 1 = 27 steps between the outermost pixels, columns 2 to 29.
constexpr int kMargin = 2;
constexpr int kColours = 256;

struct Box {
    // The limits start inverted, so the first point added sets all four.
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;

    void Add(double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

Box BoxOf(const std::vector<Shape>& shapes) {
    Box box;
    for (const Shape& shape : shapes) {
        if (const auto* line = std::get_if<LineShape>(&shape)) {
            box.Add(line->from.x, line->from.y);
            box.Add(line->to.x, line->to.y);
        } else {
            const auto& circle = std::get<CircleShape>(shape);
            box.Add(circle.centre.x - circle.radius, circle.centre.y - circle.radius);
            box.Add(circle.centre.x + circle.radius, circle.centre.y + circle.radius);
        }
    }
    return box;
}

// Pixels from the bottom row up, as the bitmap keeps them.
class Canvas {
public:
    explicit Canvas(const Box& box) : m_box(box) {
        const double span = std::max(box.maxX - box.minX, box.maxY - box.minY);
        const double room = kPreviewSize - 2 * kMargin - 1;
        // One scale from the longer side keeps the proportions: a box of 54 by 27 gets 0.5, fills
        // the width and is shifted up by 2 + (27 - 13.5) / 2 = 8.75 pixels. A box without extent
        // gets scale 0, and its shapes fall on one pixel near the middle.
        m_scale = span > 0.0 ? room / span : 0.0;
        m_shiftX = kMargin + (room - (box.maxX - box.minX) * m_scale) / 2.0;
        m_shiftY = kMargin + (room - (box.maxY - box.minY) * m_scale) / 2.0;
    }

    void Line(const AcGePoint2d& from, const AcGePoint2d& to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y) * m_scale;
        // Two samples a pixel leave no gaps in the stroke. The added step keeps the divisor above
        // zero for a line of no length.
        const int steps = static_cast<int>(std::ceil(length * 2.0)) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            Plot(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        }
    }

    void Circle(const AcGePoint2d& centre, double radius) {
        const double around = 2.0 * std::numbers::pi * radius * m_scale;
        // Small circles still get 16 points. The loop stops short of the full turn, which would
        // repeat the first point.
        const int steps = std::max(16, static_cast<int>(std::ceil(around * 2.0)));
        for (int i = 0; i < steps; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / steps;
            Plot(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
        }
    }

    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

private:
    void Plot(double x, double y) {
        const int column = static_cast<int>(std::lround(m_shiftX + (x - m_box.minX) * m_scale));
        // Row 0 is the bottom row, so y needs no flipping.
        const int row = static_cast<int>(std::lround(m_shiftY + (y - m_box.minY) * m_scale));
        if (column < 0 || column >= kPreviewSize || row < 0 || row >= kPreviewSize) return;
        m_pixels[static_cast<std::size_t>(row * kPreviewSize + column)] = kPreviewStroke;
    }

    Box m_box;
    double m_scale = 0.0;
    double m_shiftX = 0.0;
    double m_shiftY = 0.0;
    std::vector<std::uint8_t> m_pixels =
        std::vector<std::uint8_t>(kPreviewSize * kPreviewSize, kPreviewBackground);
};

// Copies the value's bytes as they lie in memory, so it suits plain structures without pointers.
template <typename Value>
void Append(std::vector<std::uint8_t>& bytes, const Value& value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

}  // namespace

std::vector<std::uint8_t> PreviewIcon(const std::vector<Shape>& shapes) {
    // Must come before the canvas: the box of no shapes is still infinite and would make the
    // shifts not a number.
    if (shapes.empty()) return {};
    Canvas canvas(BoxOf(shapes));
    for (const Shape& shape : shapes) {
        if (const auto* line = std::get_if<LineShape>(&shape))
            canvas.Line(line->from, line->to);
        else
            canvas.Circle(std::get<CircleShape>(shape).centre, std::get<CircleShape>(shape).radius);
    }
    BITMAPINFOHEADER header;
    header.biWidth = kPreviewSize;
    header.biHeight = kPreviewSize;
    header.biBitCount = 8;
    // A row of 32 one-byte pixels is already a multiple of four bytes, so the rows need no
    // padding.
    header.biSizeImage = kPreviewSize * kPreviewSize;
    header.biClrUsed = kColours;
    std::vector<std::uint8_t> bytes;
    Append(bytes, header);
    for (int colour = 0; colour < kColours; ++colour) {
        // Just the stroke index is black; the background index and the unused ones are white.
        const BYTE level = colour == kPreviewStroke ? 0 : 255;
        Append(bytes, RGBQUAD{level, level, level, 0});
    }
    bytes.insert(bytes.end(), canvas.Pixels().begin(), canvas.Pixels().end());
    return bytes;
}

}  // namespace wl::datafolder
