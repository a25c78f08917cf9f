/*
 * Takes the modeler's SAT text out of DXF groups, decodes it and cuts it into records, from which
 * it reads a faceted body or a flat outline, or moves the bodies and codes the text back into
 * groups. SatText owns the text and must be parsed before its records are used. The readers built
 * on RecordWalk follow pointer fields, which name records by position, and read the body's
 * transform before they place a point. Edits wait in a list until the changed text is asked for,
 * so the offsets found by the parse stay good until then.
 */
#include "platform/db/entities/imp/ModelerData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/ModelerTransform.h"
#include "platform/db/ids/AcDb.h"
#include "platform/ge/Vector3d.h"

namespace platform::db {

namespace {

// The most coded characters one group carries; a longer line goes on in further groups.
constexpr size_t kLineLimit = 255;

// The modeler's own character for a coded one and back; 'A' is coded as "^ ".
std::string Decoded(const std::string& coded) {
    std::string text;
    for (size_t i = 0; i < coded.size(); ++i) {
        const char c = coded[i];
        // Subtracting from 159 undoes itself, so both directions use the same step: 'B' (66)
        // becomes ']' (93), and ']' becomes 'B' again. A space stays as it is.
        text += c == ' ' ? ' ' : static_cast<char>(159 - static_cast<unsigned char>(c));
        // The space after '^' belongs to the coded letter and is passed over, so "^ ]" reads "AB".
        if (c == '^' && i + 1 < coded.size() && coded[i + 1] == ' ') ++i;
    }
    return text;
}

// The result is longer than the text by one character for each 'A', so lines have to be cut to
// length after coding, not before.
std::string Coded(const std::string& text) {
    std::string coded;
    for (const char c : text) {
        coded += c == ' ' ? ' ' : static_cast<char>(159 - static_cast<unsigned char>(c));
        if (c == 'A') coded += ' ';
    }
    return coded;
}

// Offsets instead of views, because an edit needs the token's place in the text and not just its
// characters.
struct Token {
    size_t begin;
    size_t size;
};

// One record of the text: its kind, its tokens up to the closing '#', where it lies.
struct Record {
    size_t begin;
    // One past the closing '#', so that replacing from begin to end takes the '#' along.
    size_t end;
    std::vector<Token> tokens;
};

// Call `parse` first and use the rest only when it returns true. Views returned by `word` and
// `kind` point into the text held here and last no longer than this object.
class SatText {
public:
    explicit SatText(std::string text) : m_text(std::move(text)) {}

    // False when the text is not records after a three-line header.
    bool parse() {
        size_t at = 0;
        // The header is passed over by counting line ends; of its contents just the version and
        // the count of records are looked at.
        for (int line = 0; line < 3; ++line) {
            at = m_text.find('\n', at);
            if (at == std::string::npos) return false;
            ++at;
        }
        m_headerEnd = at;
        size_t first = 0;
        const std::optional<Token> version = next(first);
        // The version is the first word of the text. A word that is no number gives 0, which
        // counts as a version without ids.
        m_version = version ? ReadVersion(word(*version)) : 0;
        for (;;) {
            std::optional<Token> token = next(at);
            if (!token) return false;
            // Looked for where a record would begin, so the same words inside a record do not end
            // the data.
            if (word(*token).starts_with("End-of-ACIS")) {
                m_end = token->begin;
                return true;
            }
            Record record{token->begin, 0, {}};
            // An index written before a record's kind is not one of its tokens.
            if (word(*token).starts_with('-') && (token = next(at)) == std::nullopt) return false;
            // The '#' must be a token of its own; one inside an "@N" text is part of that text and
            // does not close the record.
            while (token && word(*token) != "#") {
                record.tokens.push_back(*token);
                token = next(at);
            }
            if (!token) return false;
            record.end = token->begin + 1;
            m_records.push_back(record);
        }
    }

    // From version 700 on every record has an id after its attributes.
    bool withIds() const { return m_version >= 700; }

    std::string_view word(const Token& token) const {
        return std::string_view(m_text).substr(token.begin, token.size);
    }
    const std::vector<Record>& records() const { return m_records; }
    std::string_view kind(const Record& record) const {
        // A record of nothing but its '#' has an empty kind, which matches none of the kinds asked
        // for.
        return record.tokens.empty() ? std::string_view() : word(record.tokens.front());
    }

    // Edits, applied by `text` from the last to the first.
    void replace(Token token, std::string by) { m_edits.push_back({token, std::move(by)}); }
    void append(std::string record) { m_appended += record + "\n"; }

