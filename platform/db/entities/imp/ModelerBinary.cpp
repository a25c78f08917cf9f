/*
 * Reads modeler data in its binary form as tagged values grouped into records, and either writes
 * those records out as SAT text or moves the bodies among them. Both entry points first run
 * SabData::parse; the records it builds hold offsets into the caller's bytes, not copies, so those
 * bytes must outlive the reader. Moving collects byte-span edits and new transform records while
 * it walks the bodies, then applies them to a copy. Data that cannot be read, or a body that
 * cannot be moved, gives no result.
 */
#include "platform/db/entities/imp/ModelerBinary.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "platform/db/entities/imp/ModelerData.h"
#include "platform/db/entities/imp/ModelerRecords.h"
#include "platform/db/entities/imp/ModelerTags.h"
#include "platform/db/entities/imp/ModelerTransform.h"

namespace platform::db {

namespace {

// Both signatures are 15 characters long, and the places of the header fields are counted from the
// end of the one that matched.
constexpr std::string_view kSignatures[] = {"ACIS BinaryFile", "ASM BinaryFile4"};

// A value is a place in the bytes, decoded on demand. An edit that has to cover a whole literal
// must step back from `begin` over the length and the tag.
struct Value {
    std::uint8_t tag;
    size_t begin;  // of the value, after the tag and any length
    size_t size;
};

// Pointers name records by their position in the parsed list, so the list keeps the order of the
// bytes and leaves no record out.
struct Record {
    std::string kind;
    std::vector<Value> values;
};

// Call `parse` first and go on only when it returns true. `int32` and `real` rely on being given
// offsets that `next` has already found to lie inside the bytes.
class SabData {
public:
    explicit SabData(std::string_view bytes) : m_bytes(bytes) {}

    // False when the bytes are not a header and records up to an end mark.
    bool parse() {
        const auto signature =
            std::find_if(std::begin(kSignatures), std::end(kSignatures),
                         [&](std::string_view s) { return m_bytes.starts_with(s); });
        if (signature == std::end(kSignatures)) return false;
        // Sixteen bytes without tags follow the signature, with the count of records in the second
        // four. After a 15-character signature the count is at byte 19 and the first tagged value
        // at byte 31.
        m_countAt = signature->size() + 4;
        size_t at = signature->size() + 16;
        for (int i = 0; i < 6; ++i) {
            std::optional<Value> value = next(at);
            // Three texts and then three doubles close the header; another tag here means the
            // layout is not the one these offsets assume.
            if (!value || value->tag != (i < 3 ? kTagText : kTagDouble)) return false;
        }
        for (;;) {
            // Noted before each record, so that when the end mark turns up this still names its
            // first tag and not the byte after it.
            m_end = at;
            Record record;
            for (;;) {
                std::optional<Value> value = next(at);
                // The length of a value with an unknown tag cannot be told, nor where the next one
                // starts, so the whole parse fails instead of skipping it.
                if (!value) return false;
                if (value->tag == kTagKindPart || value->tag == kTagKind) {
                    // A compound kind comes in parts closed by a whole-kind tag: the part "plane"
                    // and the kind "surface" give "plane-surface".
                    record.kind += (record.kind.empty() ? "" : "-") + word(*value);
                    // The end mark has no record-end tag, so it is recognised as soon as its name
                    // is complete and before any value. What follows it is not read.
                    if (value->tag == kTagKind && record.values.empty() &&
                        (record.kind.starts_with("End-of-") ||
                         record.kind.starts_with("Begin-of-")))
                        return true;
                    continue;
                }
                if (value->tag == kTagRecordEnd) break;
                record.values.push_back(*value);
            }
            m_records.push_back(std::move(record));
        }
    }

