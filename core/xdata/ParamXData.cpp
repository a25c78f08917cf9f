#include "core/xdata/ParamXData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/xdata/ParamText.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/ExtensionTexts.h"
#include "plinth/xdata/AppXdata.h"
#include "plinth/xdata/AppXdataView.h"
#include "plinth/xdata/XdataValue.h"

namespace kest::core::text {

namespace {

// Item numbers are 16-bit; the trace segment keeps its count at -1.
constexpr int kFirstItemNumber = -32768;
constexpr int kLastItemNumber = 32767;

// The count item says no pieces when the text stands whole in the extension dictionary under
// the application's name; a text kept in pieces counts one at least.
constexpr int kKeptAside = 0;

void ReportSizeLimit() {
    acutPrintf(L"\nДанные объекта не помещаются в предел расширенных данных чертежа (16 КБ).");
}

// The count item alone in the extended data, the text aside; when even the count item does
// not fit, the text aside is put back as it was.
bool StoreInExtensionDictionary(AcDbEntity* entity, const CString& application, int tag,
                                const CString& text) {
    CString held;
    const bool heldBefore =
        cmnAcadDB::getStringFromExtensionDictionary(*entity, application, held) == Acad::eOk;
    if (cmnAcadDB::storeStringInExtensionDictionary(*entity, application, text) != Acad::eOk)
        return false;
    std::vector<platform::db::GroupValue> items{
        {AcDb::kDxfXdInteger16, xdataValue::toShort(tag - 1)},
        {AcDb::kDxfXdInteger16, xdataValue::toShort(kKeptAside)}};
    const Acad::ErrorStatus written =
        ArxDbgAppXdata::setXdataItems(entity, application, entity->database(), std::move(items));
    if (written == Acad::eOk) return true;
    if (written == Acad::eXdataSizeExceeded) ReportSizeLimit();
    if (heldBefore)
        cmnAcadDB::storeStringInExtensionDictionary(*entity, application, held);
    else
        cmnAcadDB::eraseStringFromExtensionDictionary(*entity, application);
    return false;
}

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
    const Acad::ErrorStatus written =
        ArxDbgAppXdata::setXdataItems(entity, application, entity->database(), std::move(items));
    if (written == Acad::eXdataSizeExceeded)
        return StoreInExtensionDictionary(entity, application, tag, text);
    return written == Acad::eOk &&
           cmnAcadDB::eraseStringFromExtensionDictionary(*entity, application) == Acad::eOk;
}

bool LoadParamXData(const AcDbEntity* entity, const CString& application, int tag, CoreMap& map) {
    if (entity == nullptr) return false;
    // Read in place: every object of a drawing is loaded through here when it opens.
    const ArxDbgAppXdataView xdata(*entity, application);
    if (!xdata.held()) return false;
    int count = 0;
    if (!xdata.getInteger(tag - 1, count)) {
        acutPrintf(L"\nОбнаружены объекты созданые в более ранней версии программы!");
        return false;
    }
    if (count == kKeptAside) {
        CString text;
        return cmnAcadDB::getStringFromExtensionDictionary(*entity, application, text) ==
                   Acad::eOk &&
               XMLStrToMap(text, map);
    }
    // Most maps stand in one piece, which is read where the object keeps it.
    if (count == 1) return XMLTextToMap(xdata.stringAt(tag), map);
    return XMLStrToMap(xdata.joinStrings(tag, count), map);
}

}  // namespace kest::core::text
