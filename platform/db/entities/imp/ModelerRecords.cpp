/*
 * Builds the modeler's records and writes one list of them in two forms, SAT text and SAB bytes.
 * The value makers fill a record, add() puts the common values in front of it, and SatOf or SabOf
 * then walks the list in order. Pointers are zero-based positions in that list, so the order of
 * the add() calls fixes what they refer to. The text writes them as they stand, while the binary
 * form raises them by one for its header record.
 */
#include "platform/db/entities/imp/ModelerRecords.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/ModelerTags.h"

namespace platform::db {

namespace {

ModelerValue Make(ModelerValue::Kind kind, double number, const AcGeVector3d& vector = {},
                  std::string text = {}, bool set = false) {
    return {kind, number, vector, std::move(text), set};
}

// The binary store is little-endian, whatever the machine.
class BinaryWriter {
public:
    void byte(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
    // Narrowing to 32 bits first keeps the sign pattern, so -1 goes out as four bytes FF whatever
    // the width of long.
    void int32(long value) {
        auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        for (int i = 0; i < 4; ++i, bits >>= 8) byte(static_cast<std::uint8_t>(bits & 0xFF));
    }
    // The bits go out low byte first: 1.0 is 3FF0000000000000, written as six bytes 00, then F0
    // and 3F.
    void real(double value) {
        auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i, bits >>= 8) byte(static_cast<std::uint8_t>(bits & 0xFF));
    }
    // The length takes a single byte, so a value must stay within 255 characters.
    void text(ModelerTag tag, const std::string& value) {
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

// Every value brings its own leading space. A "point" record added with the location (1, 2, 3)
// reads "point $-1 -1 $-1 1 2 3 #".
std::string SatRecord(const ModelerRecord& record) {
    std::string line = record.kind;
    for (const ModelerValue& value : record.values) {
        switch (value.kind) {
            case ModelerValue::kPointer:
                line += " $" + std::to_string(static_cast<long>(value.number));
                break;
            case ModelerValue::kInt:
                line += " " + std::to_string(static_cast<long>(value.number));
                break;
            case ModelerValue::kDouble:
                line += " " + SatNumber(value.number);
                break;
            case ModelerValue::kLocation:
            case ModelerValue::kDirection:
                line += SatNumbers(value.vector);
                break;
            case ModelerValue::kWord:
                line += " " + value.text;
                break;
            case ModelerValue::kText:
                line += " @" + std::to_string(value.text.size()) + " " + value.text;
                break;
            // A count for the binary form alone leaves no gap here, not even a space.
            case ModelerValue::kBinaryInt:
                break;
        }
    }
    return line + " #\n";
}

// A kind of more than one part ("ellipse-curve") is tagged part by part, its last part last.
void SabKind(BinaryWriter& out, const std::string& kind) {
    // "ellipse-curve" gives "ellipse" under kTagKindPart, then "curve" under kTagKind; a kind
    // without a dash gets just the closing tag.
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
    for (const ModelerValue& value : record.values) {
        switch (value.kind) {
            case ModelerValue::kPointer: {
                const auto index = static_cast<long>(value.number);
                out.byte(kTagPointer);
                // A negative index means no record and must stay as it is: with a shift of 1, -1
                // would otherwise become 0 and point at the header record.
                out.int32(index < 0 ? index : index + shift);
                break;
            }
            case ModelerValue::kInt:
            case ModelerValue::kBinaryInt:
                out.byte(kTagInt);
                out.int32(static_cast<long>(value.number));
                break;
            case ModelerValue::kDouble:
                out.byte(kTagDouble);
                out.real(value.number);
                break;
            case ModelerValue::kLocation:
            case ModelerValue::kDirection:
                out.byte(value.kind == ModelerValue::kLocation ? kTagLocation : kTagDirection);
                out.real(value.vector.x);
                out.real(value.vector.y);
                out.real(value.vector.z);
                break;
            case ModelerValue::kWord:
                // The word itself is not written, so `set` has to agree with it or the two forms
                // will say different things.
                out.byte(value.set ? kTagSet : kTagUnset);
                break;
            case ModelerValue::kText:
                out.text(kTagText, value.text);
                break;
        }
    }
    out.byte(kTagRecordEnd);
}

}  // namespace

ModelerValue Pointer(size_t index) {
    return Make(ModelerValue::kPointer, static_cast<double>(index));
}
ModelerValue NoPointer() { return Make(ModelerValue::kPointer, -1.0); }
ModelerValue Integer(long value) { return Make(ModelerValue::kInt, static_cast<double>(value)); }
ModelerValue Number(double value) { return Make(ModelerValue::kDouble, value); }
ModelerValue Location(const AcGePoint3d& point) {
    return Make(ModelerValue::kLocation, 0.0, point.asVector());
}
ModelerValue Direction(const AcGeVector3d& vector) {
    return Make(ModelerValue::kDirection, 0.0, vector);
}
// The word is copied into the value and must not be null.
ModelerValue Word(const char* word, bool set) {
    return Make(ModelerValue::kWord, 0.0, {}, word, set);
}
ModelerValue Text(const char* text) { return Make(ModelerValue::kText, 0.0, {}, text); }
ModelerValue BinaryOnly(long value) {
    return Make(ModelerValue::kBinaryInt, static_cast<double>(value));
}

void ModelerRecords::add(const std::string& kind, std::vector<ModelerValue> values) {
    // Callers pass just the values particular to the kind; passing these three as well would shift
    // every later value out of its place.
    values.insert(values.begin(), {NoPointer(), Integer(-1), NoPointer()});
    m_records.push_back({kind, std::move(values)});
}

std::string SatOf(const std::vector<ModelerRecord>& records) {
    std::string text = kSatHeader;
    for (const ModelerRecord& record : records) text += SatRecord(record);
    return text + "End-of-ACIS-data \n";
}

// The binary form names its modeler in a header record of its own, before the body.
std::string SabOf(const std::vector<ModelerRecord>& records, const std::string& date) {
    BinaryWriter out;
    out.raw("ACIS BinaryFile");
    // These four integers are bare, with no kTagInt before them, unlike the integers inside
    // records.
    out.int32(21800);
    out.int32(0);
    out.int32(2);
    out.int32(12);
    out.text(kTagText, "KestDb");
    out.text(kTagText, "ACIS 218.00 NT");
    out.text(kTagText, date);
    // The same three numbers end the header of the SAT text, so a change to one form belongs in
    // the other too.
    for (const double value : {1.0, 9.9999999999999995e-007, 1e-010}) {
        out.byte(kTagDouble);
        out.real(value);
    }
    // This record takes position 0, which is why the body's records are written with a shift of 1.
    // It is built without add() and so holds two common values, not three.
    SabRecord(out, {"asmheader", {NoPointer(), Integer(-1), Text("208.0.4.7009")}}, 1);
    for (const ModelerRecord& record : records) SabRecord(out, record, 1);
    // The closing mark is a kind alone, in four parts, with neither values nor kTagRecordEnd after
    // it.
    SabKind(out, "End-of-ASM-data");
    return out.bytes();
}

}  // namespace platform::db
