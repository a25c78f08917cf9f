/*
 * Gathers the rows of the drawing list from the project's drawings. CollectInfo walks the project
 * items, takes a drawing from its open document or reads it into a database of its own, and has
 * CollectBlocks append one entry per title block reference to the shared entries. The sort by
 * sheet comes last, once all drawings are read; a drawing that cannot be read ends the run with
 * false, leaving the entries gathered so far unsorted.
 */
#include "project/ui/drawinglist/PrjDwgListVedomCreator.h"

#include <algorithm>

#include "platform/db/database/Database.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/StatusBarProgress.h"
#include "plinth/blocks/BlockAttributes.h"
#include "plinth/blocks/DynBlocks.h"
#include "plinth/database/Documents.h"
#include "project/model/ProjectHolder.h"

namespace kest::project {

namespace {

// Shows the meter while the drawings are read and gives the status bar back at every end.
class ReadingMeter {
public:
    explicit ReadingMeter(std::size_t files) {
        acedSetStatusBarProgressMeter(L"Создание ведомости", 0, static_cast<int>(files));
    }
    ~ReadingMeter() { acedRestoreStatusBar(); }
    ReadingMeter(const ReadingMeter&) = delete;
    ReadingMeter& operator=(const ReadingMeter&) = delete;

    // A negative position is a step relative to the current one, so -1 moves the meter on by one
    // file.
    void Advance() { acedSetStatusBarProgressMeterPos(-1); }
};

CString Attribute(AcDbBlockReference* reference, const wchar_t* tag) {
    CString text;
    cmnAcadDB::GetAttributeText(reference, tag, text);
    return text;
}

}  // namespace

CPrjDwgListVedomCreator::CPrjDwgListVedomCreator(const CString& templatePath,
                                                 const CString& largeBlockName,
                                                 const CString& smallBlockName,
                                                 const CEntOptItem& tableOptions)
    : templatePath(templatePath),
      tableOptions(tableOptions),
      largeBlockName(largeBlockName),
      smallBlockName(smallBlockName) {}

void CPrjDwgListVedomCreator::CollectBlocks(AcDbDatabase& drawing, const CString& blockName,
                                            bool small, const CString& note) {
    AcDbObjectIdArray references;
    cmnDynBlockFuncs::GetAllDynRefByBlockName(blockName, references, &drawing);
    for (const AcDbObjectId& id : references) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        // A reference that does not open gives no row; the others are still collected.
        if (reference.openStatus() != Acad::eOk) continue;
        VedomItem entry{Attribute(reference.object(), L"Лист"), CString(), note};
        // Small title blocks leave the name empty. For large ones the two parts are joined by a
        // blank: "План" and "этажа" give "План этажа".
        if (!small)
            entry.name = Attribute(reference.object(), L"НАИМЕНОВАНИЕ1") + L" " +
                         Attribute(reference.object(), L"НАИМЕНОВАНИЕ2");
        entries.push_back(entry);
    }
}

bool CPrjDwgListVedomCreator::CollectInfo(const std::vector<std::shared_ptr<ProjectItem>>& files) {
    entries.clear();
    ReadingMeter meter(files.size());
    for (const std::shared_ptr<ProjectItem>& file : files) {
        if (file == nullptr || !CProjectHolder::IsAcadFile(file->path)) continue;
        AcApDocument* document = nullptr;
        std::unique_ptr<AcDbDatabase> read;
        AcDbDatabase* drawing = nullptr;
        // An open drawing is used as it stands in the editor, unsaved changes included. Its
        // database belongs to the document, so `read` stays null and nothing is freed here.
        if (cmnAcadDB::FindDocument(file->path, document)) {
            drawing = document->database();
        } else {
            // readDwgFile needs a database built without the default drawing, hence the false.
            read = std::make_unique<AcDbDatabase>(false, true);
            if (read->readDwgFile(file->path, AcDbDatabase::kForReadAndAllShare) != Acad::eOk) {
                acutPrintf(L"\nНе удалось открыть файл: %s\n", file->path.GetString());
                return false;
            }
            drawing = read.get();
        }
        CollectBlocks(*drawing, largeBlockName, false, file->description);
        CollectBlocks(*drawing, smallBlockName, true, file->description);
        meter.Advance();
    }
    // Despite its name the predicate is true for the smaller sheet number, so the order is
    // ascending: "10", "2", "" become "2", "10", "". Being stable, the sort keeps equal sheets in
    // project order.
    std::stable_sort(entries.begin(), entries.end(), IsStampNumberGreater);
    return true;
}

}  // namespace kest::project