    const std::vector<Record>& records() const { return m_records; }
    std::string word(const Value& value) const {
        return std::string(m_bytes.substr(value.begin, value.size));
    }
    std::int32_t int32(size_t at) const {
        std::uint32_t bits = 0;
        // The lowest byte comes first, whatever the machine's own order: 2C 01 00 00 gives 300,
        // and four FF bytes give -1, the null pointer.
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | static_cast<std::uint8_t>(m_bytes[at + i]);
        return static_cast<std::int32_t>(bits);
    }
    std::int32_t pointer(const Value& value) const { return int32(value.begin); }
    double real(size_t at) const {
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | static_cast<std::uint8_t>(m_bytes[at + i]);
        return std::bit_cast<double>(bits);
    }
    // Where the header keeps the count of records, 0 when it keeps none.
    size_t countAt() const { return m_countAt; }
    // Where the end mark begins, before which added records go.
    size_t end() const { return m_end; }

private:
    // The next value from `at`; none past the end or at an unknown tag.
    std::optional<Value> next(size_t& at) const {
        if (at >= m_bytes.size()) return std::nullopt;
        const auto tag = static_cast<std::uint8_t>(m_bytes[at++]);
        size_t length = 0;
        size_t lengthBytes = 0;
        // Tags fall into three groups: those that are the whole value, those with a fixed number
        // of bytes, and those that write their length before the value.
        switch (tag) {
            case kTagSet:
            case kTagUnset:
            case kTagSubtypeStart:
            case kTagSubtypeEnd:
            case kTagRecordEnd:
                break;
            case kTagInt:
            case kTagPointer:
            case kTagEnum:
                length = 4;
                break;
            case kTagDouble:
            case kTagDouble2:
                length = 8;
                break;
            case kTagLocation:
            case kTagDirection:
                length = 24;
                break;
            case kTagText:
            case kTagKind:
            case kTagKindPart:
                lengthBytes = 1;
                break;
            case kTagLiteral:
                lengthBytes = 4;
                break;
            default:
                return std::nullopt;
        }
        if (lengthBytes > 0) {
            if (at + lengthBytes > m_bytes.size()) return std::nullopt;
            length = lengthBytes == 1 ? static_cast<std::uint8_t>(m_bytes[at])
                                      : static_cast<std::uint32_t>(int32(at));
            at += lengthBytes;
        }
        // Checked before the value is made, so a returned value lies wholly inside the bytes and
        // can be decoded without another check.
        if (at + length > m_bytes.size()) return std::nullopt;
        const Value value{tag, at, length};
        at += length;
        return value;
    }

