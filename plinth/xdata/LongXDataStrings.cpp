/*
 * Stores a text as numbered pieces under a second application whose name is derived from the tag,
 * and joins them again on reading. The caller's list carries only a reference string: reading
 * needs it to be present, but takes the piece count from the stored count item and not from the
 * reference.
 */
#include "plinth/xdata/LongXDataStrings.h"

#include <vector>

#include "plinth/xdata/XDataChunks.h"

namespace utlXData {

namespace {

constexpr wchar_t kPiecePrefix[] = L"KEST_STR_BUFFER";
constexpr int kCountTag = 1999;
constexpr int kFirstPieceTag = 2000;

CString pieceAppName(int tag) {
    CString name;
    name.Format(L"%s%d", kPiecePrefix, tag);
    return name;
}

}  // namespace

bool StringToXData(AcDbObject* object, ArxDbgAppXdata& list, int tag, const CString& text) {
    if (object == nullptr || object->database() == nullptr) return false;
    std::vector<CString> pieces;
    cmnCommonFuncs::TrimToXDataString(text, pieces);
    const int count = static_cast<int>(pieces.size());
    const CString appName = pieceAppName(tag);
    ArxDbgAppXdata buffer(appName, object->database());
    buffer.setInteger(kCountTag, count);
    for (int i = 0; i < count; ++i) buffer.setString(kFirstPieceTag + i, pieces[i]);
    // The pieces go to the object before the reference goes into the list, so a failed write
    // leaves the list unchanged.
    if (buffer.setXdata(object) != Acad::eOk) return false;

    CString reference;
    // Tag 7 with three pieces gives ###KEST_STR_BUFFER7-3.
    reference.Format(L"###%s-%d", appName.GetString(), count);
    list.setString(tag, reference);
    // An item of another kind under the tag keeps its place and the reference is lost.
    CString stored;
    return list.getString(tag, stored, false) && stored == reference;
}

bool XDataToString(AcDbObject* object, ArxDbgAppXdata& list, int tag, CString& text) {
    if (object == nullptr || object->database() == nullptr) return false;
    CString reference;
    if (!list.getString(tag, reference, false)) return false;
    ArxDbgAppXdata buffer(pieceAppName(tag), object->database());
    int count = 0;
    if (!buffer.getXdata(object) || !buffer.getInteger(kCountTag, count, false)) return false;
    // A negative count is taken as no pieces, since it could not serve as a size.
    std::vector<CString> pieces(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i)
        if (!buffer.getString(kFirstPieceTag + i, pieces[i], false)) return false;
    cmnCommonFuncs::SplitXDataString(pieces, text);
    return true;
}

}  // namespace utlXData
