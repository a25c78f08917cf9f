/*
 * Turns the groups of a database object into DXF pairs and back, keeping what no class of the
 * object reads so that it can be written again. When reading, a cursor moves over pairs owned by
 * the caller: the marker checks decide whose groups come next, and each read converts one group by
 * the kind of its code. When writing, each typed method makes its text and passes through one
 * function that filters codes, appends to the pair list or the text, and then places kept groups.
 * A failure stays in the status and stops further reading until it is reset; writing goes on
 * regardless.
 */
#include "platform/db/filing/DxfPairFiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <iterator>
#include <numbers>

#include "platform/base/strings/CString.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/data/GroupCodes.h"
#include "platform/db/database/Database.h"
#include "platform/db/filing/imp/DxfDegrees.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/Stub.h"

namespace platform::db {

namespace {

// The number of bytes that go into one binary group, which makes its text at most 254 hex digits
// long.
constexpr size_t kChunkBytes = 127;

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Puts the high half of each byte first, so the byte 0x3F becomes "3F"; BytesOf reads the digits
// in the same order.
void AppendHex(const unsigned char* bytes, size_t size, std::string& text) {
    for (size_t i = 0; i < size; ++i) {
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0xF];
    }
}

// As HandleText writes it, without a wide copy.
void AppendHandle(const AcDbHandle& handle, std::string& text) {
    // Sixteen digits are enough for a 64-bit handle. The digits are laid against the end of the
    // buffer and the call returns where they start, so the text appended runs from there to the
    // end.
    char digits[16];
    text.append(WriteHandleDigits(handle, std::end(digits)), std::end(digits));
}

template <class Integer>
void AppendInteger(Integer value, std::string& text) {
    // The longest 64-bit integer, sign included, takes 20 characters, so the conversion can't run
    // out of room and its error code needs no check.
    char digits[24];
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

// The reverse of AppendHex, taking digits of either case. An odd number of digits or any other
// character gives false, in which case `bytes` may hold the part converted so far. Empty text is
// valid and gives no bytes.
bool BytesOf(const std::string& text, std::vector<char>& bytes) {
    if (text.size() % 2 != 0) return false;
    auto digit = [](char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
    };
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return true;
}

}  // namespace

DxfPairFiler::DxfPairFiler(AcDbDatabase* database) : m_database(database), m_reading(false) {}

// With `m_text` set, the output goes straight to the caller's string and the pair list stays
// empty.
DxfPairFiler::DxfPairFiler(AcDbDatabase* database, std::string& text)
    : m_database(database), m_reading(false), m_text(&text) {}

DxfPairFiler::DxfPairFiler(AcDbDatabase* database, const DxfPair* first, const DxfPair* last,
                           DeferredNames* deferred)
    : m_database(database), m_reading(true), m_deferred(deferred) {
    readFrom(first, last);
}

// Sets the reading state back for another object. The warnings are left alone, so they gather over
// all the objects one filer reads, and so does the list of deferred names. The pairs are not
// copied: they must stay in place for as long as the filer, or anything that points at its items,
// uses them.
void DxfPairFiler::readFrom(const DxfPair* first, const DxfPair* last) {
    m_first = first;
    m_cursor = first;
    m_end = last;
    m_lastItem = nullptr;
    m_keptEnd = nullptr;
    m_keptInto = nullptr;
    m_ownLookedTo = first;
    m_ownGroupRead = false;
    m_foreignRead.clear();
    m_markersReadAs.clear();
    // One subclass marker anywhere in the range is enough to make the object not flat; an empty
    // range counts as flat.
    m_flat = std::none_of(first, last,
                          [](const DxfPair& pair) { return pair.code == AcDb::kDxfSubclass; });
    findGroupsBeforeMarkers();
    resetFilerStatus();
}

void DxfPairFiler::noteOutOfRange(int code, int value, const std::wstring& values) {
    note(L"group " + std::to_wstring(code) + L" holds " + std::to_wstring(value) +
         L", which is not one of " + values + L"; read as the default");
}

void DxfPairFiler::note(const std::wstring& what) {
    note(what, m_lastItem != nullptr ? m_lastItem->line : 0);
}

void DxfPairFiler::note(const std::wstring& what, unsigned line) {
    const auto [at, added] = m_warningIndex.try_emplace(what, m_warnings.size());
    if (!added) {
        ++m_warnings[at->second].repeats;
        return;
    }
    m_warnings.push_back({L"line " + std::to_wstring(line) + L": " + what});
}

// Builds the texts in the order in which they were first noted. The count leaves out the first
// occurrence, so a note made three times ends in "(and 2 more times)".
std::vector<std::wstring> DxfPairFiler::readWarnings() const {
    std::vector<std::wstring> texts;
    for (const Warning& warning : m_warnings)
        texts.push_back(warning.repeats == 0
                            ? warning.text
                            : warning.text + L" (and " + std::to_wstring(warning.repeats) +
                                  L" more times)");
    return texts;
}

// A pair filer that is reading takes this as a warning and its status stays good, so the object is
// read to its end. For any other filer it is an error.
void ReportOutOfRange(AcDbDxfFiler* filer, const resbuf& item, const std::wstring& values) {
    if (auto* reader = AsPairFiler(filer); reader != nullptr && reader->isReading()) {
        reader->noteOutOfRange(item.restype, item.resval.rint, values);
        return;
    }
    filer->setError(Acad::eInvalidResBuf, L"group %d holds %d, which is not one of %s",
                    item.restype, item.resval.rint, values.c_str());
}

std::string DxfHandleText(const AcDbHandle& handle) {
    std::string text;
    AppendHandle(handle, text);
    return text;
}

bool ParseDxfHandle(std::string_view text, AcDbHandle& handle) {
    // Handles are hexadecimal digits, which stand in the file as they are.
    wchar_t wide[16];
    // Must come before the copy, which would otherwise run past the fixed buffer. What the
    // characters are is left for ParseHandle to judge.
    if (text.size() > std::size(wide)) return false;
    std::copy(text.begin(), text.end(), wide);
    return ParseHandle(std::wstring_view(wide, text.size()), handle);
}

// Stores the address of `slot`, so the id must not move or go away before the references are
// settled. Without a list to collect in, the name is dropped and the slot is left as it is.
void DxfPairFiler::deferName(TableKind table, std::wstring_view name, AcDbObjectId& slot) {
    if (m_deferred == nullptr) return;
    auto known = m_deferred->spellings.find(name);
    if (known == m_deferred->spellings.end()) known = m_deferred->spellings.emplace(name).first;
    // Elements of an unordered_set keep their address when the table grows, so the pointer stored
    // in the reference stays good while more spellings are added.
    const std::wstring& spelling = *known;
    m_deferred->references.push_back({table, &spelling, &slot});
}

Acad::ErrorStatus DxfPairFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maintenance) const {
    version = m_version;
    // The maintenance release is the current one even when setVersion has chosen another version.
    maintenance = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}

