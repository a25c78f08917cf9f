/*
 * Gives block tests a drawing that is filled before the test body starts; the base constructor has
 * opened the document by then, so db() already works in this one. Definitions and references alike
 * go through add(), which opens the owning record for write, appends one entity and closes the
 * record on return. Callers get ids instead of open pointers, so a test can reopen each object in
 * the mode it needs.
 */
#pragma once
// A session drawing with the block "KW" (origin (1, 2), a circle and the attribute
// definitions НОМЕР "1" and ТИП "КТ") and helpers to place references of it.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/tables/HeldOpening.h"
#include "plinth/tests/DocumentSession.h"

class BlockSession : public DocumentSession {
protected:
    BlockSession() { well = addBlock(L"KW", AcGePoint3d(1, 2, 0), true); }

    AcDbObjectId addBlock(const ACHAR* name, AcGePoint3d origin, bool withDefinitions) {
        AcDbObjectId id;
        {
            // The inner scope closes the block table before add() opens the new record by its id.
            AcDbObjectPointer<AcDbBlockTable> table(db()->blockTableId(), AcDb::kForWrite);
            auto block = std::make_unique<AcDbBlockTableRecord>();
            block->setName(name);
            block->setOrigin(origin);
            EXPECT_EQ(platform::db::AddNewRecord(*table, std::move(block), id), Acad::eOk);
        }
        // The circle is centred on the base point, so a reference at (10, 20) shows it from (9,
        // 19) to (11, 21).
        add(id, new AcDbCircle(origin, AcGeVector3d::kZAxis, 1.0));
        if (withDefinitions) {
            add(id, new AcDbAttributeDefinition(origin + AcGeVector3d(2, 0, 0), L"1", L"НОМЕР"));
            add(id, new AcDbAttributeDefinition(origin + AcGeVector3d(2, -2, 0), L"КТ", L"ТИП"));
        }
        return id;
    }

    // The record must not be open elsewhere, because it is opened for write here.
    static AcDbObjectId add(AcDbObjectId blockId, AcDbEntity* entity) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(platform::db::AppendNewEntity(*block, entity, id), Acad::eOk);
        return id;
    }

    // A reference without attributes in model space.
    AcDbObjectId place(AcGePoint3d position, AcDbObjectId blockId = AcDbObjectId::kNull,
                       AcDbObjectId space = AcDbObjectId::kNull) {
        // Null stands for KW and model space: a default argument cannot name a non-static member
        // such as `well`.
        return add(space.isNull() ? db()->modelSpaceId() : space,
                   new AcDbBlockReference(position, blockId.isNull() ? well : blockId));
    }

    static std::vector<std::wstring> Tags(const AcDbObjectId& referenceId) {
        AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
        std::vector<std::wstring> tags;
        for (const AcDbObjectId& id : reference->attributeIds()) {
            // Erased ids are passed over, so only live attributes are named, in the reference's
            // order.
            if (id.isErased()) continue;
            AcDbObjectPointer<AcDbAttribute> attribute(id, AcDb::kForRead);
            tags.push_back(attribute->tagConst());
        }
        return tags;
    }

    AcDbObjectId well;
};