    std::string text() const {
        std::string out = m_text;
        // The records and the header, where the edits lie, come before the end mark, so inserting
        // there first moves none of them.
        out.insert(m_end, m_appended);
        std::vector<std::pair<Token, std::string>> edits = m_edits;
        // From the back to the front, so that a replacement of another length does not shift the
        // edits still to come.
        std::sort(edits.begin(), edits.end(),
                  [](const auto& a, const auto& b) { return a.first.begin > b.first.begin; });
        for (const auto& [token, by] : edits) out.replace(token.begin, token.size, by);
        return out;
    }

    // The count of records the header gives, 0 when it does not keep count.
    std::optional<Token> headerCount() const {
        size_t at = 0;
        // Passes over the version; the count is the second word. A word found beyond the header's
        // three lines is not a count.
        next(at);
        std::optional<Token> count = next(at);
        if (!count || count->begin >= m_headerEnd || word(*count) == "0") return std::nullopt;
        return count;
    }

private:
    // The next token from `at`; a string "@N text" is one token of its N characters.
    std::optional<Token> next(size_t& at) const {
        while (at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[at]))) ++at;
        if (at >= m_text.size()) return std::nullopt;
        const size_t begin = at;
        while (at < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[at]))) ++at;
        if (m_text[begin] == '@' && at > begin + 1) {
            size_t length = 0;
            const auto [end, error] = std::from_chars(&m_text[begin + 1], &m_text[at], length);
            // `at` stands behind the number, so one more for the space and then the text's length:
            // "@5 hello" has `at` at 2 and ends at 8. The end is held to the size of the text. A
            // word such as "@x" stays an ordinary token.
            if (error == std::errc() && end == &m_text[at])
                at = std::min(m_text.size(), at + 1 + length);
        }
        return Token{begin, at - begin};
    }

    static int ReadVersion(std::string_view word) {
        int version = 0;
        // On a word that does not start with a number from_chars leaves the 0 in place.
        std::from_chars(word.data(), word.data() + word.size(), version);
        return version;
    }

    std::string m_text;
    int m_version = 0;
    size_t m_headerEnd = 0;
    size_t m_end = 0;
    std::vector<Record> m_records;
    std::vector<std::pair<Token, std::string>> m_edits;
    std::string m_appended;
};

// The transform record's words after its common part.
std::optional<ModelerTransform> ReadTransform(const SatText& sat, const Record& record) {
    // Passes over the kind, the attribute pointer and, where records have one, the id; the words
    // of the transform start after them.
    const size_t first = sat.withIds() ? 3 : 2;
    std::vector<std::string_view> words;
    for (size_t i = first; i < record.tokens.size(); ++i)
        words.push_back(sat.word(record.tokens[i]));
    return TransformOfWords(words);
}

