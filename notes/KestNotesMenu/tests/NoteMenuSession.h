#pragma once
// A drawing open in the session with the note menu plug-in loaded from the build, as the CAD
// program loads it; lines are run at the command line as a user types them, with the host's
// right-click line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "notes/KestNotes/KestMaskTNote.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/host/ObjectMenuClick.h"
#include "platform/rx/DynamicLinker.h"

namespace notesmenutest {

inline const std::wstring& MenuModule() {
    static const std::wstring file = platform::Utf8ToWide(KEST_NOTES_MENU);
    return file;
}

class NoteMenuSession : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Interaction::instance().Reset();
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"Drawing1.dxf");
        // The test writes to the drawing between the commands, as an application would.
        ASSERT_EQ(acDocManager->lockDocument(document), Acad::eOk);
        ASSERT_TRUE(acrxLoadModule(MenuModule().c_str(), false))
            << platform::WideToUtf8(acrxDynamicLinker->lastError());
        platform::ed::clearCommandLine();
    }
    void TearDown() override {
        acrxUnloadModule(MenuModule().c_str());
        acedSSSetFirst(nullptr, nullptr);
        acDocManager->unlockDocument(document);
        acDocManager->closeAll();
        platform::Interaction::instance().Reset();
    }

    AcDbDatabase* database() const { return document->database(); }

    platform::ed::SessionResult Run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        session.addPromptLine(platform::host::ObjectMenuClickLine());
        for (const std::wstring& line : lines) session.type(line);
        return session.run();
    }

    AcDbObjectId Add(AcDbEntity* entity) {
        AcDbObjectId id;
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForWrite);
        if (space.openStatus() != Acad::eOk) {
            ADD_FAILURE() << "model space does not open";
            delete entity;
            return id;
        }
        EXPECT_EQ(platform::db::AppendNewEntity(*space, entity, id), Acad::eOk);
        return id;
    }

    AcDbObjectId AddNote(const AcGePoint2d& first) {
        return Add(new KestMaskTNote(L"Ду 100", first, false, false, AcDbObjectId::kNull, 2.5, 1));
    }

    // Where a user picks the entity: a note on its leader, where its two legs meet, which the
    // pick meets on what the note draws; anything else inside its box.
    static std::wstring PickAt(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        AcGePoint3d at;
        if (const KestMaskTNote* note = KestMaskTNote::cast(entity.object())) {
            at.set(note->GetMidPoint().x, note->GetMidPoint().y, 0.0);
        } else {
            AcDbExtents box;
            EXPECT_EQ(entity->getGeomExtents(box), Acad::eOk);
            at = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
        }
        return std::to_wstring(at.x) + L"," + std::to_wstring(at.y);
    }

    // The model-space entities, in drawing order.
    std::vector<AcDbObjectId> Entities() const {
        AcDbObjectPointer<AcDbBlockTableRecord> space(database()->modelSpaceId(), AcDb::kForRead);
        std::vector<AcDbObjectId> ids;
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ids.push_back(id);
        return ids;
    }

    static void SelectFirst(const std::vector<AcDbObjectId>& ids) {
        ads_name set = {0, 0};
        ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
        for (const AcDbObjectId& id : ids) {
            ads_name entity = {0, 0};
            ASSERT_EQ(acdbGetAdsName(entity, id), Acad::eOk);
            acedSSAdd(entity, set, set);
        }
        ASSERT_EQ(acedSSSetFirst(set, nullptr), RTNORM);
        acedSSFree(set);
    }

    static std::wstring Printed() { return platform::ed::commandLineText(); }

    AcApDocument* document = nullptr;
};

}  // namespace notesmenutest
