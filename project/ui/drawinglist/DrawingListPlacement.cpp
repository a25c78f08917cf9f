// Building the list from the template's table and placing it in the current drawing.

#include <memory>
#include <vector>

#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/WorkingDatabaseSwitch.h"
#include "plinth/jigs/BlockRefJig.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/view/ScopedSavers.h"
#include "plinth/xdata/EntityMarks.h"
#include "project/ui/drawinglist/PrjDwgListVedomCreator.h"

namespace kest::project {

namespace {

// The mark of a placed drawing list.
constexpr const wchar_t* kListApplication = L"ВЕДОМОСТЬ";

AcDbObjectIdArray Tables(const std::vector<CString>& applications) {
    AcDbObjectIdArray ids;
    cmnAcadDB::getEntities({L"ACAD_TABLE"}, applications, CString(), ids);
    return ids;
}

void Erase(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->erase();
}

// Takes back what a copy added to the drawing: the entities first, then the records and
// objects they used. Records the drawing had before were not copied and stay.
void EraseCopies(const AcDbIdMapping& mapping) {
    std::vector<AcDbObjectId> others;
    for (const auto& [key, pair] : mapping.pairs()) {
        if (!pair.isCloned() || pair.value().isNull() || pair.value().isErased()) continue;
        AcDbObjectPointer<AcDbEntity> entity(pair.value(), AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk)
            entity->erase();
        else
            others.push_back(pair.value());
    }
    for (const AcDbObjectId& id : others) Erase(id);
}

// Erases the earlier lists; false, with the message, when one lies on a locked layer.
bool EraseEarlierLists(const AcDbObjectId& newList) {
    for (const AcDbObjectId& id : Tables({kListApplication})) {
        if (id == newList) continue;
        AcDbObjectPointer<AcDbTable> earlier(id, AcDb::kForWrite);
        if (earlier.openStatus() == Acad::eOnLockedLayer) {
            acutPrintf(L"\nНевозможно стереть ведомость. Слой ведомости заблокирован.");
            return false;
        }
        if (earlier.openStatus() == Acad::eOk) earlier->erase();
    }
    return true;
}

}  // namespace

void CPrjDwgListVedomCreator::FillTableRows(AcDbTable& table) {
    if (!table.isWriteEnabled()) return;
    table.setHorzCellMargin(2.0);
    int pattern = table.numRows() - 1;
    for (const VedomItem& entry : entries) {
        table.insertRows(pattern, table.rowHeight(pattern));
        const int row = pattern++;
        const CString* texts[] = {&entry.sheet, &entry.name, &entry.note};
        for (int column = 0; column < 3; ++column)
            table.setTextString(row, column, texts[column]->GetString());
        for (int column = 0; column < table.numColumns(); ++column) {
            table.setAlignment(row, column, table.alignment(pattern, column));
            table.setTextHeight(row, column, table.textHeight(pattern, column));
            table.setTextStyle(row, column, table.textStyle(pattern, column));
        }
    }
    table.deleteRows(pattern);
}

bool CPrjDwgListVedomCreator::Create(std::vector<std::shared_ptr<ProjectItem>>& files) {
    AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
    if (current == nullptr || curDoc() == nullptr) {
        AfxMessageBox(L"Нет открытого чертежа.");
        return false;
    }
    const cmnAcadDB::CDocLocker locked;
    if (!CollectInfo(files)) return false;
    auto source = std::make_unique<AcDbDatabase>(false, true);
    if (source->readDwgFile(templatePath, AcDbDatabase::kForReadAndAllShare) != Acad::eOk) {
        acutPrintf(L"\nНе удалось открыть файл шаблона: %s\n", templatePath.GetString());
        return false;
    }
    AcDbObjectIdArray templates;
    {
        const cmnAcadDB::WorkingDatabaseSwitch working(source.get());
        templates = Tables({});
    }
    if (templates.isEmpty()) {
        acutPrintf(L"\nШаблон ведомости чертежей не найден!\n");
        return false;
    }
    const cmnAcadDB::CLayerUnlocker unlocked;
    // The drawing's own layers and styles of the same names stay as the user made them.
    AcDbIdMapping mapping;
    const Acad::ErrorStatus copied =
        source->wblockCloneObjects(templates, current->currentSpaceId(), mapping, AcDb::kDrcIgnore);
    AcDbIdPair first(templates[0], AcDbObjectId::kNull, false);
    const bool found = copied == Acad::eOk && mapping.compute(first) && !first.value().isNull();
    source.reset();
    if (!found) return false;
    const AcDbObjectId listId = first.value();
    {
        AcDbObjectPointer<AcDbTable> list(listId, AcDb::kForWrite);
        if (list.openStatus() != Acad::eOk) return false;
        list->recomputeTableBlock();
        FillTableRows(*list);
        list->recomputeTableBlock();
        CBlockRefJig jig(list.object());
        AcGePoint3d point;
        if (jig.doIt(point) == nullptr) {
            // Undoing here would take back the user's last command outside a command of
            // ours: the copy is taken back by hand.
            list.close();
            EraseCopies(mapping);
            return false;
        }
    }
    if (!EraseEarlierLists(listId)) return false;
    AcDbObjectPointer<AcDbTable> list(listId, AcDb::kForWrite);
    if (list.openStatus() != Acad::eOk) return false;
    utlXData::markEntity(list.object(), kListApplication, 0);
    tableOptions.ApplyOptions(list.object(), current);
    return true;
}

}  // namespace kest::project
