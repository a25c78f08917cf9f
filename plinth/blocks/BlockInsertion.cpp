#include "plinth/blocks/BlockInsertion.h"

#include <memory>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/database/SpaceEntities.h"

namespace cmnAcadDB {

Acad::ErrorStatus getBlockId(AcDbObjectId& id, const CString& blockName,
                             const CString& templatePath, AcDbDatabase* database) {
    const Acad::ErrorStatus found = getBlockId(id, blockName, database);
    if (found != Acad::eKeyNotFound) return found;
    database = database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();

    auto side = std::make_unique<AcDbDatabase>(false, true);
    if (const Acad::ErrorStatus es =
            side->readDwgFile(templatePath, AcDbDatabase::kForReadAndAllShare, false, nullptr);
        es != Acad::eOk) {
        acutPrintf(L"\nНе удалось открыть файл шаблона %s.", templatePath.GetString());
        return es;
    }
    AcDbObjectId blockId;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block;
        if (const Acad::ErrorStatus es =
                platform::db::OpenBlock(block, side.get(), blockName, AcDb::kForRead);
            es != Acad::eOk) {
            acutPrintf(L"\nБлок %s в файле шаблона %s не найден.", blockName.GetString(),
                       templatePath.GetString());
            return es;
        }
        blockId = block->objectId();
    }
    // The record itself is copied, so that a dynamic block keeps its properties.
    AcDbObjectIdArray copied;
    copied.append(blockId);
    AcDbIdMapping mapping;
    AcDbIdPair pair(blockId, AcDbObjectId(), false);
    if (const Acad::ErrorStatus es =
            side->wblockCloneObjects(copied, database->blockTableId(), mapping, AcDb::kDrcIgnore);
        es != Acad::eOk || !mapping.compute(pair)) {
        acutPrintf(L"\nНе удалось скопировать блок %s из файла шаблона %s.", blockName.GetString(),
                   templatePath.GetString());
        return es != Acad::eOk ? es : Acad::eKeyNotFound;
    }
    id = pair.value();
    return Acad::eOk;
}

bool createBlockRef(const CString& templatePath, const CString& blockName,
                    AcGePoint3d insertionPoint, AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId blockId;
    if (getBlockId(blockId, blockName, templatePath, database) != Acad::eOk) return false;
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, blockId);
    AcGeMatrix3d ucs;
    if (!acdbUcsMatrix(ucs, database)) return false;
    ucs.setTranslation(insertionPoint.asVector());
    if (reference->transformBy(ucs) != Acad::eOk) return false;
    if (addToModelSpace(reference.get(), id, database) != Acad::eOk) {
        acutPrintf(L"\nНе удалось нанести блок %s на чертеж.", blockName.GetString());
        return false;
    }
    reference.release();
    const AcDbObjectPointer<AcDbBlockReference> opened(id, AcDb::kForWrite);
    if (opened.openStatus() != Acad::eOk) return false;
    AcDbBlockReference* attributedOne = opened;
    const bool attributed = AddAttributesToBlockRef(attributedOne);
    if (!attributed) acutPrintf(L"\nПри создании блока %s возникли ошибки!", blockName.GetString());
    return attributed;
}

}  // namespace cmnAcadDB