// Goes back to the first pair but leaves the error status, the warnings and the groups already
// kept. After an error, reading therefore stays blocked even when rewound.
int DxfPairFiler::rewindFiler() {
    m_cursor = m_first;
    m_lastItem = nullptr;
    m_ownLookedTo = m_first;
    m_ownGroupRead = false;
    return 0;
}

void DxfPairFiler::resetFilerStatus() {
    m_status = Acad::eOk;
    m_message.clear();
}

// Both setError overloads end here; a later error replaces the status and message of an earlier
// one.
Acad::ErrorStatus DxfPairFiler::setErrorV(Acad::ErrorStatus status, const ACHAR* format,
                                          va_list args) {
    CString message;
    message.FormatV(format, args);
    m_status = status;
    m_message = message.str();
    // A read error names the file line of the group it stopped at.
    const DxfPair* at = m_lastItem != nullptr ? m_lastItem : m_cursor;
    // While writing, or for pairs made in memory, there is no file line to name and the message
    // stands alone. The check against the end keeps a cursor that has passed the last pair from
    // being read.
    if (m_reading && at != nullptr && at < m_end && at->line != 0)
        m_message = L"line " + std::to_wstring(at->line) + L": " + m_message;
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::setError(Acad::ErrorStatus status, const ACHAR* format, ...) {
    va_list args;
    va_start(args, format);
    setErrorV(status, format, args);
    va_end(args);
    return m_status;
}

// The overload without a status stands for a read that was given up.
Acad::ErrorStatus DxfPairFiler::setError(const ACHAR* format, ...) {
    va_list args;
    va_start(args, format);
    setErrorV(Acad::eDxfReadAborted, format, args);
    va_end(args);
    return m_status;
}

// The value is narrow text in a wide format, hence %hs.
Acad::ErrorStatus DxfPairFiler::badValue(const DxfPair& pair) {
    return setError(Acad::eInvalidResBuf,
                    L"group %d holds \"%hs\", which is not a value of its kind", pair.code,
                    pair.text.c_str());
}

// Reads one group, which is several pairs for a point. Text and binary values point into buffers
// of the filer, so they hold only until the next group of that kind is read; a caller that needs
// them longer must copy them. The end of the pairs is reported without being stored as an error.
Acad::ErrorStatus DxfPairFiler::readItem(resbuf* item) {
    if (m_status != Acad::eOk) return m_status;
    if (m_cursor >= m_end) return Acad::eEndOfObject;
    // Set before the value is converted, so that an error names this group's line and a push back
    // returns to the group's first pair, even for a point of three pairs.
    m_lastItem = m_cursor;
    const DxfPair& pair = *m_cursor++;
    item->rbnext = nullptr;
    item->restype = static_cast<short>(pair.code);
    ads_u_val& v = item->resval;
    long long integer = 0;
    switch (KindOfCode(pair.code)) {
        // The pair is passed over and only the type and link of the item are set; its value keeps
        // what it held before.
        case ValueKind::kNone:
            return Acad::eOk;
        case ValueKind::kText:
        case ValueKind::kUnknown:
            DecodeDxfText(pair.text, m_lastText);
            v.rstring = m_lastText.data();
            return Acad::eOk;
        case ValueKind::kReal:
            return ParseReal(pair.text, v.rreal) ? Acad::eOk : badValue(pair);
        case ValueKind::kPoint: {
            v.rpoint[1] = v.rpoint[2] = 0.0;
            if (!ParseReal(pair.text, v.rpoint[0])) return badValue(pair);
            // A point may leave out its y: a z right after x is still the point's, as a
            // second read of the point written whole would take it.
            for (int axis = 1; axis <= 2; ++axis) {
                // For a point of code 10 the other axes are looked for under 20 and then 30.
                // Skipping with `continue` rather than leaving the loop is what lets 10 followed
                // by 30 read as x, 0, z. A pair of any other code stays unread for the next call.
                if (m_cursor >= m_end || m_cursor->code != pair.code + 10 * axis) continue;
                if (!ParseReal(m_cursor->text, v.rpoint[axis])) return badValue(*m_cursor);
                ++m_cursor;
            }
            return Acad::eOk;
        }
        // Unsigned values are written into the same groups, so their range is allowed too.
        case ValueKind::kInt16:
            // Takes -32768 to 65535. The upper half wraps into the signed field: 65535 comes out
            // as -1, with the same 16 bits.
            if (!ParseInteger(pair.text, integer) || integer < INT16_MIN || integer > UINT16_MAX)
                return badValue(pair);
            v.rint = static_cast<short>(static_cast<uint16_t>(integer));
            return Acad::eOk;
        case ValueKind::kInt32:
            // The same rule for 32 bits: 4294967295 is accepted and comes out as -1.
            if (!ParseInteger(pair.text, integer) || integer < INT32_MIN || integer > UINT32_MAX)
                return badValue(pair);
            v.rlong = static_cast<Adesk::Int32>(static_cast<uint32_t>(integer));
            return Acad::eOk;
        case ValueKind::kInt64:
            if (!ParseInteger(pair.text, integer)) return badValue(pair);
            v.mnInt64 = integer;
            return Acad::eOk;
        case ValueKind::kObjectId: {
            AcDbHandle handle;
            AcDbObjectId id;
            if (!ParseDxfHandle(pair.text, handle)) return badValue(pair);
            // A null handle, or a filer without a database, leaves the id null, which is no error.
            // The `true` asks for an id even when the handle is not known yet, as an object may be
            // referred to before it has been read.
            if (!handle.isNull() && m_database != nullptr)
                m_database->getAcDbObjectId(id, true, handle);
            IdToName(id, v.rlname);
            return Acad::eOk;
        }
        case ValueKind::kBinary:
            if (!BytesOf(pair.text, m_lastBytes)) return badValue(pair);
            v.rbinary.clen = static_cast<short>(m_lastBytes.size());
            v.rbinary.buf = m_lastBytes.data();
            return Acad::eOk;
    }
    return Acad::eOk;
}

// Goes back by one group at most: the last item is cleared, so a second call in a row does
// nothing.
void DxfPairFiler::pushBackItem() {
    if (m_lastItem != nullptr) m_cursor = m_lastItem;
    m_lastItem = nullptr;
}

// Answers whether the groups of this subclass come next, and on true leaves the cursor on the
// first of them. A marker of the very name is stepped over. Otherwise the marker is looked for
// further on, past a foreign subclass, and last the marker at hand may be taken in its place. On
// false the cursor has not moved.
bool DxfPairFiler::atSubclassData(const ACHAR* subClassName) {
    // Every class of a flat object reads all of its groups and takes its own codes.
    if (m_flat && std::wstring_view(subClassName).starts_with(L"AcDb")) {
        // Each class starts again from the first pair, so a group is seen by every class that
        // asks, not only by the first.
        rewindFiler();
        return true;
    }
    if (m_cursor >= m_end || m_cursor->code != AcDb::kDxfSubclass) return false;
    if (!SameDxfText(m_cursor->text, subClassName)) {
        if (const DxfPair* own = foreignBefore(subClassName)) {
            // Keeping must come before the cursor moves, since the run kept starts at the cursor
            // and ends at the marker found. The last item is cleared so that a push back can't
            // return into the pairs skipped.
            keepForeign(own->text, own);
            m_cursor = own + 1;
            m_lastItem = nullptr;
            return true;
        }
        if (!standsInPlaceOf(subClassName)) return false;
        // Other readers take subclasses by their place, so the groups are this subclass's.
        m_lastItem = m_cursor;
        // The note that follows takes its line from the last item, which is why that was pointed
        // at the marker first. The pairing remembered here lets groups kept in this subclass be
        // filed under the name expected.
        m_markersReadAs.emplace_back(m_cursor, platform::WideToUtf8(subClassName));
        note(L"a subclass marker of another name stands where " + std::wstring(subClassName) +
             L" belongs; read as " + subClassName);
    }
    ++m_cursor;
    return true;
}

// Refuses for a class not named "AcDb..." and for a marker that is itself one of the program's own
// names. The search runs to the end of the pairs: if the right marker still comes later, the one
// at the cursor is not a replacement for it.
bool DxfPairFiler::standsInPlaceOf(std::wstring_view subclass) const {
    if (!subclass.starts_with(L"AcDb") || IsOwnMarker(m_cursor->text)) return false;
    for (const DxfPair* pair = m_cursor + 1; pair < m_end; ++pair)
        if (pair->code == AcDb::kDxfSubclass && SameDxfText(pair->text, subclass)) return false;
    return true;
}

// Markers are told apart by address, not by text, as two markers of the same name may have been
// read differently. The view returned may point into `m_markersReadAs`, so it should not be held
// while another marker is added there.
std::string_view DxfPairFiler::subclassOf(const DxfPair& marker) const {
    for (const auto& [read, subclass] : m_markersReadAs)
        if (read == &marker) return subclass;
    return marker.text;
}

// Extended data is known by its code range alone. The cursor stays where it is, so the group is
// still there to be read.
bool DxfPairFiler::atExtendedData() {
    return m_cursor < m_end && m_cursor->code >= AcDb::kDxfXdAsciiString;
}

// Goes by the code only, whatever the text says, and steps over the pair when it matches.
bool DxfPairFiler::atEmbeddedObjectStart() {
    if (m_cursor >= m_end || m_cursor->code != AcDb::kDxfEmbeddedObjectStart) return false;
    ++m_cursor;
    return true;
}

// The way back for a group held as a resbuf: it is turned into a typed value and sent through the
// matching write method, so that filtering and placing work as for any other group. A value of a
// type without a branch writes nothing and still succeeds.
Acad::ErrorStatus DxfPairFiler::writeItem(const resbuf& item) {
    GroupValue group;
    if (!FromResBuf(item, group)) return Acad::eInvalidResBuf;
    const auto code = static_cast<AcDb::DxfCode>(item.restype);
    return std::visit(
        [&](const auto& value) -> Acad::ErrorStatus {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::wstring>)
                return writeString(code, value.c_str());
            else if constexpr (std::is_same_v<T, double>)
                return writeDouble(code, value, kDfltPrec);
            else if constexpr (std::is_same_v<T, AcGePoint3d>)
                return writePoint3d(code, value, kDfltPrec);
            else if constexpr (std::is_same_v<T, Adesk::Int16>)
                return writeInt16(code, value);
            else if constexpr (std::is_same_v<T, Adesk::Int32>)
                return writeInt32(code, value);
            else if constexpr (std::is_same_v<T, Adesk::Int64>)
                return writeInt64(code, value);
            else if constexpr (std::is_same_v<T, AcDbObjectId>)
                return writeObjectId(code, value);
            else if constexpr (std::is_same_v<T, Bytes>)
                return writeBytes(code, value.data(), value.size());
            else
                return Acad::eOk;
        },
        group.value);
}

