#include "core/xdata/ParamXData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/xdata/ParamText.h"
#include "platform/ed/CommandLine.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/XdataValue.h"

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
    // The items themselves, as a chain of the count and the pieces would read: each piece is
    // copied once, into its item.
    std::vector<platform::db::GroupValue> items;
    items.reserve(2 * static_cast<std::size_t>(count) + 2);
    const auto item = [&](int code, platform::db::Value value) {
        items.push_back({code, std::move(value)});
    };
    item(AcDb::kDxfXdInteger16, xdataValue::toShort(tag - 1));
    item(AcDb::kDxfXdInteger16, xdataValue::toShort(count));
    const std::wstring_view whole = text.str();
    for (int i = 0; i < count; ++i) {
        std::wstring_view piece = whole.substr(
            std::min(whole.size(), static_cast<std::size_t>(i) * kPieceLength), kPieceLength);
        // A stored text ends at its first null.
        piece = piece.substr(0, piece.find(L'\0'));
        item(AcDb::kDxfXdInteger16, xdataValue::toShort(tag + i));
        item(AcDb::kDxfXdAsciiString, std::wstring(piece));
    }
    return ArxDbgAppXdata::setXdataItems(entity, application, entity->database(),
                                         std::move(items)) == Acad::eOk;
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
