// Building the list from the template's table and placing it in the current drawing.

#include <memory>
#include <vector>

#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/table/Table.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "plinth/database/DocLocker.h"
#include "plinth/jigs/BlockRefJig.h"
#include "plinth/view/EntitySearch.h"
#include "plinth/view/ScopedSavers.h"
#include "plinth/view/TemplateTables.h"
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

// Erases the earlier lists; false, with the message, when one lies on a locked layer.
bool EraseEarlierLists(const AcDbObjectId& newList) {
    for (const AcDbObjectId& id : Tables({kListApplication})) {
        // The list being placed must survive even if the search returns it.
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

// Inserts one row per entry above the table's last row, which serves as the pattern for formatting
// and is removed at the end.
void CPrjDwgListVedomCreator::FillTableRows(AcDbTable& table) {
    if (!table.isWriteEnabled()) return;
    table.setHorzCellMargin(2.0);
    // The index follows the pattern row as it is pushed down. With 3 rows and 2 entries it starts
    // at 2, the entries land in rows 2 and 3, and the pattern ends at 4.
    int pattern = table.numRows() - 1;
    for (const VedomItem& entry : entries) {
        table.insertRows(pattern, table.rowHeight(pattern));
        // The new row takes the pattern's old index, and the increment makes `pattern` point at
        // the pattern row again, one lower.
        const int row = pattern++;
        const CString* texts[] = {&entry.sheet, &entry.name, &entry.note};
        for (int column = 0; column < 3; ++column)
            table.setTextString(row, column, texts[column]->GetString());
        // Formatting covers every column of the table, while texts go only into the first three.
        for (int column = 0; column < table.numColumns(); ++column) {
            table.setAlignment(row, column, table.alignment(pattern, column));
            table.setTextHeight(row, column, table.textHeight(pattern, column));
            table.setTextStyle(row, column, table.textStyle(pattern, column));
        }
    }
    // With no entries this still removes the pattern row, leaving just the rows above it.
    table.deleteRows(pattern);
}

// Collects the entries, copies the template's table into the drawing, fills it and lets the user
// place it. Only after a successful placement are the earlier lists erased and the new one marked,
// so a cancelled placement leaves them in the drawing.
bool CPrjDwgListVedomCreator::Create(std::vector<std::shared_ptr<ProjectItem>>& files) {
    AcDbDatabase* current = acdbHostApplicationServices()->workingDatabase();
    if (current == nullptr || curDoc() == nullptr) {
        AfxMessageBox(L"Нет открытого чертежа.");
        return false;
    }
    // A named object, so it lives until the function returns and spans all the work on the drawing
    // below.
    const cmnAcadDB::CDocLocker locked;
    // Runs before the template is copied, so a failure here leaves no copy to take back.
    if (!CollectInfo(files)) return false;
    const cmnAcadDB::CLayerUnlocker unlocked;
    cmnAcadDB::CTemplateTables copies;
    if (!copies.Copy(templatePath, L"\nШаблон ведомости чертежей не найден!\n")) return false;
    const AcDbObjectId listId = copies.First();
    {
        AcDbObjectPointer<AcDbTable> list(listId, AcDb::kForWrite);
        if (list.openStatus() != Acad::eOk) return false;
        list->recomputeTableBlock();
        FillTableRows(*list);
        // The rows have changed since the first call; the table's block has to match them before
        // the jig shows it to the user.
        list->recomputeTableBlock();
        CBlockRefJig jig(list.object());
        AcGePoint3d point;
        if (jig.doIt(point) == nullptr) {
            // Undoing here would take back the user's last command outside a command of
            // ours: the copy is taken back by hand.
            list.close();
            copies.EraseCopies();
            return false;
        }
    }
    // The scope above has closed the new table; it is opened again below once the earlier lists
    // are dealt with.
    if (!EraseEarlierLists(listId)) return false;
    AcDbObjectPointer<AcDbTable> list(listId, AcDb::kForWrite);
    if (list.openStatus() != Acad::eOk) return false;
    // The mark is what EraseEarlierLists searches for, so the next run finds this list and
    // replaces it.
    utlXData::markEntity(list.object(), kListApplication, 0);
    tableOptions.ApplyOptions(list.object(), current);
    return true;
}

}  // namespace kest::project