template <class Append>
void DxfPairFiler::add(int code, Append append, bool finite, bool place) {
    // A group filtered out leaves no trace: its text is not made, no kept group is placed after it
    // and it can't be noted as not finite.
    if (m_keep != nullptr && !m_keep(code)) return;
    std::string_view written;
    if (m_text == nullptr) {
        m_out.push_back({code, std::string()});
        append(m_out.back().text);
        written = m_out.back().text;
        if (!finite) noteNonFiniteReal(code, written);
    } else {
        AppendDxfCode(code, *m_text, m_lineEnd);
        // The string already holds earlier output, so the value is found by its offset. Offsets
        // stay right when appending moves the string's storage.
        const size_t value = m_text->size();
        append(*m_text);
        if (!finite) noteNonFiniteReal(code, std::string_view(*m_text).substr(value));
        const size_t length = m_text->size() - value;
        *m_text += m_lineEnd;
        // The view is taken only after the line end has been added, since that append could move
        // the storage and leave an earlier view dangling.
        written = std::string_view(*m_text).substr(value, length);
    }
    // Comes last, so that the kept groups land behind the complete pair.
    if (place && !m_placing.empty()) placeAfter(code, written);
}

// Only the first such code is remembered, until watchReals clears it. The cheap checks come first
// so that the text is parsed only for a real group with nothing noted yet.
void DxfPairFiler::noteNonFiniteReal(int code, std::string_view text) {
    double real = 0.0;
    if (!m_nonFiniteReal && IsDxfRealCode(code) && !ParseReal(text, real)) m_nonFiniteReal = code;
}

