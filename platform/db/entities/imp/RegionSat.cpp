#include "platform/db/entities/imp/RegionSat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/ModelerData.h"

namespace platform::db {

namespace {

// The records before those of the segments, and how many records each segment has.
enum Record { kBody, kLump, kShell, kFace, kLoop, kSurface, kFirstSegment };
enum SegmentRecord { kCoedge, kEdge, kVertex, kCurve, kPoint, kPerSegment };

// One value of a record. A word stands in the binary form as one of two tags: `set` says
// which (reversed, double, a finite bound against forward, single, out, an infinite one).
struct Value {
    enum Kind { kPointer, kInt, kDouble, kLocation, kDirection, kWord, kText, kBinaryInt };
    Kind kind;
    double number = 0.0;
    AcGeVector3d vector;
    std::string text;
    bool set = false;
};

Value Make(Value::Kind kind, double number, const AcGeVector3d& vector = {}, std::string text = {},
           bool set = false) {
    return {kind, number, vector, std::move(text), set};
}

Value Pointer(size_t index) { return Make(Value::kPointer, static_cast<double>(index)); }
Value NoPointer() { return Make(Value::kPointer, -1.0); }
Value Integer(long value) { return Make(Value::kInt, static_cast<double>(value)); }
Value Number(double value) { return Make(Value::kDouble, value); }
Value Location(const AcGePoint3d& point) { return Make(Value::kLocation, 0.0, point.asVector()); }
Value Direction(const AcGeVector3d& vector) { return Make(Value::kDirection, 0.0, vector); }
Value Word(const char* word, bool set = false) { return Make(Value::kWord, 0.0, {}, word, set); }
Value Text(const char* text) { return Make(Value::kText, 0.0, {}, text); }
// A count the binary form holds and the text form leaves out.
Value BinaryOnly(long value) { return Make(Value::kBinaryInt, static_cast<double>(value)); }

struct ModelerRecord {
    std::string kind;
    std::vector<Value> values;
};

// The tags of the binary form.
enum Tag : std::uint8_t {
    kTagInt = 0x04,
    kTagDouble = 0x06,
    kTagText = 0x07,
    kTagSet = 0x0A,
    kTagUnset = 0x0B,
    kTagPointer = 0x0C,
    kTagKind = 0x0D,
    kTagKindPart = 0x0E,
    kTagRecordEnd = 0x11,
    kTagLocation = 0x13,
    kTagDirection = 0x14,
};

// The binary store is little-endian, whatever the machine.
class BinaryWriter {
public:
    void byte(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    void int32(long value) {
        auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        for (int i = 0; i < 4; ++i, bits >>= 8) byte(static_cast<std::uint8_t>(bits & 0xFF));
    }
    void real(double value) {
        auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i, bits >>= 8) byte(static_cast<std::uint8_t>(bits & 0xFF));
    }
    void text(Tag tag, const std::string& value) {
        byte(tag);
        byte(static_cast<std::uint8_t>(value.size()));
        m_bytes += value;
    }
    void raw(const std::string& bytes) { m_bytes += bytes; }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

std::string SatNumbers(const AcGeVector3d& vector) {
    return " " + SatNumber(vector.x) + " " + SatNumber(vector.y) + " " + SatNumber(vector.z);
}

std::string SatRecord(const ModelerRecord& record) {
    std::string line = record.kind;
    for (const Value& value : record.values) {
        switch (value.kind) {
            case Value::kPointer:
                line += " $" + std::to_string(static_cast<long>(value.number));
                break;
            case Value::kInt:
                line += " " + std::to_string(static_cast<long>(value.number));
                break;
            case Value::kDouble:
                line += " " + SatNumber(value.number);
                break;
            case Value::kLocation:
            case Value::kDirection:
                line += SatNumbers(value.vector);
                break;
            case Value::kWord:
                line += " " + value.text;
                break;
            case Value::kText:
                line += " @" + std::to_string(value.text.size()) + " " + value.text;
                break;
            case Value::kBinaryInt:
                break;
        }
    }
    return line + " #\n";
}

// A kind of more than one part ("ellipse-curve") is tagged part by part, its last part last.
void SabKind(BinaryWriter& out, const std::string& kind) {
    size_t from = 0;
    for (size_t dash = kind.find('-'); dash != std::string::npos; dash = kind.find('-', from)) {
        out.text(kTagKindPart, kind.substr(from, dash - from));
        from = dash + 1;
    }
    out.text(kTagKind, kind.substr(from));
}

// `shift` moves every pointer past the records the binary form puts first.
void SabRecord(BinaryWriter& out, const ModelerRecord& record, long shift) {
    SabKind(out, record.kind);
    for (const Value& value : record.values) {
        switch (value.kind) {
            case Value::kPointer: {
                const auto index = static_cast<long>(value.number);
                out.byte(kTagPointer);
                out.int32(index < 0 ? index : index + shift);
                break;
            }
            case Value::kInt:
            case Value::kBinaryInt:
                out.byte(kTagInt);
                out.int32(static_cast<long>(value.number));
                break;
            case Value::kDouble:
                out.byte(kTagDouble);
                out.real(value.number);
                break;
            case Value::kLocation:
            case Value::kDirection:
                out.byte(value.kind == Value::kLocation ? kTagLocation : kTagDirection);
                out.real(value.vector.x);
                out.real(value.vector.y);
                out.real(value.vector.z);
                break;
            case Value::kWord:
                out.byte(value.set ? kTagSet : kTagUnset);
                break;
            case Value::kText:
                out.text(kTagText, value.text);
                break;
        }
    }
    out.byte(kTagRecordEnd);
}

class RecordMaker {
public:
    RecordMaker(const AcGeVector3d& normal, double elevation)
        : m_normal(normal.normal()), m_elevation(elevation) {}

