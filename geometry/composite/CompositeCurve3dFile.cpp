// The binary file of the composite curve: little-endian, no header, no padding. A 32-bit
// piece count, then per piece a 32-bit kind and the body of that kind: a line segment's two
// ends, an arc's centre, normal, reference vector, radius and angles, a fourth-order curve's
// ends, radius and angle and a 32-bit concave flag; any other kind has no body.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"

namespace kest::geometry {

namespace {

class ByteWriter {
public:
    void putWord(std::uint32_t value) { putLittle(value, 4); }
    void putReal(double value) { putLittle(std::bit_cast<std::uint64_t>(value), 8); }
    void putPoint(const CPoint3d& p) { putReals({p.x, p.y, p.z}); }
    void putVector(const CVector3d& v) { putReals({v.x, v.y, v.z}); }
    void putReals(std::initializer_list<double> values) {
        for (const double value : values) putReal(value);
    }
    const std::string& bytes() const { return m_bytes; }

private:
    void putLittle(std::uint64_t bits, int count) {
        for (int i = 0; i < count; ++i) m_bytes.push_back(static_cast<char>(bits >> (8 * i)));
    }
    std::string m_bytes;
};

// Every take fails once the bytes run out, and the failure sticks.
class ByteReader {
public:
    explicit ByteReader(const std::string& bytes) : m_bytes(bytes) {}

    bool takeWord(std::uint32_t& value) {
        std::uint64_t bits = 0;
        if (!takeLittle(4, bits)) return false;
        value = static_cast<std::uint32_t>(bits);
        return true;
    }
    bool takeReal(double& value) {
        std::uint64_t bits = 0;
        if (!takeLittle(8, bits)) return false;
        value = std::bit_cast<double>(bits);
        return true;
    }
    bool takePoint(CPoint3d& p) { return takeReal(p.x) && takeReal(p.y) && takeReal(p.z); }
    bool takeVector(CVector3d& v) { return takeReal(v.x) && takeReal(v.y) && takeReal(v.z); }
    bool atEnd() const { return m_next == m_bytes.size(); }

private:
    bool takeLittle(std::size_t count, std::uint64_t& bits) {
        if (m_bytes.size() - m_next < count) return false;
        bits = 0;
        for (std::size_t i = 0; i < count; ++i) {
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_next + i]))
                    << (8 * i);
        }
        m_next += count;
        return true;
    }
    const std::string& m_bytes;
    std::size_t m_next = 0;
};

void writePiece(const CCurve3d& piece, ByteWriter& out) {
    const KeGe::EntityId kind = piece.type();
    out.putWord(static_cast<std::uint32_t>(kind));
    if (kind == KeGe::kLineSeg3d) {
        if (const auto* line = dynamic_cast<const CLineSegment3d*>(&piece)) {
            out.putPoint(line->startPointRef());
            out.putPoint(line->endPointRef());
        }
    } else if (kind == KeGe::kCircArc3d) {
        if (const auto* arc = dynamic_cast<const CCircArc3d*>(&piece)) {
            out.putPoint(arc->center());
            out.putVector(arc->normal());
            out.putVector(arc->refVec());
            out.putReals({arc->radius(), arc->startAngle(), arc->endAngle()});
        }
    } else if (kind == KeGe::kFourOrderCurve) {
        if (const auto* curve = dynamic_cast<const CFourOrderCurve*>(&piece)) {
            out.putPoint(curve->start());
            out.putPoint(curve->finish());
            out.putReals({curve->radius(), curve->angle()});
            out.putWord(curve->isConcave() ? 1 : 0);
        }
    }
}

// A record of another kind gives no piece and still succeeds.
bool readPiece(ByteReader& in, std::unique_ptr<CCurve3d>& piece) {
    std::uint32_t word = 0;
    if (!in.takeWord(word)) return false;
    const auto kind = static_cast<std::int32_t>(word);
    if (kind == KeGe::kLineSeg3d) {
        CPoint3d start;
        CPoint3d end;
        if (!in.takePoint(start) || !in.takePoint(end)) return false;
        piece = std::make_unique<CLineSegment3d>(start, end);
    } else if (kind == KeGe::kCircArc3d) {
        CPoint3d centre;
        CVector3d normal;
        CVector3d reference;
        double radius = 0.0;
        double startAngle = 0.0;
        double endAngle = 0.0;
        if (!in.takePoint(centre) || !in.takeVector(normal) || !in.takeVector(reference) ||
            !in.takeReal(radius) || !in.takeReal(startAngle) || !in.takeReal(endAngle)) {
            return false;
        }
        piece =
            std::make_unique<CCircArc3d>(centre, normal, reference, radius, startAngle, endAngle);
    } else if (kind == KeGe::kFourOrderCurve) {
        CPoint3d start;
        CPoint3d finish;
        double radius = 0.0;
        double angle = 0.0;
        std::uint32_t flag = 0;
        if (!in.takePoint(start) || !in.takePoint(finish) || !in.takeReal(radius) ||
            !in.takeReal(angle) || !in.takeWord(flag)) {
            return false;
        }
        // Only 1 means concave.
        piece = std::make_unique<CFourOrderCurve>(start, finish, radius, angle, flag == 1);
    }
    return true;
}

std::string diskPath(const char* fileName) {
    return platform::DiskPath(platform::Utf8ToWide(fileName));
}

}  // namespace

bool CCompositCurve3d::StoreTo(const char* fileName) const {
    if (fileName == nullptr) return false;
    ByteWriter out;
    out.putWord(GetCount());
    for (const auto& piece : *m_pieces) writePiece(*piece, out);
    std::wstring error;
    return platform::ReplaceFile(diskPath(fileName), out.bytes(), error);
}

bool CCompositCurve3d::LoadFrom(const char* fileName) {
    if (fileName == nullptr) return false;
    std::string bytes;
    std::wstring error;
    if (!platform::ReadWholeFile(diskPath(fileName), bytes, error)) return false;
    ByteReader in(bytes);
    std::uint32_t count = 0;
    if (!in.takeWord(count)) return false;
    // Gathered aside and appended only once the whole file has read, so that a damaged file
    // leaves the curve as it was; memory grows with what is read, not with the stored count.
    Pieces loaded;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CCurve3d> piece;
        if (!readPiece(in, piece)) return false;
        if (piece) loaded.push_back(std::move(piece));
    }
    if (!in.atEnd()) return false;
    for (auto& piece : loaded) m_pieces->push_back(std::move(piece));
    return true;
}

}  // namespace kest::geometry