// The record of a transform, with the common part the body's records have.
std::string TransformRecord(const ModelerTransform& transform, bool withIds) {
    // The common part must have as many words as ReadTransform passes over, or a transform written
    // here would be read back shifted by one.
    return std::string(withIds ? "transform $-1 -1 " : "transform $-1 ") +
           TransformWords(transform) + " #";
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        // A line end that closes the text starts no further line, so text that ends in one comes
        // back from ModelerGroups and ModelerText without an extra line.
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The fields of a record after its kind and its common part: attribute, history and pattern.
std::vector<std::string_view> Fields(const SatText& sat, const Record& record) {
    std::vector<std::string_view> fields;
    // Passing over four tokens fits records with ids. Both callers that read shapes turn away text
    // without them before they get here.
    for (size_t i = 4; i < record.tokens.size(); ++i) fields.push_back(sat.word(record.tokens[i]));
    return fields;
}

// The index of the record a pointer field names; none for "$-1" or another field.
std::optional<size_t> Target(std::string_view field, size_t records) {
    if (!field.starts_with('$')) return std::nullopt;
    const std::optional<double> index = ReadModelerNumber(field.substr(1));
    // "$-1" reads as -1 and gives none, as does an index past the last record, so a returned index
    // can be used on the list directly.
    if (!index || *index < 0 || *index >= static_cast<double>(records)) return std::nullopt;
    return static_cast<size_t>(*index);
}

// The pointer fields of a record, in order, "$-1" included as none.
std::vector<std::optional<size_t>> Pointers(const SatText& sat, const Record& record) {
    std::vector<std::optional<size_t>> pointers;
    // Fields that are not pointers are left out, so positions in the result count pointers alone;
    // numbers or words between them do not shift it.
    for (const std::string_view field : Fields(sat, record))
        if (field.starts_with('$')) pointers.push_back(Target(field, sat.records().size()));
    return pointers;
}

bool Has(const std::vector<std::string_view>& fields, std::string_view word) {
    return std::find(fields.begin(), fields.end(), word) != fields.end();
}

// Follows the pointers between the records of a body.
class RecordWalk {
public:
    // Keeps a reference, so the text must outlive the walk.
    explicit RecordWalk(const SatText& sat) : m_sat(sat) {}

protected:
    std::string_view kind(size_t at) const { return m_sat.kind(m_sat.records()[at]); }
    std::vector<std::optional<size_t>> pointers(size_t at, std::string_view wanted) const {
        // A record of another kind gives an empty list. The callers' size checks therefore test
        // the kind as well.
        if (kind(at) != wanted) return {};
        return Pointers(m_sat, m_sat.records()[at]);
    }
    std::optional<size_t> next(size_t at, std::string_view wanted) const {
        const std::vector<std::optional<size_t>> fields = pointers(at, wanted);
        // The first pointer of a lump, shell, face or coedge is the next one in its chain; none
        // ends the chain.
        return fields.empty() ? std::nullopt : fields[0];
    }
    std::vector<std::string_view> fields(size_t at) const {
        return Fields(m_sat, m_sat.records()[at]);
    }
    // The numbers of the record after its first `skip` fields, `count` of them; none when
    // there are fewer.
    std::optional<std::vector<double>> numbers(size_t at, size_t skip, size_t count) const {
        const std::vector<std::string_view> all = fields(at);
        // Too few fields or one that is no number gives none for all of them, so a caller never
        // works with part of a point.
        if (all.size() < skip + count) return std::nullopt;
        std::vector<double> values;
        for (size_t i = skip; i < skip + count; ++i) {
            const std::optional<double> value = ReadModelerNumber(all[i]);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    }
    // Reads the body's transform, when it names one; false when it cannot be read.
    bool readTransform(const std::optional<size_t>& at) {
        // A body without a transform is where its points say; `placed`, `turned` and `scale` then
        // change nothing.
        if (!at) return true;
        if (kind(*at) != "transform") return false;
        m_transform = ReadTransform(m_sat, m_sat.records()[*at]);
        return m_transform.has_value();
    }
    // Turns first, then scales, then moves. The scale is kept apart from the linear part and has
    // to be applied here.
    AcGePoint3d placed(const AcGeVector3d& point) const {
        if (!m_transform) return AcGePoint3d::kOrigin + point;
        return AcGePoint3d::kOrigin +
               (m_transform->linear * point * m_transform->scale + m_transform->translation);
    }
    // A direction is neither scaled nor moved, so a unit vector keeps its length under a linear
    // part that only turns or mirrors.
    AcGeVector3d turned(const AcGeVector3d& direction) const {
        return m_transform ? m_transform->linear * direction : direction;
    }
    double scale() const { return m_transform ? m_transform->scale : 1.0; }
    // A negative determinant means the transform mirrors, which reverses the sense of turning
    // about a carried axis.
    bool reflects() const { return m_transform && LinearDeterminant(m_transform->linear) < 0.0; }
    // The location a point record holds, where the body's transform puts it.
    std::optional<AcGePoint3d> location(size_t point) const {
        if (kind(point) != "point") return std::nullopt;
        const std::vector<std::string_view> all = fields(point);
        if (all.size() < 3) return std::nullopt;
        // The coordinates are the last three fields, so they are counted from the end, whatever
        // comes before them.
        const std::optional<std::vector<double>> xyz = numbers(point, all.size() - 3, 3);
        if (!xyz) return std::nullopt;
        return placed(AcGeVector3d((*xyz)[0], (*xyz)[1], (*xyz)[2]));
    }

    const SatText& m_sat;

private:
    std::optional<ModelerTransform> m_transform;
};

// Reads the plane faces of the body's shells as polygons; false at the first face that is
// not one.
class FacetReader : public RecordWalk {
public:
    using RecordWalk::RecordWalk;

    // Empties the reader, so it is called once, after `body` has succeeded.
    std::vector<AcGePoint3d> takePoints() { return std::move(m_points); }

    bool body(size_t at, FacetedBody& out) {
        const std::vector<std::optional<size_t>> body = pointers(at, "body");
        // The third pointer is the transform. It has to be read before the faces, whose corners
        // are placed through it.
        if (body.size() < 3 || !readTransform(body[2])) return false;
        for (std::optional<size_t> lump = body[0]; lump; lump = next(*lump, "lump")) {
            const std::vector<std::optional<size_t>> fields = pointers(*lump, "lump");
            if (fields.size() < 2) return false;
            for (std::optional<size_t> shell = fields[1]; shell; shell = next(*shell, "shell")) {
                const std::vector<std::optional<size_t>> shellFields = pointers(*shell, "shell");
                if (shellFields.size() < 3) return false;
                // One face that cannot be read gives up the body, since a shell with a face left
                // out would be another shape.
                for (std::optional<size_t> face = shellFields[2]; face; face = next(*face, "face"))
                    if (!this->face(*face, out)) return false;
            }
        }
        return true;
    }

private:
    bool face(size_t at, FacetedBody& out) {
        const std::vector<std::optional<size_t>> fields = pointers(at, "face");
        // Of the face's pointers the second is its loop and the fifth its surface; the polygon
        // needs both.
        if (fields.size() < 5 || !fields[1] || !fields[4] || kind(*fields[4]) != "plane-surface")
            return false;
        const std::vector<std::optional<size_t>> loop = pointers(*fields[1], "loop");
        // A face with a hole is no single polygon.
        if (loop.size() < 2 || loop[0] || !loop[1]) return false;
        std::vector<int> polygon;
        // The loop names one coedge, and the walk must come back to that same one.
        std::optional<size_t> coedge = loop[1];
        // The step count stops a chain that runs in a circle without coming back to its first
        // coedge.
        for (size_t steps = 0; coedge && steps <= m_sat.records().size(); ++steps) {
            const std::optional<int> corner = start(*coedge);
            if (!corner) return false;
            polygon.push_back(*corner);
            coedge = next(*coedge, "coedge");
            if (coedge == loop[1]) break;
        }
        // A chain that ended or never closed is refused, and so are two corners, which bound no
        // area.
        if (coedge != loop[1] || polygon.size() < 3) return false;
        // The loop runs about the surface's normal, and a reversed face looks the other way, so
        // its corners are listed backwards.
        if (Has(Fields(m_sat, m_sat.records()[at]), "reversed"))
            std::reverse(polygon.begin(), polygon.end());
        out.polygons.push_back(std::move(polygon));
        return true;
    }

    // The corner a coedge starts at: its edge's start, or its end where the coedge runs
    // against the edge.
    std::optional<int> start(size_t coedge) {
        const std::vector<std::optional<size_t>> fields = pointers(coedge, "coedge");
        if (fields.size() < 4 || !fields[3]) return std::nullopt;
        const bool reversed = Has(Fields(m_sat, m_sat.records()[coedge]), "reversed");
        const std::vector<std::optional<size_t>> edge = pointers(*fields[3], "edge");
        // A polygon can only hold straight sides, so an edge on another curve fails the face and
        // with it the body.
        if (edge.size() < 4 || !edge[0] || !edge[1] || !edge[3] ||
            kind(*edge[3]) != "straight-curve")
            return std::nullopt;
        return corner(reversed ? *edge[1] : *edge[0]);
    }

    std::optional<int> corner(size_t vertex) {
        const auto known = m_corners.find(vertex);
        // Coedges that meet at a vertex record get the same index, so neighbouring polygons share
        // corners instead of repeating points.
        if (known != m_corners.end()) return known->second;
        const std::vector<std::optional<size_t>> fields = pointers(vertex, "vertex");
        // The point is the last pointer of a vertex, so it is found from the back.
        if (fields.empty() || !fields.back()) return std::nullopt;
        const std::optional<AcGePoint3d> point = location(*fields.back());
        if (!point) return std::nullopt;
        m_points.push_back(*point);
        // Indices count from 0 into the list `takePoints` hands out; a point is numbered by the
        // place it was just given.
        m_corners[vertex] = static_cast<int>(m_points.size() - 1);
        return m_corners[vertex];
    }

    std::map<size_t, int> m_corners;
    std::vector<AcGePoint3d> m_points;
};

constexpr double kPi = 3.14159265358979323846;

bool Near(double a, double b, double size) {
    // The tolerance is 1e-9 for sizes up to 1 and grows with larger ones: at a size of 1000 it is
    // 1e-6.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, size);
}

// Reads a region's one plane face, bounded by one loop of straight edges and circular arcs in
// its plane, as the outline in the plane's own coordinates; none for any other body.
class OutlineReader : public RecordWalk {
public:
    using RecordWalk::RecordWalk;

    std::optional<ModelerOutline> body(size_t at) {
        const std::vector<std::optional<size_t>> body = pointers(at, "body");
        if (body.size() < 3 || !body[0] || !readTransform(body[2])) return std::nullopt;
        const std::vector<std::optional<size_t>> lump = pointers(*body[0], "lump");
        // A next lump, like a next shell or face further down, means the body is more than one
        // face and has no single outline.
        if (lump.size() < 2 || lump[0] || !lump[1]) return std::nullopt;
        const std::vector<std::optional<size_t>> shell = pointers(*lump[1], "shell");
        if (shell.size() < 3 || shell[0] || !shell[2]) return std::nullopt;
        const std::vector<std::optional<size_t>> face = pointers(*shell[2], "face");
        if (face.size() < 5 || face[0] || !face[1] || !face[4] || kind(*face[4]) != "plane-surface")
            return std::nullopt;
        // The first three numbers of the plane are a point on it, the next three its normal; the
        // normal alone is needed, as the elevation comes from the corners.
        const std::optional<std::vector<double>> plane = numbers(*face[4], 3, 3);
        const std::vector<std::optional<size_t>> loop = pointers(*face[1], "loop");
        // A face with a hole has no single outline.
        if (!plane || loop.size() < 2 || loop[0] || !loop[1]) return std::nullopt;
        // Set before `outline` runs, because the plane's coordinates and the signs of the bulges
        // both depend on it.
        m_normal = turned(AcGeVector3d((*plane)[0], (*plane)[1], (*plane)[2]));
        if (m_normal.isZeroLength()) return std::nullopt;
        m_normal.normalize();
        // A reversed face looks against its surface's normal, and the outline is given as seen
        // from the face's own side.
        if (Has(fields(*shell[2]), "reversed")) m_normal.negate();
        return outline(*loop[1]);
    }

private:
    std::optional<ModelerOutline> outline(size_t first) {
        ModelerOutline out{{}, m_normal, 0.0};
        std::optional<size_t> coedge = first;
        std::optional<AcGePoint3d> end;
        // As in the facets, the step count ends a chain that never returns to its first coedge.
        for (size_t steps = 0; coedge && steps <= m_sat.records().size(); ++steps) {
            const std::optional<Travel> travel = this->travel(*coedge);
            // Each segment has to start where the one before it ended; a gap would be lost in a
            // list of connected segments.
            if (!travel || (end && !end->isEqualTo(travel->from))) return std::nullopt;
            if (!addTravel(*travel, out)) return std::nullopt;
            end = travel->to;
            coedge = next(*coedge, "coedge");
            if (coedge == first) break;
        }
        if (coedge != first || out.outline.empty()) return std::nullopt;
        return out;
    }

    // One coedge in the loop's direction: its ends and, for an arc, its circle.
    struct Travel {
        AcGePoint3d from;
        AcGePoint3d to;
        std::optional<size_t> circle;
        bool against = false;  // runs against the circle's own direction
    };

    std::optional<Travel> travel(size_t coedge) const {
        const std::vector<std::optional<size_t>> fields = pointers(coedge, "coedge");
        if (fields.size() < 4 || !fields[3]) return std::nullopt;
        const std::vector<std::optional<size_t>> edge = pointers(*fields[3], "edge");
        if (edge.size() < 4 || !edge[0] || !edge[1] || !edge[3]) return std::nullopt;
        const std::optional<AcGePoint3d> start = vertexAt(*edge[0]);
        const std::optional<AcGePoint3d> end = vertexAt(*edge[1]);
        if (!start || !end) return std::nullopt;
        // The coedge may run against its edge, and the edge against its curve. Two reversals
        // cancel: both reversed means the travel follows the circle's own direction.
        const bool reversed = Has(this->fields(coedge), "reversed");
        const bool edgeReversed = Has(this->fields(*fields[3]), "reversed");
        // The coedge's sense alone decides which end comes first; the edge's sense matters only
        // for the direction on the circle.
        Travel travel{reversed ? *end : *start, reversed ? *start : *end, std::nullopt,
                      reversed != edgeReversed};
        if (kind(*edge[3]) == "ellipse-curve")
            travel.circle = *edge[3];
        else if (kind(*edge[3]) != "straight-curve")
            return std::nullopt;
        return travel;
    }

    std::optional<AcGePoint3d> vertexAt(size_t vertex) const {
        const std::vector<std::optional<size_t>> fields = pointers(vertex, "vertex");
        if (fields.empty() || !fields.back()) return std::nullopt;
        return location(*fields.back());
    }

    AcGePoint2d inPlane(const AcGePoint3d& point, ModelerOutline& out) {
        // In coordinates whose z axis is the normal, points of the plane share one z, which is the
        // outline's elevation.
        const AcGePoint3d ocs = WcsToOcs(point, m_normal);
        // The first point sets the elevation and later ones are measured against it, with a
        // tolerance that grows with their distance from the origin.
        if (!m_elevation) m_elevation = ocs.z;
        m_offPlane = m_offPlane || !Near(ocs.z, *m_elevation, point.asVector().length());
        out.elevation = *m_elevation;
        return AcGePoint2d(ocs.x, ocs.y);
    }

    // Adds the coedge as one segment, a whole circle as two halves; false when it leaves the
    // plane or its curve is no circle about the plane's normal.
    bool addTravel(const Travel& travel, ModelerOutline& out) {
        const AcGePoint2d from = inPlane(travel.from, out);
        const AcGePoint2d to = inPlane(travel.to, out);
        // Once a point has left the plane the flag stays set, so testing it after both ends covers
        // the two of them.
        if (m_offPlane) return false;
        if (!travel.circle) {
            // A straight edge without length would give a segment without direction.
            if (from == to) return false;
            out.outline.emplace_back(from, to, 0.0);
            return true;
        }
        // Ten numbers: the centre, the axis, the vector to the circle's start, and the ratio of
        // the two radii.
        const std::optional<std::vector<double>> circle = numbers(*travel.circle, 0, 10);
        if (!circle) return false;
        const AcGePoint3d center = placed(AcGeVector3d((*circle)[0], (*circle)[1], (*circle)[2]));
        AcGeVector3d axis = turned(AcGeVector3d((*circle)[3], (*circle)[4], (*circle)[5]));
        const double radius =
            AcGeVector3d((*circle)[6], (*circle)[7], (*circle)[8]).length() * scale();
        // A ratio other than 1 is a true ellipse, which a bulge cannot describe.
        if (axis.isZeroLength() || !Near((*circle)[9], 1.0, 1.0)) return false;
        axis.normalize();
        // Makes the travel run counterclockwise about `axis`. Running against the circle turns the
        // axis over, and so does a mirroring transform; when both hold they cancel and the axis
        // stays.
        if (reflects() != travel.against) axis.negate();
        // The circle must lie in the face's plane, and both ends must lie on it, or the sweep
        // measured below would belong to another arc.
        if (!axis.isParallelTo(m_normal) || !Near(center.distanceTo(travel.from), radius, radius) ||
            !Near(center.distanceTo(travel.to), radius, radius))
            return false;
        const AcGeVector3d a = travel.from - center;
        const AcGeVector3d b = travel.to - center;
        double sweep = a.angleTo(b, axis);
        // Ends that coincide measure as no turn or a full one, depending on rounding; an edge on a
        // circle with both ends in one place is the whole circle.
        if (Near(sweep, 0.0, 1.0) || Near(sweep, 2.0 * kPi, 1.0)) sweep = 2.0 * kPi;
        // The sweep is counted about `axis`, while a bulge is positive counterclockwise about the
        // normal, so opposite directions change the sign.
        const double turn = axis.dotProduct(m_normal) > 0.0 ? 1.0 : -1.0;
        if (sweep < 2.0 * kPi) {
            // A bulge is the tangent of a quarter of the sweep. From (5,0) to (0,5) about the
            // origin, counterclockwise about the normal, the sweep is 90 degrees and the bulge
            // about 0.414; the other way round it is 270 degrees and about -2.414.
            out.outline.emplace_back(from, to, turn * std::tan(sweep / 4.0));
            return true;
        }
        // A full turn has no finite bulge, the tangent of 90 degrees, so it is split at the far
        // side: from (5,0) about the origin, one half runs to (-5,0) and one back, each with bulge
        // 1 or -1.
        const AcGePoint2d opposite = inPlane(center - a, out);
        out.outline.emplace_back(from, opposite, turn);
        out.outline.emplace_back(opposite, to, turn);
        // The opposite point was placed after the earlier test, so the plane is tested once more.
        return !m_offPlane;
    }

    AcGeVector3d m_normal;
    std::optional<double> m_elevation;
    bool m_offPlane = false;
};

// Shapes are read from the first body in the text; further bodies are not looked at.
std::optional<size_t> FirstBody(const SatText& sat) {
    const auto first =
        std::find_if(sat.records().begin(), sat.records().end(),
                     [&](const Record& record) { return sat.kind(record) == "body"; });
    if (first == sat.records().end()) return std::nullopt;
    return static_cast<size_t>(first - sat.records().begin());
}

}  // namespace

std::string SatNumber(double value) {
    // Turns rounding noise into a plain 0, and a negative zero too, which would otherwise be
    // written as "-0".
    if (std::fabs(value) < 1e-14) value = 0.0;
    char digits[32];
    // Without a precision to_chars writes the shortest digits that read back as the same number,
    // so 0.1 stays "0.1". The longest double takes 24 characters, which fit the 32.
    return std::string(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

DxfPairs ModelerGroups(const std::string& text) {
    DxfPairs groups;
    for (const std::string& line : SplitLines(text)) {
        const std::string coded = Coded(line);
        // The test for 0 lets an empty line through once, so it still gets its group. A line of
        // 600 coded characters gives a group 1 of 255 and groups 3 of 255 and 90.
        for (size_t at = 0, size = 0; at == 0 || at < coded.size(); at += size) {
            // A coded 'A' is two characters; they stay in one group.
            size = std::min(kLineLimit, coded.size() - at);
            // When the 255th character is '^' the group ends one earlier, and the next begins with
            // '^' and its space.
            if (size == kLineLimit && coded[at + size - 1] == '^') --size;
            groups.push_back({at == 0 ? 1 : 3, coded.substr(at, size)});
            // An empty line does not move `at` on, so without this the loop would not end.
            if (size == 0) break;
        }
    }
    return groups;
}

bool HoldsModelerText(const DxfPairs& groups) {
    bool inModeler = false;
    for (const DxfPair& pair : groups) {
        // Group code 1 occurs under other subclasses too, so it counts only while the last
        // subclass mark seen is the modeler's.
        if (pair.code == AcDb::kDxfSubclass) inModeler = pair.text == "AcDbModelerGeometry";
        if (inModeler && pair.code == 1) return true;
    }
    return false;
}

std::string ModelerText(const DxfPairs& groups) {
    std::vector<std::string> lines;
    for (const DxfPair& pair : groups) {
        if (pair.code == 1)
            lines.push_back(pair.text);
        else if (pair.code == 3 && !lines.empty())
            lines.back() += pair.text;
    }
    std::string text;
    // Decoded after the groups are joined, so that a '^' and its space are read together even when
    // they came in separate groups.
    for (const std::string& line : lines) text += Decoded(line) + '\n';
    return text;
}

std::optional<FacetedBody> FacetsOfModelerData(const DxfPairs& groups) {
    return FacetsOfModelerText(ModelerText(groups));
}

std::optional<FacetedBody> FacetsOfModelerText(std::string text) {
    SatText sat(std::move(text));
    // Versions without ids have other common parts, which the fixed field positions of the readers
    // do not fit.
    if (!sat.parse() || !sat.withIds()) return std::nullopt;
    const std::optional<size_t> first = FirstBody(sat);
    FacetReader reader(sat);
    FacetedBody body;
    // The polygons hold indices into the reader's points, which are handed over only once every
    // face has been read.
    if (!first || !reader.body(*first, body)) return std::nullopt;
    body.points = reader.takePoints();
    return body;
}

std::optional<ModelerOutline> OutlineOfModelerData(const DxfPairs& groups) {
    return OutlineOfModelerText(ModelerText(groups));
}

std::optional<ModelerOutline> OutlineOfModelerText(std::string text) {
    SatText sat(std::move(text));
    if (!sat.parse() || !sat.withIds()) return std::nullopt;
    const std::optional<size_t> first = FirstBody(sat);
    return first ? OutlineReader(sat).body(*first) : std::nullopt;
}

// The bulges are copied as they are, so the matrix has to keep circles circles.
ModelerOutline MovedOutline(const ModelerOutline& shape, const AcGeMatrix3d& matrix) {
    // A mirror turns the plane over: seen from the other side the outline runs as before.
    AcGeVector3d normal = shape.normal;
    normal.transformBy(matrix).normalize();
    // Mirrored at x = 0, an outline in the xy plane keeps z as its carried normal but runs the
    // other way about it. Seen along -z it runs as before, so the signs of the bulges still hold.
    if (LinearDeterminant(matrix) < 0.0) normal.negate();
    const auto moved = [&](const AcGePoint2d& point) {
        // The points are stored in the coordinates of the old normal; they go to world
        // coordinates, through the matrix, and into those of the new normal.
        AcGePoint3d world = OcsToWcs(AcGePoint3d(point.x, point.y, shape.elevation), shape.normal);
        return WcsToOcs(world.transformBy(matrix), normal);
    };
    ModelerOutline result{{}, normal, shape.elevation};
    for (const PlanSegment& piece : shape.outline) {
        const AcGePoint3d from = moved(piece.line().startPoint());
        const AcGePoint3d to = moved(piece.line().endPoint());
        // All points of the moved plane have the same z here, so each piece sets the same
        // elevation, up to rounding. An empty outline keeps the one it had.
        result.elevation = from.z;
        result.outline.emplace_back(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y),
                                    piece.bulge());
    }
    return result;
}

DxfPairs WithoutModelerText(const DxfPairs& read) {
    DxfPairs kept;
    bool inModeler = false;
    for (const DxfPair& pair : read) {
        if (pair.code == AcDb::kDxfSubclass) inModeler = pair.text == "AcDbModelerGeometry";
        // Groups 1 and 3 outside the modeler's subclass are other data and stay.
        if (inModeler && (pair.code == 1 || pair.code == 3)) continue;
        kept.push_back(pair);
        // The pairs that stand in for the text follow the subclass's 16-bit number, and are the
        // same two WriteModelerStoreMark writes.
        if (inModeler && pair.code == AcDb::kDxfInt16) {
            kept.push_back({AcDb::kDxfBool, "0"});
            kept.push_back({AcDb::kDxfAttributeTag, std::string(kNoModelerIdentity)});
        }
    }
    return kept;
}

bool TransformModelerData(DxfPairs& groups, const AcGeMatrix3d& matrix, std::wstring& why) {
    const std::string text = ModelerText(groups);
    // An entity without modeler text has nothing to move, which counts as success.
    if (text.empty()) return true;
    if (!matrix.isUniScaledOrtho()) {
        why = L"its boundary data takes no scaling that differs by direction";
        return false;
    }
    SatText sat(text);
    if (!sat.parse()) {
        why = L"its boundary data is not modeler text that can be read";
        return false;
    }
    const std::vector<Record>& records = sat.records();
    // Appended records are numbered on from the last one read: after 12 records, 0 to 11, the
    // first new transform is "$12".
    size_t added = records.size();
    std::set<size_t> moved;
    for (const Record& record : records) {
        if (sat.kind(record) != "body") continue;
        Token pointer{0, 0};
        // Each pointer overwrites the one before, so the last one is left, which is the body's
        // transform.
        for (const Token& token : record.tokens)
            if (sat.word(token).starts_with('$')) pointer = token;
        const std::optional<double> target =
            pointer.size > 1 ? ReadModelerNumber(sat.word(pointer).substr(1)) : std::nullopt;
        if (!target) {
            why = L"a body of its boundary data has no place for a transform";
            return false;
        }
        // "$-1" means no transform yet. The body gets a new record with the matrix alone, and its
        // pointer is set to that record's index.
        if (*target < 0) {
            sat.append(TransformRecord(Followed(ModelerTransform{}, matrix), sat.withIds()));
            sat.replace(pointer, "$" + std::to_string(added++));
            continue;
        }
        const auto index = static_cast<size_t>(*target);
        // A transform shared by several bodies is moved once; a second time would apply the matrix
        // twice and replace the same span again.
        if (moved.contains(index)) continue;
        // An index past the end or a record of another kind is treated like a transform that
        // cannot be read, so nothing else is overwritten.
        const std::optional<ModelerTransform> before =
            index < records.size() && sat.kind(records[index]) == "transform"
                ? ReadTransform(sat, records[index])
                : std::nullopt;
        if (!before) {
            why = L"a body of its boundary data has a transform that cannot be read";
            return false;
        }
        moved.insert(index);
        sat.replace(Token{records[index].begin, records[index].end - records[index].begin},
                    TransformRecord(Followed(*before, matrix), sat.withIds()));
    }
    // The count changes just when records were added; a header that keeps none stays without one.
    if (const std::optional<Token> count = sat.headerCount(); count && added > records.size())
        sat.replace(*count, std::to_string(added));
    // Up to here `groups` has not been touched, so each failure above leaves the entity as it was.
    const DxfPairs rewritten = ModelerGroups(sat.text());
    const auto first = std::find_if(groups.begin(), groups.end(),
                                    [](const DxfPair& pair) { return pair.code == 1; });
    // The rewritten text may take more or fewer groups than before, so the whole run is taken out
    // and the new one put in its place; the groups around it keep their order.
    auto last = first;
    while (last != groups.end() && (last->code == 1 || last->code == 3)) ++last;
    const auto at = groups.erase(first, last);
    groups.insert(at, rewritten.begin(), rewritten.end());
    return true;
}

void WriteModelerStoreMark(AcDbDxfFiler* filer) {
    filer->writeBool(AcDb::kDxfBool, false);
    // Widened character by character, which suits an identity of plain ASCII characters.
    const std::wstring identity(kNoModelerIdentity.begin(), kNoModelerIdentity.end());
    filer->writeString(AcDb::kDxfAttributeTag, identity.c_str());
}

}  // namespace platform::db
