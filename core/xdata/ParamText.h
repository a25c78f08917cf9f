#pragma once
// The parameter text of a drawing object: one XML element per map entry in key order, named
// by the key, with the value's type number in its one attribute and the value's stored text
// as content, each element followed by CR LF; no declaration and no root. The text is kept
// in extended data as pieces of 128 characters.

#include <string_view>
#include <vector>

#include "core/params/CoreParam.h"

namespace kest::core::text {

inline constexpr int kPieceLength = 128;

void MapToXMLStr(CString& text, const CoreMap& map);
// The length / 128 + 1: the last piece is possibly empty.
inline int PieceCount(const CString& text) { return text.GetLength() / kPieceLength + 1; }
// Appends the text's PieceCount pieces.
int TrimString(const CString& text, std::vector<CString>& pieces);
// An empty text leaves the map alone; any other clears it first. False, the map empty, when
// the text is not well-formed.
bool XMLStrToMap(const CString& text, CoreMap& map);
// As XMLStrToMap, the text read where it lies.
bool XMLTextToMap(std::wstring_view text, CoreMap& map);

// The map can be written as a text that reads back: every key is an XML name and every
// value's text holds only characters XML allows.
bool CanWriteAsText(const CoreMap& map);
// MapToXMLStr when CanWriteAsText holds, each value's text made once; otherwise false and the
// text empty.
bool WriteAsText(const CoreMap& map, CString& text);

}  // namespace kest::core::text
