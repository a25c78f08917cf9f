/*
 * Reads a template into a database of its own, finds its tables and deep-clones them into the
 * current space of the working drawing. The id mapping filled by the clone is kept as a member,
 * because it is the record from which EraseCopies later knows what was added.
 */
#include "plinth/view/TemplateTables.h"

#include <memory>
#include <vector>

#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/WorkingDatabaseSwitch.h"
#include "plinth/view/EntitySearch.h"

namespace cmnAcadDB {

namespace {

// An object already erased, for instance together with its owner, refuses this opening and is
// passed over.
void Erase(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->erase();
}

}  // namespace

bool CTemplateTables::Copy(const CString& templatePath, const wchar_t* missing) {
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr) return false;
    // Built without default contents, as readDwgFile requires, and without a document.
    auto source = std::make_unique<AcDbDatabase>(false, true);
    if (source->readDwgFile(templatePath, AcDbDatabase::kForReadAndAllShare) != Acad::eOk) {
        acutPrintf(L"\nНе удалось открыть файл шаблона: %s\n", templatePath.GetString());
        return false;
    }
    AcDbObjectIdArray tables;
    {
        // The search is given no database, so the template becomes the working one for this block
        // only.
        const WorkingDatabaseSwitch working(source.get());
        getEntities({L"ACAD_TABLE"}, std::vector<CString>(), CString(), tables);
    }
    if (tables.isEmpty()) {
        acutPrintf(L"%s", missing);
        return false;
    }
    // Replacing the drawing's records by the template's would undo the user's layer
    // colours and styles of the same names.
    const Acad::ErrorStatus copied =
        source->wblockCloneObjects(tables, drawing->currentSpaceId(), m_mapping, AcDb::kDrcIgnore);
    // The pair goes in with the source id as key, and compute fills in the id of its clone.
    AcDbIdPair first(tables[0], AcDbObjectId::kNull, false);
    if (copied != Acad::eOk || !m_mapping.compute(first) || first.value().isNull()) {
        EraseCopies();
        return false;
    }
    m_first = first.value();
    return true;
}

void CTemplateTables::EraseCopies() const {
    std::vector<AcDbObjectId> others;
    for (const auto& [key, pair] : m_mapping.pairs()) {
        // An uncloned pair points to something the drawing had before, such as a layer of the same
        // name, and must stay.
        if (!pair.isCloned() || pair.value().isNull() || pair.value().isErased()) continue;
        // Opening as an entity also sorts the pairs: records and other objects fail here and wait
        // for the second pass.
        AcDbObjectPointer<AcDbEntity> entity(pair.value(), AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk)
            entity->erase();
        else
            others.push_back(pair.value());
    }
    for (const AcDbObjectId& id : others) Erase(id);
}

}  // namespace cmnAcadDB