    AcGePoint3d world(const AcGePoint2d& point) const {
        return OcsToWcs(AcGePoint3d(point.x, point.y, m_elevation), m_normal);
    }
    const AcGeVector3d& normal() const { return m_normal; }
    AcGeVector3d xAxis() const { return world(AcGePoint2d(1.0, 0.0)) - world(AcGePoint2d()); }

    // Every record starts with its attribute, its history number and its pattern: none.
    void add(const std::string& kind, std::vector<Value> values) {
        values.insert(values.begin(), {NoPointer(), Integer(-1), NoPointer()});
        m_records.push_back({kind, std::move(values)});
    }
    const std::vector<ModelerRecord>& records() const { return m_records; }

private:
    AcGeVector3d m_normal;
    double m_elevation;
    std::vector<ModelerRecord> m_records;
};

size_t SegmentRecordAt(size_t segment, SegmentRecord record) {
    return kFirstSegment + segment * kPerSegment + record;
}

// An arc turns about the normal, or against it for a negative bulge: its circle's normal
// makes each arc run from parameter 0 at its start to its included angle.
void AddSegment(RecordMaker& maker, const PlanSegment& piece, size_t i, size_t count) {
    const size_t next = (i + 1) % count;
    const size_t previous = (i + count - 1) % count;
    const AcGePoint3d from = maker.world(piece.line().startPoint());
    const AcGePoint3d to = maker.world(piece.line().endPoint());
    double end = from.distanceTo(to);
    maker.add("coedge",
              {Pointer(SegmentRecordAt(next, kCoedge)), Pointer(SegmentRecordAt(previous, kCoedge)),
               NoPointer(), Pointer(SegmentRecordAt(i, kEdge)), Word("forward"), Pointer(kLoop),
               BinaryOnly(0), NoPointer()});
    if (piece.isArc()) end = 4.0 * std::atan(std::fabs(piece.bulge()));
    maker.add("edge", {Pointer(SegmentRecordAt(i, kVertex)), Number(0.0),
                       Pointer(SegmentRecordAt(next, kVertex)), Number(end),
                       Pointer(SegmentRecordAt(i, kCoedge)), Pointer(SegmentRecordAt(i, kCurve)),
                       Word("forward"), Text("unknown")});
    maker.add("vertex", {Pointer(SegmentRecordAt(i, kEdge)), BinaryOnly(1),
                         Pointer(SegmentRecordAt(i, kPoint))});
    if (piece.isArc()) {
        const AcGePoint3d center = maker.world(piece.arc().center());
        const AcGeVector3d axis = piece.bulge() > 0.0 ? maker.normal() : -maker.normal();
        maker.add("ellipse-curve", {Location(center), Direction(axis), Direction(from - center),
                                    Number(1.0), Word("I"), Word("I")});
    } else {
        maker.add("straight-curve",
                  {Location(from), Direction((to - from).normal()), Word("I"), Word("I")});
    }
    maker.add("point", {Location(from)});
}

std::vector<ModelerRecord> RegionRecords(const std::vector<PlanSegment>& outline,
                                         const AcGeVector3d& normal, double elevation) {
    RecordMaker maker(normal, elevation);
    maker.add("body", {Pointer(kLump), NoPointer(), NoPointer()});
    maker.add("lump", {NoPointer(), Pointer(kShell), Pointer(kBody)});
    maker.add("shell", {NoPointer(), NoPointer(), Pointer(kFace), NoPointer(), Pointer(kLump)});
    maker.add("face", {NoPointer(), Pointer(kLoop), Pointer(kShell), NoPointer(), Pointer(kSurface),
                       Word("forward"), Word("double", true), Word("out")});
    maker.add("loop", {NoPointer(), Pointer(SegmentRecordAt(0, kCoedge)), Pointer(kFace)});
    const AcGePoint3d origin = maker.world(outline.front().line().startPoint());
    maker.add("plane-surface",
              {Location(origin), Direction(maker.normal()), Direction(maker.xAxis()),
               Word("forward_v"), Word("I"), Word("I"), Word("I"), Word("I")});
    for (size_t i = 0; i < outline.size(); ++i) AddSegment(maker, outline[i], i, outline.size());
    return maker.records();
}

}  // namespace

std::string RegionSat(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation) {
    std::string text =
        "700 0 1 0 \n@6 KestDb @12 ACIS 32.0 NT \n1 9.9999999999999995e-007 1e-010 \n";
    for (const ModelerRecord& record : RegionRecords(outline, normal, elevation))
        text += SatRecord(record);
    return text + "End-of-ACIS-data \n";
}

// The binary form names its modeler in a header record of its own, before the body.
std::string RegionSab(const std::vector<PlanSegment>& outline, const AcGeVector3d& normal,
                      double elevation, const std::string& date) {
    BinaryWriter out;
    out.raw("ACIS BinaryFile");
    out.int32(21800);
    out.int32(0);
    out.int32(2);
    out.int32(12);
    out.text(kTagText, "KestDb");
    out.text(kTagText, "ACIS 218.00 NT");
    out.text(kTagText, date);
    for (const double value : {1.0, 9.9999999999999995e-007, 1e-010}) {
        out.byte(kTagDouble);
        out.real(value);
    }
    SabRecord(out, {"asmheader", {NoPointer(), Integer(-1), Text("208.0.4.7009")}}, 1);
    for (const ModelerRecord& record : RegionRecords(outline, normal, elevation))
        SabRecord(out, record, 1);
    SabKind(out, "End-of-ASM-data");
    return out.bytes();
}

}  // namespace platform::db
