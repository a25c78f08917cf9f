#include "core/xdata/ParamXData.h"

#include <cstddef>

#include "core/xdata/ParamText.h"
#include "platform/ed/CommandLine.h"
#include "plinth/xdata/AppXdata.h"

namespace kest::core::text {

namespace {

// Item numbers are 16-bit; the trace segment keeps its count at -1.
constexpr int kFirstItemNumber = -32768;
constexpr int kLastItemNumber = 32767;

}  // namespace

bool StoreParamXData(AcDbEntity* entity, const CString& application, int tag, const CoreMap& map) {
    CString text;
    if (entity == nullptr || application.IsEmpty() || !WriteAsText(map, text)) return false;
    const int count = PieceCount(text);
    if (tag - 1 < kFirstItemNumber || tag + count - 1 > kLastItemNumber) return false;
    ArxDbgAppXdata xdata(application, entity->database());
    xdata.setInteger(tag - 1, count);
    // Each piece is copied once, into its item.
    wchar_t piece[kPieceLength + 1];
    for (int i = 0; i < count; ++i) {
        const std::size_t length =
            text.str().copy(piece, kPieceLength, static_cast<std::size_t>(i) * kPieceLength);
        piece[length] = L'\0';
        xdata.setString(tag + i, piece);
    }
    return xdata.setXdata(entity) == Acad::eOk;
}

bool LoadParamXData(const AcDbEntity* entity, const CString& application, int tag, CoreMap& map) {
    if (entity == nullptr) return false;
    ArxDbgAppXdata xdata(application, entity->database());
    if (!xdata.getXdata(entity)) return false;
    int count = 0;
    if (!xdata.getInteger(tag - 1, count)) {
        acutPrintf(L"\nОбнаружены объекты созданые в более ранней версии программы!");
        return false;
    }
    CString text;
    for (int i = 0; i < count; ++i) {
        CString piece;
        if (xdata.getString(tag + i, piece)) text += piece;
    }
    return XMLStrToMap(text, map);
}

}  // namespace kest::core::text