    std::string_view m_bytes;
    size_t m_countAt = 0;
    size_t m_end = 0;
    std::vector<Record> m_records;
};

// The inverse of SabData::int32: 300 becomes 2C 01 00 00. Shifting an unsigned copy makes -1 come
// out as four FF bytes.
std::string Int32Bytes(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    std::string bytes;
    for (int i = 0; i < 4; ++i, bits >>= 8) bytes += static_cast<char>(bits & 0xFF);
    return bytes;
}

// The transform's words as the binary form holds them: one literal, its last space kept.
std::string TransformLiteral(const ModelerTransform& transform) {
    // The space is added before the size is taken, so the literal's length counts it.
    const std::string words = TransformWords(transform) + " ";
    return static_cast<char>(kTagLiteral) + Int32Bytes(static_cast<std::int32_t>(words.size())) +
           words;
}

std::string TransformRecord(const ModelerTransform& transform) {
    // The byte 09 is the length of the nine-letter name after it. The pointer -1 and the number -1
    // are the common part, as "$-1 -1" is in the text form.
    return static_cast<char>(kTagKind) + std::string("\x09transform") +
           static_cast<char>(kTagPointer) + Int32Bytes(-1) + static_cast<char>(kTagInt) +
           Int32Bytes(-1) + TransformLiteral(transform) + static_cast<char>(kTagRecordEnd);
}

// The words are views into `text`, which must outlive them. Several spaces in a row give no empty
// words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The literal of the transform record the body points at; none when it points at another.
std::optional<Value> TransformLiteralOf(const std::vector<Record>& records, std::int32_t target) {
    // The caller has dealt with negative targets, so the cast keeps the value and one comparison
    // is enough.
    if (static_cast<size_t>(target) >= records.size()) return std::nullopt;
    const Record& transform = records[static_cast<size_t>(target)];
    if (transform.kind != "transform") return std::nullopt;
    for (const Value& value : transform.values)
        if (value.tag == kTagLiteral) return value;
    return std::nullopt;
}

// One record as the text form writes it.
std::string SatRecordOf(const SabData& sab, const Record& record) {
    std::string line = record.kind;
    // Set once the record's first set or unset tag is written; that one is the sense, and later
    // ones are plain flags.
    bool sensed = false;
    for (const Value& value : record.values) {
        switch (value.tag) {
            case kTagInt:
            case kTagEnum:
                line += " " + std::to_string(sab.int32(value.begin));
                break;
            case kTagPointer:
                line += " $" + std::to_string(sab.pointer(value));
                break;
            case kTagDouble:
            case kTagDouble2:
                line += " " + SatNumber(sab.real(value.begin));
                break;
            case kTagLocation:
            case kTagDirection:
                // Three doubles of eight bytes each, at offsets 0, 8 and 16 of the value.
                for (size_t i = 0; i < 3; ++i)
                    line += " " + SatNumber(sab.real(value.begin + 8 * i));
                break;
            case kTagText:
                // The size written first lets the text reader take a text with spaces or a '#' in
                // it as one token.
                line += " @" + std::to_string(value.size) + " " + sab.word(value);
                break;
            case kTagLiteral: {
                const std::string words = sab.word(value);
                for (const std::string_view word : Words(words)) line += " " + std::string(word);
                break;
            }
            case kTagSet:
            case kTagUnset: {
                const bool set = value.tag == kTagSet;
                line += sensed ? (set ? " set" : " unset") : (set ? " reversed" : " forward");
                sensed = true;
                break;
            }
            case kTagSubtypeStart:
                line += " {";
                break;
            case kTagSubtypeEnd:
                line += " }";
                break;
        }
    }
    return line + " #\n";
}

}  // namespace

std::optional<std::string> SatOfModelerBinary(std::string_view bytes) {
    SabData sab(bytes);
    if (!sab.parse()) return std::nullopt;
    // The values of the binary header are not carried over; a fixed header takes their place.
    std::string text = kSatHeader;
    for (const Record& record : sab.records()) text += SatRecordOf(sab, record);
    // Written in this one spelling whatever the binary end mark was called, because SatText looks
    // for "End-of-ACIS".
    return text + "End-of-ACIS-data \n";
}

std::optional<std::string> MovedModelerBinary(std::string_view bytes, const AcGeMatrix3d& matrix,
                                              std::wstring& why) {
    // A modeler transform keeps a single scale factor beside its linear part, so a scaling that
    // differs by direction has nowhere to go.
    if (!matrix.isUniScaledOrtho()) {
        why = L"its boundary data takes no scaling that differs by direction";
        return std::nullopt;
    }
    SabData sab(bytes);
    if (!sab.parse()) {
        why = L"its boundary data is not binary modeler data that can be read";
        return std::nullopt;
    }
    const std::vector<Record>& records = sab.records();
    // Replacements of value spans (from the tag on), applied from the last to the first.
    std::vector<std::pair<std::pair<size_t, size_t>, std::string>> edits;
    std::string appended;
    // The index the next appended record will have: with 40 records read, numbered 0 to 39, the
    // first new transform is record 40.
    auto added = static_cast<std::int32_t>(records.size());
    std::set<std::int32_t> moved;
    for (const Record& record : records) {
        if (record.kind != "body") continue;
        // The transform is the last pointer of a body, so the search runs from the back.
        const auto last = std::find_if(record.values.rbegin(), record.values.rend(),
                                       [](const Value& v) { return v.tag == kTagPointer; });
        if (last == record.values.rend()) {
            why = L"a body of its boundary data has no place for a transform";
            return std::nullopt;
        }
        const std::int32_t target = sab.pointer(*last);
        if (target < 0) {
            appended += TransformRecord(Followed(ModelerTransform{}, matrix));
            // Just the four bytes of the index are replaced; the pointer's tag before them stays.
            edits.push_back({{last->begin, 4}, Int32Bytes(added++)});
            continue;
        }
        // Bodies may share one transform. Moving it again would apply the matrix twice and put two
        // edits on the same span.
        if (moved.contains(target)) continue;
        const std::optional<Value> literal = TransformLiteralOf(records, target);
        const std::optional<ModelerTransform> before =
            literal ? TransformOfWords(Words(sab.word(*literal))) : std::nullopt;
        if (!before) {
            why = L"a body of its boundary data has a transform that cannot be read";
            return std::nullopt;
        }
        moved.insert(target);
        // Five bytes back from the value are its tag and its four-byte length, which the new
        // literal brings along itself.
        edits.push_back(
            {{literal->begin - 5, literal->size + 5}, TransformLiteral(Followed(*before, matrix))});
    }
    // A count of 0 means that none is kept and stays 0; otherwise it grows by the number of
    // appended records.
    if (added > static_cast<std::int32_t>(records.size()) && sab.int32(sab.countAt()) != 0)
        edits.push_back({{sab.countAt(), 4},
                         Int32Bytes(sab.int32(sab.countAt()) + added -
                                    static_cast<std::int32_t>(records.size()))});
    std::string out(bytes);
    // The edits all lie before the end mark, so inserting there first leaves their offsets valid.
    out.insert(sab.end(), appended);
    // From the back to the front, a replacement of another length shifts only bytes whose edits
    // are already done.
    std::sort(edits.begin(), edits.end(),
              [](const auto& a, const auto& b) { return a.first.first > b.first.first; });
    for (const auto& [span, by] : edits) out.replace(span.first, span.second, by);
    return out;
}

}  // namespace platform::db
