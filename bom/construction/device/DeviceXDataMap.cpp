/*
 * Turns a parameter map into bracketed text and back, and keeps that text on a drawing object in
 * numbered pieces. Writing encodes each key and value, joins the groups, cuts the text and stores
 * every piece under its own application name, then clears the higher numbers. Reading visits the
 * same names upward until one has no data. It decodes only after joining, so it does not matter
 * where a cut fell inside a group or an escape pair.
 */
#include "bom/construction/device/DeviceXDataMap.h"

#include <vector>

#include "bom/construction/device/XdataApplications.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/XDataChunks.h"

namespace {

constexpr wchar_t kEscape = L'\uE000';
constexpr wchar_t kOpenMark = L'(';
constexpr wchar_t kCloseMark = L')';

// Brackets must not survive in the data because the reader splits on them: "a]b" becomes "a", the
// escape, ")", "b". Empty text becomes a blank since the tokenizer skips empty tokens, which would
// shift every later key and value by one.
CString Encode(const CString& text) {
    if (text.IsEmpty()) return L" ";
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'[') {
            out += kEscape;
            out += kOpenMark;
        } else if (ch == L']') {
            out += kEscape;
            out += kCloseMark;
        } else if (ch == kEscape) {
            out += kEscape;
            out += kEscape;
        } else {
            out += ch;
        }
    }
    return out;
}

CString Decode(const CString& token) {
    if (token == L" ") return CString();
    CString out;
    for (int i = 0; i < token.GetLength(); ++i) {
        const wchar_t ch = token[i];
        // An escape at the very end has nothing to mark and is kept as an ordinary character.
        if (ch != kEscape || i + 1 == token.GetLength()) {
            out += ch;
            continue;
        }
        const wchar_t marked = token[++i];
        out += marked == kOpenMark ? L'[' : marked == kCloseMark ? L']' : marked;
    }
    return out;
}

}  // namespace

CString MapToXdataText(const ParamMap& map) {
    CString text;
    for (const auto& [key, value] : map) text += L"[" + Encode(key) + L"][" + Encode(value) + L"]";
    return text;
}

ParamMap XdataTextToMap(const CString& text) {
    ParamMap map;
    int position = 0;
    for (;;) {
        const CString key = text.Tokenize(L"[]", position);
        if (position < 0) break;
        // A key with no token after it gets the empty value the tokenizer gives.
        const CString value = text.Tokenize(L"[]", position);
        map[Decode(key)] = Decode(value);
    }
    return map;
}

bool WriteMapToXdata(AcDbObject* object, const ParamMap& map, const CString& application,
                     CString& text) {
    text = MapToXdataText(map);
    if (object == nullptr) return false;
    std::vector<CString> pieces;
    cmnCommonFuncs::TrimToXDataString(text, pieces);
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const CString name = i == 0 ? application : MapPieceApplication(application, i);
        if (!utlXData::markEntity(object, name, pieces[i])) return false;
    }
    // Pieces count from 0, so the piece count is the first unused number: after three pieces (0,
    // 1, 2) the removal starts at "_3".
    RemoveApplicationsFrom(object, static_cast<int>(pieces.size()), [&application](int piece) {
        return std::vector<CString>{MapPieceApplication(application, piece)};
    });
    return true;
}

bool ReadMapFromXdata(const AcDbObject* object, ParamMap& map, const CString& application,
                      CString& text) {
    if (object == nullptr) return false;
    text.Empty();
    CString piece;
    for (int i = 0;; ++i) {
        const CString name = i == 0 ? application : MapPieceApplication(application, i);
        if (!utlXData::checkEntity(object, name, piece)) break;
        text += piece;
    }
    map = XdataTextToMap(text);
    return true;
}
