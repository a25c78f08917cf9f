#include "plinth/blocks/BlockInsertion.h"

#include <memory>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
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
        AcDbObjectPointer<AcDbBlockTable> table(side->blockTableId(), AcDb::kForRead);
        AcDbBlockTableRecord* block = nullptr;
        Acad::ErrorStatus es = table.openStatus();
        if (es == Acad::eOk) es = table->getAt(blockName, block, AcDb::kForRead);
        if (es != Acad::eOk) {
            acutPrintf(L"\nБлок %s в файле шаблона %s не найден.", blockName.GetString(),
                       templatePath.GetString());
            return es;
        }
        blockId = block->objectId();
        block->close();
    }
    AcDbDatabase* raw = nullptr;
    if (const Acad::ErrorStatus es = side->wblock(raw, blockId); es != Acad::eOk) {
        acutPrintf(L"\nНе удалось скопировать блок %s из файла шаблона %s.", blockName.GetString(),
                   templatePath.GetString());
        return es;
    }
    const std::unique_ptr<AcDbDatabase> copied(raw);
    return database->insert(id, blockName, copied.get(), true);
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
    AcDbBlockReference* opened = nullptr;
    if (acdbOpenObject(opened, id, AcDb::kForWrite) != Acad::eOk) return false;
    const bool attributed = AddAttributesToBlockRef(opened);
    if (!attributed) acutPrintf(L"\nПри создании блока %s возникли ошибки!", blockName.GetString());
    opened->close();
    return attributed;
}

}  // namespace cmnAcadDB
