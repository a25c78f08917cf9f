#pragma once
// What the plan point kinds' test fixtures share: a template drawing of short-line blocks, a new
// drawing at 1:500 whose draft is the session's, the notes' entity classes for kinds marked by
// a note, and reads of the entities a point left in the drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/blocks/Blocks.h"
#include "warmline/session/tests/DraftTestSupport.h"

namespace pointtest {

// Writes a drawing holding the blocks, each a line from the origin.
inline void WriteTemplate(const std::wstring& path, const std::vector<const wchar_t*>& blocks) {
    AcDbDatabase templateDrawing;
    AcDbObjectPointer<AcDbBlockTable> table(templateDrawing.blockTableId(), AcDb::kForWrite);
    for (const wchar_t* name : blocks) {
        AcDbObjectPointer<AcDbBlockTableRecord> record;
        record.create();
        record->setName(name);
        AcDbObjectId id;
        ASSERT_EQ(table->add(id, record.object()), Acad::eOk);
        AcDbObjectPointer<AcDbEntity> line;
        AcDbEntity* made = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        line.acquire(made);
        ASSERT_EQ(record->appendAcDbEntity(line.object()), Acad::eOk);
    }
    table.close();
    ASSERT_EQ(templateDrawing.saveAs(path.c_str()), Acad::eOk);
}

template <class Record>
Record FromText(const wchar_t* text) {
    Record record;
    record.FromString(text);
    return record;
}

class PointDrawing : public drafttest::DraftDrawing {
protected:
    // The notes' entity classes, for the fixture's life.
    void LoadNotes() {
        EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
        notesLoaded = true;
    }

    void OpenAt500() {
        OpenNew();
        LoadDraft();
        host.currentDraft = draft.get();
        draft->SetScale(500);
    }

    void OpenWithTemplate(const std::wstring& templatePath,
                          const std::vector<const wchar_t*>& blocks) {
        WriteTemplate(templatePath, blocks);
        OpenAt500();
    }

    // From the fixture's destructor, while its options still hold; the notes' classes go after
    // the drawings that hold notes.
    void Close() {
        DropDraft();
        acDocManager->closeAll();
        if (notesLoaded) acrxUnloadModule(L"KestNotes.dbx");
    }

    int EntitiesInModelSpace() const {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ++count;
        return count;
    }

    static CString BlockOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        CString name;
        EXPECT_TRUE(cmnAcadDB::getBlockRecordName(reference->blockTableRecord(), name));
        return name;
    }

private:
    bool notesLoaded = false;
};

}  // namespace pointtest
