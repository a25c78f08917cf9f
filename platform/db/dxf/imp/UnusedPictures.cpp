/*
 * Collects the picture blocks that erased dimensions name, then strikes out those still used by a
 * live dimension or a block reference. The stubs are walked once and live dimensions are only
 * noted on the way, because one may come before or after an erased dimension that names the same
 * block.
 */
#include "platform/db/dxf/imp/UnusedPictures.h"

#include <cwctype>
#include <string>
#include <vector>

#include "platform/db/database/PrefetchedStubs.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"

namespace platform::db {

namespace {

// The "*D" block the dimension names, found as the block table finds a name; null for none or
// another block (an anonymous block of another kind a file's dimension names stays).
const AcDbStub* PictureOf(AcDbDatabase& database, const AcDbDimension& dimension) {
    const AcDbObjectId id = FindRecord(&database, TableKind::kBlock, dimension.dimBlockName());
    if (!id.isValid()) return nullptr;
    const auto* block = AcDbBlockTableRecord::cast(id.stub()->object());
    if (block == nullptr || !block->isAnonymous()) return nullptr;
    const std::wstring& name = block->name();
    // The letter is matched in either case: "*D12" and "*d12" pass, "*U3" does not.
    if (name.size() < 2 || name[0] != L'*' || std::towupper(static_cast<wint_t>(name[1])) != L'D')
        return nullptr;
    return id.stub();
}

}  // namespace

std::unordered_set<const AcDbStub*> UnusedPictures(const AcDbDatabase& database) {
    AcDbDatabase& db = const_cast<AcDbDatabase&>(database);
    std::unordered_set<const AcDbStub*> unused;
    std::vector<const AcDbDimension*> live;
    for (const auto& [handle, stub] : PrefetchedStubs(DatabaseAccess::stubs(database))) {
        if (!stub.hasObject()) continue;
        const auto* dimension = AcDbDimension::cast(stub.object());
        if (dimension == nullptr) continue;
        if (!stub.isErased())
            live.push_back(dimension);
        else if (const AcDbStub* picture = PictureOf(db, *dimension))
            unused.insert(picture);
    }
    if (unused.empty()) return unused;
    // A live dimension without a picture gives null, which the set never holds, so that erase does
    // nothing.
    for (const AcDbDimension* dimension : live) unused.erase(PictureOf(db, *dimension));
    // A block whose references cannot be read counts as in use and is dropped from the result.
    std::erase_if(unused, [](const AcDbStub* picture) {
        AcDbObjectIdArray inserts;
        return AcDbBlockTableRecord::cast(picture->object())->getBlockReferenceIds(inserts) !=
                   Acad::eOk ||
               !inserts.isEmpty();
    });
    return unused;
}

}  // namespace platform::db
