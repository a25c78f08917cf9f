/*
 * Holds the geometry of a net's record and the text form of its pipe lines. Contains decides
 * whether a point is on the axis, ContainsReach bounds that test for spatial filing, and
 * GetNetPoints turns an axis point into one point per pipe line met there. The text form separates
 * records with ";" and fields with "#", escaping both inside marks and labels, so writing,
 * splitting and unescaping have to change together.
 */
#include "warmline/scheme/net/SchNetData.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "geometry/curves/LineSegment2d.h"
#include "warmline/options/OptionVariables.h"

namespace wl::scheme {

using kest::geometry::CLineSegment2d;
using kest::geometry::CPoint2d;
using kest::geometry::CVector2d;

namespace {

constexpr double kOnAxis = 1e-6;
constexpr wchar_t kEscape = L'\\';

bool SamePoint(const CPoint2d& a, const CPoint2d& b) {
    return std::abs(a.x - b.x) <= kOnAxis && std::abs(a.y - b.y) <= kOnAxis;
}

void AppendText(const CString& value, CString& text) {
    // Split drops empty pieces, so an empty mark or label would leave a record with three fields,
    // which the parser refuses. The space keeps the field in place and is read back as a space.
    if (value.IsEmpty()) {
        text += L" ";
        return;
    }
    for (int i = 0; i < value.GetLength(); ++i) {
        const wchar_t ch = value[i];
        if (ch == kEscape || ch == L'#' || ch == L';') text.AppendChar(kEscape);
        text.AppendChar(ch);
    }
}

void AppendPoint(const CPoint2d& point, CString& text) {
    text.AppendFormat(L"%.14f+%.14f", point.x, point.y);
}

// Cuts at the unescaped delimiter, dropping empty pieces; the escapes stay in the pieces.
std::vector<CString> Split(const CString& text, wchar_t delimiter) {
    std::vector<CString> pieces;
    CString piece;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        // The escaped character is copied along with its escape, so it cannot act as a delimiter
        // here or in a later split of the piece. A "\" at the very end has nothing to escape and
        // is kept as an ordinary character.
        if (ch == kEscape && i + 1 < text.GetLength()) {
            piece.AppendChar(ch);
            piece.AppendChar(text[++i]);
            continue;
        }
        if (ch != delimiter) {
            piece.AppendChar(ch);
            continue;
        }
        if (!piece.IsEmpty()) pieces.push_back(piece);
        piece.Empty();
    }
    if (!piece.IsEmpty()) pieces.push_back(piece);
    return pieces;
}

// A "\" before any other character is an ordinary one, as texts written before the escapes
// may hold.
CString Unescape(const CString& piece) {
    CString text;
    for (int i = 0; i < piece.GetLength(); ++i) {
        const wchar_t ch = piece[i];
        if (ch == kEscape && i + 1 < piece.GetLength()) {
            const wchar_t next = piece[i + 1];
            if (next == kEscape || next == L'#' || next == L';') {
                text.AppendChar(next);
                ++i;
                continue;
            }
        }
        text.AppendChar(ch);
    }
    return text;
}

bool ParsePoint(const CString& part, CPoint2d& point) {
    const std::vector<CString> xy = Split(part, L'+');
    if (xy.size() != 2) return false;
    // Text that is not a number reads as 0; only the count of coordinates can make the point fail.
    point.set(std::wcstod(xy[0].GetString(), nullptr), std::wcstod(xy[1].GetString(), nullptr));
    return true;
}

}  // namespace

bool SchNetData::Contains(const CPoint2d& point) const {
    // The detour through the point may exceed the axis length by less than kOnAxis. This is looser
    // across the axis than along it: on an axis 10 long, a point about 0.002 off the middle still
    // passes.
    return point.distanceTo(startPt) + point.distanceTo(endPt) - startPt.distanceTo(endPt) <
           kOnAxis;
}

double SchNetData::ContainsReach() const {
    // The points of Contains lie within an ellipse about the axis: its half width, and its
    // reach beyond the ends, kOnAxis / 2.
    const double length = startPt.distanceTo(endPt);
    // For a length of 10 this gives about 0.002237. The added kOnAxis covers the reach beyond the
    // ends and leaves a margin for rounding.
    return 0.5 * std::sqrt(kOnAxis * (2.0 * length + kOnAxis)) + kOnAxis;
}

double SchNetData::BundleReach(const CPoint2d& point) const {
    // With no pipe lines the reach is 0.
    double reach = 0.0;
    for (const NetInfo& line : netInfoVec)
        reach = std::max(reach,
                         CLineSegment2d(line.p1, line.p2).closestPointTo(point).distanceTo(point));
    return reach;
}

bool SchNetData::GetNetPoints(const CPoint2d& point, std::vector<CPoint2d>& points) const {
    points.clear();
    const CLineSegment2d axis(startPt, endPt);
    // This measures plain distance, so off the middle of an axis it is stricter than Contains.
    if (axis.closestPointTo(point).distanceTo(point) > kOnAxis) return false;
    // At the axis ends the pipe lines' own ends are taken, since at a bend they need not lie
    // square to the axis, where a perpendicular could miss them.
    if (SamePoint(point, startPt)) {
        for (const NetInfo& line : netInfoVec) points.push_back(line.p1);
    } else if (SamePoint(point, endPt)) {
        for (const NetInfo& line : netInfoVec) points.push_back(line.p2);
    } else {
        // The reach applies to each side of the point: four lines at a spacing of 5 give 22. Lines
        // the cross line misses are skipped, so the points may be fewer than the pipe lines and
        // their indices need not match.
        const double reach = static_cast<double>(netInfoVec.size()) *
                                 OptionValue<double>(L"scheme", L"scheme-net-disp") +
                             2.0;
        const CVector2d across = (endPt - startPt).perpVector().normal() * reach;
        const CLineSegment2d cross(point - across, point + across);
        for (const NetInfo& line : netInfoVec) {
            CPoint2d crossing;
            if (cross.intersectWith(CLineSegment2d(line.p1, line.p2), crossing))
                points.push_back(crossing);
        }
    }
    return !points.empty();
}

bool FormatNetInfoVec(const std::vector<NetInfo>& lines, CString& text) {
    for (const NetInfo& line : lines) {
        // A line marked T1 with an empty label becomes "T1#x+y#x+y# #;". The "#" before ";" adds
        // no fifth field, as Split drops the empty piece after it.
        AppendText(line.mark, text);
        text += L"#";
        AppendPoint(line.p1, text);
        text += L"#";
        AppendPoint(line.p2, text);
        text += L"#";
        AppendText(line.label, text);
        text += L"#;";
    }
    return true;
}

bool ParseNetInfoVec(const CString& text, std::vector<NetInfo>& lines) {
    lines.clear();
    // Records are cut first, then fields, and escapes are removed last; unescaping earlier would
    // turn a "#" inside a mark into a delimiter. On a false return the lines parsed so far stay in
    // the vector, and an empty text gives no lines and true.
    for (const CString& piece : Split(text, L';')) {
        const std::vector<CString> parts = Split(piece, L'#');
        if (parts.size() != 4) return false;
        NetInfo line;
        if (!ParsePoint(parts[1], line.p1) || !ParsePoint(parts[2], line.p2)) return false;
        line.mark = Unescape(parts[0]);
        line.label = Unescape(parts[3]);
        lines.push_back(line);
    }
    return true;
}

}  // namespace wl::scheme
