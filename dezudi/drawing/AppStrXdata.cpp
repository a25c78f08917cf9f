/*
 * Writes and reads a record as a sequence of tagged items, with m_nextTag as the only cursor. A
 * setter stores under the current tag and moves on, and a getter asks for the current tag, so
 * reads must come in the order and with the types of the writes. A string may take several tags,
 * which shifts the tags of whatever follows it.
 */
#include "dezudi/drawing/AppStrXdata.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kShortString = 253;
constexpr wchar_t kFirst[] = L"@b@";
constexpr wchar_t kInner[] = L"@i@";
constexpr wchar_t kLast[] = L"@e@";
constexpr int kMarkerLength = 3;
// A piece and its marker together fill at most 254 characters, 251 of them text.
constexpr int kPiece = 254 - kMarkerLength;

bool StartsWith(const CString& text, const wchar_t* marker) {
    return text.Left(kMarkerLength) == marker;
}

// A text that begins with a marker would read back as a run of pieces.
bool NeedsPieces(const CString& text) {
    if (text.GetLength() > kShortString) return true;
    const std::array<const wchar_t*, 3> markers{kFirst, kInner, kLast};
    for (const wchar_t* marker : markers)
        if (StartsWith(text, marker)) return true;
    return false;
}

}  // namespace

ArxDbgAppStrXdata::ArxDbgAppStrXdata(int firstTag, const wchar_t* appName, const AcDbObject* object)
    : ArxDbgAppXdata(appName, object != nullptr ? object->database() : nullptr),
      m_nextTag(firstTag) {}

void ArxDbgAppStrXdata::setInteger(int value) { ArxDbgAppXdata::setInteger(m_nextTag++, value); }

void ArxDbgAppStrXdata::setReal(double value) { ArxDbgAppXdata::setReal(m_nextTag++, value); }

void ArxDbgAppStrXdata::setList(ArxDbgXdataList& list) {
    ArxDbgAppXdata::setList(m_nextTag++, list);
}

void ArxDbgAppStrXdata::setString(const CString& value) {
    if (!NeedsPieces(value)) {
        ArxDbgAppXdata::setString(m_nextTag++, value);
        return;
    }
    const int length = value.GetLength();
    // A run always has a first and a last piece, the last one empty when the text fits one.
    const int pieces = std::max(2, (length + kPiece - 1) / kPiece);
    // 600 characters give (600 + 250) / 251 = 3 pieces of 251, 251 and 98 characters, under @b@,
    // @i@ and @e@.
    for (int i = 0; i < pieces; ++i) {
        const wchar_t* marker = i == 0 ? kFirst : i + 1 == pieces ? kLast : kInner;
        // The text @b@ alone gives two pieces: the second would start at 251, past the end, so it
        // is stored as a bare @e@.
        const CString piece = i * kPiece < length ? value.Mid(i * kPiece, kPiece) : CString();
        ArxDbgAppXdata::setString(m_nextTag++, CString(marker) + piece);
    }
}

bool ArxDbgAppStrXdata::getInteger(int& value, bool report) {
    // The tag moves only after a successful read, so an item that is absent can be asked for again
    // as another type.
    if (!ArxDbgAppXdata::getInteger(m_nextTag, value, report)) return false;
    ++m_nextTag;
    return true;
}

bool ArxDbgAppStrXdata::getReal(double& value, bool report) {
    if (!ArxDbgAppXdata::getReal(m_nextTag, value, report)) return false;
    ++m_nextTag;
    return true;
}

bool ArxDbgAppStrXdata::getList(ArxDbgXdataList& list) {
    if (!ArxDbgAppXdata::getList(m_nextTag, list)) return false;
    ++m_nextTag;
    return true;
}

bool ArxDbgAppStrXdata::getString(CString& value, bool) {
    CString item;
    if (!ArxDbgAppXdata::getString(m_nextTag, item)) return false;
    ++m_nextTag;
    if (!StartsWith(item, kFirst)) {
        value = item;
        return true;
    }
    // The pieces are gathered here and reach value only once the last marker has been met.
    CString joined = item.Mid(kMarkerLength);
    for (;;) {
        CString piece;
        if (!ArxDbgAppXdata::getString(m_nextTag, piece)) return false;
        ++m_nextTag;
        joined += piece.Mid(kMarkerLength);
        if (StartsWith(piece, kLast)) break;
        if (!StartsWith(piece, kInner)) return false;
    }
    value = joined;
    return true;
}