void DxfPairFiler::writePair(int code, std::string_view text) {
    add(code, [&](std::string& out) { out += text; });
}

Acad::ErrorStatus DxfPairFiler::writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
    // A reference to an object that is erased or was never there is written as the null handle
    // "0", so the file doesn't point at an object it lacks.
    const bool saved = id.isValid() && !id.isErased();
    add(code, [&](std::string& out) {
        if (saved)
            AppendHandle(id.handle(), out);
        else
            out += '0';
    });
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeString(AcDb::DxfCode code, const ACHAR* text) {
    // Foreign subclasses that stood before this marker have to go out ahead of it; once the marker
    // is written their place has passed. A null text is written as an empty value.
    if (code == AcDb::kDxfSubclass && !m_foreignPlacing.empty() && text != nullptr)
        writeForeignBefore(text);
    add(code, [&](std::string& out) { AppendEncodedDxfText(text != nullptr ? text : L"", out); });
    return m_status;
}

// The text of an integer or a flag reads as a finite real: nothing to note for it.
Acad::ErrorStatus DxfPairFiler::writeBool(AcDb::DxfCode code, bool value) {
    add(
        code, [&](std::string& out) { out += value ? '1' : '0'; }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeInt8(AcDb::DxfCode code, Adesk::Int8 value) {
    add(
        code, [&](std::string& out) { AppendInteger(static_cast<int>(value), out); }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeInt16(AcDb::DxfCode code, Adesk::Int16 value) {
    add(
        code, [&](std::string& out) { AppendInteger(value, out); }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeInt32(AcDb::DxfCode code, Adesk::Int32 value) {
    add(
        code, [&](std::string& out) { AppendInteger(value, out); }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeInt64(AcDb::DxfCode code, Adesk::Int64 value) {
    add(
        code, [&](std::string& out) { AppendInteger(value, out); }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) {
    add(
        code, [&](std::string& out) { AppendInteger(value, out); }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) {
    add(
        code, [&](std::string& out) { AppendInteger(value, out); }, true);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeDouble(AcDb::DxfCode code, double value, int) {
    addReal(code, value);
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeAngle(AcDb::DxfCode code, double angle, int precision) {
    // Degrees to radians and back is no fixed point in floating point: the degrees written are
    // ones the reader's conversion keeps, so that a drawing read and saved again writes the
    // same angle.
    double degrees = angle * 180.0 / std::numbers::pi;
    // Each round sends the degrees through the reader's conversion and back, and stops once they
    // come out unchanged. If they still differ after eight rounds, the last result is written.
    // Infinity and NaN skip the loop and reach the check in `add`, which can note them.
    for (int step = 0; step < 8 && std::isfinite(degrees); ++step) {
        const double again = RadiansOfDxfDegrees(degrees) * 180.0 / std::numbers::pi;
        if (again == degrees) break;
        degrees = again;
    }
    return writeDouble(code, degrees, precision);
}

// What is parsed again is the rest: numbers too small to be normal, which are still finite, and
// infinity and NaN, which are not.
void DxfPairFiler::addReal(int code, double value) {
    // Normal numbers and zero read back as written; the others are parsed to be sure.
    add(
        code, [&](std::string& out) { AppendReal(value, out); },
        std::isnormal(value) || value == 0.0);
}

// A kept group that followed a point read without all its coordinates goes after the point,
// not between them, so that the point reads back whole.
void DxfPairFiler::addPoint(int code, std::initializer_list<double> coordinates) {
    // The codes go up by ten: a point of code 10 with three coordinates is written as 10, 20 and
    // 30.
    int axis = code;
    for (const double value : coordinates) {
        add(
            axis, [&](std::string& out) { AppendReal(value, out); },
            std::isnormal(value) || value == 0.0, false);
        axis += 10;
    }
    // Each coordinate is now offered as a place, in the order written, so a group kept after 20 is
    // found even though it goes out behind 30. A coordinate that was filtered out is no place,
    // matching what `add` does.
    if (m_placing.empty()) return;
    for (axis = code; axis < code + 10 * static_cast<int>(coordinates.size()); axis += 10)
        if (m_keep == nullptr || m_keep(axis)) placeAfter(axis, {});
}

Acad::ErrorStatus DxfPairFiler::writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int) {
    addPoint(code, {value.x, value.y});
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int) {
    addPoint(code, {value.x, value.y, value.z});
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value, int) {
    addPoint(code, {value.x, value.y});
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int) {
    addPoint(code, {value.x, value.y, value.z});
    return m_status;
}

// Unlike a point, the three factors have codes one apart, so 41 gives 41, 42 and 43, and each is a
// group of its own after which kept groups may follow.
Acad::ErrorStatus DxfPairFiler::writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value, int) {
    addReal(code, value.sx);
    addReal(code + 1, value.sy);
    addReal(code + 2, value.sz);
    return m_status;
}

// Splits the data over as many groups of the same code as it needs: 300 bytes give groups of 127,
// 127 and 46.
Acad::ErrorStatus DxfPairFiler::writeBytes(AcDb::DxfCode code, const void* bytes,
                                           Adesk::UIntPtr size) {
    const auto* first = static_cast<const unsigned char*>(bytes);
    // Without this, empty data would write no group at all, as the loop does not run. The pointer
    // is not read in that case.
    if (size == 0) writePair(code, "");
    for (size_t done = 0; done < size; done += kChunkBytes)
        add(code, [&](std::string& out) {
            AppendHex(first + done, std::min(kChunkBytes, static_cast<size_t>(size) - done), out);
        });
    return m_status;
}

Acad::ErrorStatus DxfPairFiler::writeEmbeddedObjectStart() {
    writePair(AcDb::kDxfEmbeddedObjectStart, "Embedded Object");
    return m_status;
}

}  // namespace platform::db
