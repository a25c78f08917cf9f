#include "platform/db/dxf/imp/UnusedPictures.h"

#include <cwctype>
#include <string>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"

namespace platform::db {

namespace {

// Block names compare without case.
std::wstring Folded(std::wstring name) {
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return name;
}

bool IsPictureName(const std::wstring& folded) { return folded.starts_with(L"*D"); }

}  // namespace

std::unordered_set<const AcDbStub*> UnusedPictures(const AcDbDatabase& database) {
    std::unordered_set<std::wstring> drawnLive;
    std::unordered_set<std::wstring> drawnErased;
    std::unordered_set<const AcDbStub*> inserted;
    for (const auto& [handle, stub] : DatabaseAccess::stubs(database)) {
        if (!stub.hasObject()) continue;
        const AcDbObject* object = stub.object();
        if (const auto* dimension = AcDbDimension::cast(object); dimension != nullptr) {
            const std::wstring name = Folded(dimension->dimBlockName());
            if (IsPictureName(name)) (stub.isErased() ? drawnErased : drawnLive).insert(name);
        } else if (const auto* reference = AcDbBlockReference::cast(object);
                   reference != nullptr && !stub.isErased()) {
            inserted.insert(reference->blockTableRecord().stub());
        }
    }
    std::unordered_set<const AcDbStub*> unused;
    if (drawnErased.empty()) return unused;
    const AcDbObjectId tableId = database.blockTableId();
    if (!tableId.isValid() || !tableId.stub()->hasObject()) return unused;
    for (const AcDbObjectId& id : AcDbBlockTable::cast(tableId.stub()->object())->recordIds()) {
        if (!id.isValid() || id.isErased() || inserted.contains(id.stub())) continue;
        const auto* block = AcDbBlockTableRecord::cast(id.stub()->object());
        if (block == nullptr || !block->isAnonymous()) continue;
        const std::wstring name = Folded(block->name());
        if (drawnErased.contains(name) && !drawnLive.contains(name)) unused.insert(id.stub());
    }
    return unused;
}

}  // namespace platform::db
