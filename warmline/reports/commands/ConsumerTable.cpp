#include "warmline/reports/commands/ConsumerTable.h"

#include <array>

#include "options/records/EntOptItem.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/jigs/BlockRefJig.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/reports/consumers/ConsumerLoads.h"

namespace wl {

namespace {

constexpr const wchar_t* kOptions = L"report-opt";

// Rows in place of the model row, each with its height; the model row goes last. False
// when the model row cannot be deleted.
bool InsertConsumerRows(AcDbTable& table, const std::vector<BaseModel::CConsumer>& consumers) {
    int row = table.numRows() - 1;
    for (const BaseModel::CConsumer& consumer : consumers) {
        const std::array<CString, 7> texts = ConsumerTexts(consumer, L"\n(");
        if (table.insertRows(row, table.rowHeight(row)) != Acad::eOk) continue;
        for (int column = 0; column < static_cast<int>(texts.size()); ++column)
            table.setTextString(row, column, texts[column].GetString());
        ++row;
    }
    if (table.deleteRows(row) != Acad::eOk) return false;
    table.recomputeTableBlock();
    return true;
}

}  // namespace

bool CloneTableTemplate(const CString& templatePath, cmnAcadDB::CTemplateTables& copies) {
    if (acdbHostApplicationServices()->workingDatabase() == nullptr) {
        AfxMessageBox(L"Нет открытого чертежа.");
        return false;
    }
    const cmnAcadDB::CDocLocker locked;
    {
        const cmnAcadDB::CLayerUnlocker unlocked;
        if (!copies.Copy(templatePath, L"\nШаблон таблицы колодцев не найден!\n")) return false;
    }
    AcDbObjectPointer<AcDbTable> table(copies.First(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return false;
    table->recomputeTableBlock();
    return true;
}

bool FillConsumerTable(const std::vector<BaseModel::CConsumer>& consumers) {
    const CString path = GetProjectConfigFile(OptionValue<CString>(kOptions, L"report-consumer"));
    // The copy may land on a locked layer of the drawing's: it is filled, placed or taken
    // back all the same.
    const cmnAcadDB::CLayerUnlocker unlocked;
    cmnAcadDB::CTemplateTables copies;
    if (!CloneTableTemplate(path, copies)) return false;
    AcDbObjectPointer<AcDbTable> table(copies.First(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk || !table->isWriteEnabled()) return false;
    table->recomputeTableBlock();
    if (!InsertConsumerRows(*table, consumers)) return false;
    OptionValue<CEntOptItem>(kOptions, L"consumer-table-opt").ApplyOptions(table.object());
    return PlaceTableByJig(table, copies);
}

bool PlaceTableByJig(AcDbObjectPointer<AcDbTable>& table,
                     const cmnAcadDB::CTemplateTables& copies) {
    CBlockRefJig jig(table.object());
    jig.setDispPrompt(L"\nУкажите точку вставки:");
    AcGePoint3d point;
    if (jig.doIt(point) != nullptr) return true;
    // Undoing would take back the user's previous command, outside this one's undo group:
    // the copy is taken back by hand.
    table.close();
    copies.EraseCopies();
    cmnAcadDB::PrintUserAbort();
    return false;
}

}  // namespace wl
