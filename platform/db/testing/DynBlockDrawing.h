#pragma once
// A drawing with a dynamic support block: a post, a cross-bar that the height moves up, a
// foot ring that the offset moves, a format chosen from a list, a number, a point and a
// read-only length. References of it in model space, inside another block and in paper
// space, and a reference of a plain block.

#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/testing/BlockDrawing.h"

namespace dbtest {

struct DynBlockDrawing {
    AcDbObjectId support;
    AcDbObjectId post;
    AcDbObjectId bar;
    AcDbObjectId ring;
    AcDbObjectId plain;
    AcDbObjectId node;
    AcDbObjectId first;
    AcDbObjectId second;
    AcDbObjectId nested;
    AcDbObjectId onPaper;
    AcDbObjectId plainReference;
};

inline std::vector<platform::db::DynamicPropertyDefinition> SupportProperties(
    const DynBlockDrawing& d) {
    platform::db::DynamicPropertyDefinition height{L"ВЫСОТА_1", AcDbEvalVariant(10.0)};
    height.movedEntities = {d.bar};
    height.direction = AcGeVector3d(0, 1, 0);
    platform::db::DynamicPropertyDefinition format{L"Формат", AcDbEvalVariant(L"А4")};
    format.allowedValues = {AcDbEvalVariant(L"А4"), AcDbEvalVariant(L"А3"), AcDbEvalVariant(L"А2")};
    platform::db::DynamicPropertyDefinition offset{L"Смещение", AcDbEvalVariant(AcGePoint2d(0, 0))};
    offset.movedEntities = {d.ring};
    platform::db::DynamicPropertyDefinition length{L"Длина", AcDbEvalVariant(5.0)};
    length.readOnly = true;
    return {height,
            format,
            {L"Номер", AcDbEvalVariant(1)},
            offset,
            {L"Точка", AcDbEvalVariant(AcGePoint3d(1, 2, 3))},
            length};
}

inline AcDbObjectId AddReference(AcDbObjectId spaceId, AcGePoint3d at, AcDbObjectId block) {
    return AddEntity(spaceId, new AcDbBlockReference(at, block));
}

inline DynBlockDrawing BuildDynBlockDrawing(AcDbDatabase& db) {
    DynBlockDrawing d;
    d.support = AddBlock(db, L"ОПОРА", AcGePoint3d::kOrigin);
    d.post = AddEntity(d.support, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)));
    d.bar = AddEntity(d.support, new AcDbLine(AcGePoint3d(-2, 10, 0), AcGePoint3d(2, 10, 0)));
    d.ring = AddEntity(d.support, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
    {
        AcDbObjectPointer<AcDbBlockTableRecord> support(d.support, AcDb::kForWrite);
        EXPECT_EQ(platform::db::SetDynamicProperties(*support, SupportProperties(d)), Acad::eOk);
    }
    d.plain = AddBlock(db, L"ПРОСТОЙ", AcGePoint3d::kOrigin);
    AddEntity(d.plain, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    d.node = AddBlock(db, L"УЗЕЛ", AcGePoint3d::kOrigin);
    d.nested = AddReference(d.node, AcGePoint3d(5, 0, 0), d.support);

    d.first = AddReference(db.modelSpaceId(), AcGePoint3d(100, 0, 0), d.support);
    d.second = AddReference(db.modelSpaceId(), AcGePoint3d(200, 0, 0), d.support);
    d.onPaper = AddReference(db.paperSpaceId(), AcGePoint3d(0, 0, 0), d.support);
    d.plainReference = AddReference(db.modelSpaceId(), AcGePoint3d(0, 0, 0), d.plain);
    AddReference(db.modelSpaceId(), AcGePoint3d(0, 50, 0), d.node);
    return d;
}

// The block a reference shows.
inline AcDbObjectId ShownBlock(AcDbObjectId referenceId) {
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    return reference.openStatus() == Acad::eOk ? reference->blockTableRecord() : AcDbObjectId();
}

// The live entities of a block, opened for read one at a time by the caller's visitor.
template <class Visit>
void ForEachLiveEntity(AcDbObjectId blockId, Visit visit) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk) visit(*entity.object());
    }
}

}  // namespace dbtest
