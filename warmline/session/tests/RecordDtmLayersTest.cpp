/*
 * Checks how a session takes its design and existing layer lists, loads terrain from the faces on
 * them, stores the lists in the drawing and asks for them by dialog. The fixture draws two flat
 * surfaces at different heights, so a height read back tells which list was used. A second session
 * opened on the same drawing shows what was stored, as opposed to what the first session holds.
 * Dialog answers are queued before the call that shows the dialog. The last test covers the
 * ownership of the collision window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/db/entities/Face.h"
#include "platform/ui/windows/Wnd.h"
#include "plinth/database/Layers.h"
#include "terrain/model/Dtm.h"
#include "warmline/session/DocumentRecords.h"
#include "warmline/session/DtmLayers.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/tests/RecordsTest.h"

namespace {

using Names = std::vector<CString>;

// The application as far as a session asks it: the drawing being worked on.
class CurrentDraftHost : public wl::ISessionHost {
public:
    void AddError(const CString&, const CString&, int) override {}
    void AddError(const CString&, const CString&, const AcDbObjectId&, int) override {}
    void AddError(const CString&, const CString&, const AcDbExtents&, int) override {}
    bool UpdateNavigatorItem(int, wl::CObjPropBinder*, bool) override { return false; }
    CString GetProjectConfigFile(const CString& path) override { return path; }
    wl::BaseModel::CBaseModel* GetBaseModel() override { return nullptr; }
    wl::CWLDraft* GetCurrentDraft() override { return current; }

    // Not owned. It stays null until a test points it at its draft, and null stands for no drawing
    // being worked on.
    wl::CWLDraft* current = nullptr;
};

// Faces on "РЕЛЬЕФ" at 10 over the square (0,0)-(10,10), on "ПРОЕКТ" at 12.
class DtmLayers : public wltest::SessionDrawing {
protected:
    DtmLayers() {
        for (const auto& [layer, z] : {std::pair{L"РЕЛЬЕФ", 10.0}, std::pair{L"ПРОЕКТ", 12.0}}) {
            AcDbObjectId layerId;
            EXPECT_EQ(cmnAcadDB::createLayer(layer, layerId), Acad::eOk);
            // Two triangles split the square along its diagonal. The point (4, 3) used by the
            // tests has x above y and so falls in the first one.
            for (const auto& corners :
                 {std::vector<AcGePoint3d>{{0, 0, z}, {10, 0, z}, {10, 10, z}},
                  std::vector<AcGePoint3d>{{0, 0, z}, {10, 10, z}, {0, 10, z}}}) {
                // A face takes four corners, so the third is given twice to make a triangle.
                auto* face = new AcDbFace(corners[0], corners[1], corners[2], corners[2]);
                face->setLayer(layer);
                add(face);
            }
        }
        platform::Interaction::instance().Reset();
        wl::SetSessionHost(&host);
    }
    ~DtmLayers() override {
        // The registered host is a member of this fixture, so the global pointer has to be cleared
        // before the member goes.
        wl::SetSessionHost(nullptr);
        platform::Interaction::instance().Reset();
    }

    // The lists a drawing opened anew reads.
    std::pair<Names, Names> Stored() {
        // The new session starts without the lists of draft, so what it returns can only come from
        // the drawing. The pair is design first, then existing.
        const std::unique_ptr<wl::CWLDraft> reopened = NewSession();
        EXPECT_TRUE(reopened->GetImpl().SerializeDtmLayerData(false));
        return {reopened->GetImpl().designLayers, reopened->GetImpl().existingLayers};
    }

    CurrentDraftHost host;
};

TEST_F(DtmLayers, SetDtmLayersLoadsTheTerrainModelAndStoresTheLists) {
    // SetDtmLayers takes the design list first, while ConfigDtmLayers takes the existing list
    // first. Both have the same type, so the compiler does not notice a swap.
    ASSERT_TRUE(draft->SetDtmLayers({L"ПРОЕКТ"}, {L"РЕЛЬЕФ"}));
    EXPECT_TRUE(draft->HasDtmLayers());
    double mark = 0.0;
    // The last argument picks the surface: true gives the design height 12, false the existing
    // height 10.
    ASSERT_TRUE(draft->GetDtm().GetMark(AcGePoint2d(4, 3), mark, true));
    EXPECT_DOUBLE_EQ(mark, 12.0);
    ASSERT_TRUE(draft->GetDtm().GetMark(AcGePoint2d(4, 3), mark, false));
    EXPECT_DOUBLE_EQ(mark, 10.0);
    EXPECT_EQ(Stored(), std::pair(Names{L"ПРОЕКТ"}, Names{L"РЕЛЬЕФ"}));
}

TEST_F(DtmLayers, AModelThatCannotBeReadLeavesTheStoredListsButTheSessionHoldsTheNewOnes) {
    ASSERT_TRUE(draft->SetDtmLayers({L"ПРОЕКТ"}, {L"РЕЛЬЕФ"}));
    {
        // Model space held open for write cannot be read.
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        // The session takes the lists before the model is read, and the drawing gets them only
        // after a successful read. So the session ends with the new lists and the drawing with the
        // former ones.
        EXPECT_FALSE(draft->SetDtmLayers({}, {L"ПРОЕКТ"}));
    }
    EXPECT_TRUE(impl().designLayers.empty());
    EXPECT_EQ(impl().existingLayers, Names{L"ПРОЕКТ"});
    EXPECT_EQ(Stored(), std::pair(Names{L"ПРОЕКТ"}, Names{L"РЕЛЬЕФ"}));
}

TEST_F(DtmLayers, ListsTheDrawingCannotKeepAreReported) {
    // Twenty names of 15 characters make 300 even without separators, more than the 255 a text
    // item holds.
    const Names many(20, CString(L'Щ', 15));
    EXPECT_FALSE(draft->SetDtmLayers(many, {L"РЕЛЬЕФ"}));
    EXPECT_EQ(impl().designLayers, many);
    double mark = 0.0;
    // The terrain was loaded before the storing failed, so the existing surface answers although
    // SetDtmLayers returned false.
    EXPECT_TRUE(draft->GetDtm().GetMark(AcGePoint2d(4, 3), mark, false));
}

TEST_F(DtmLayers, ConfigDtmLayersNeedsACurrentDrawing) {
    Names existing{L"старый"};
    Names design;
    // First there is a host whose current drawing is null, then no host at all. Both are refused
    // before a dialog is shown, even when it is forced.
    EXPECT_FALSE(wl::ConfigDtmLayers(existing, design, true));
    wl::SetSessionHost(nullptr);
    EXPECT_FALSE(wl::ConfigDtmLayers(existing, design, true));
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());
}

TEST_F(DtmLayers, ConfiguredListsAreHandedOutWithoutTheDialogUnlessForced) {
    ASSERT_TRUE(draft->SetDtmLayers({L"ПРОЕКТ"}, {L"РЕЛЬЕФ"}));
    host.current = draft.get();
    Names existing{L"старый"};
    Names design;
    // Lists already held by the session replace whatever the caller passed in, here the single
    // name in existing.
    EXPECT_TRUE(wl::ConfigDtmLayers(existing, design, false));
    EXPECT_EQ(existing, Names{L"РЕЛЬЕФ"});
    EXPECT_EQ(design, Names{L"ПРОЕКТ"});
    EXPECT_TRUE(platform::Interaction::instance().ShownDialogs().empty());

    // Forcing shows the dialog in spite of the held lists. Cancel gives false and leaves the
    // session's lists as they were.
    platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(L"Cancel"));
    EXPECT_FALSE(wl::ConfigDtmLayers(existing, design, true));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs().size(), 1U);
    EXPECT_EQ(impl().existingLayers, Names{L"РЕЛЬЕФ"});
}

TEST_F(DtmLayers, TheDialogsChoiceIsTakenByTheSessionAndStored) {
    // Set in the session only, not stored. When the dialog is accepted, the list reaches both the
    // caller and the drawing.
    impl().existingLayers = {L"РЕЛЬЕФ"};
    host.current = draft.get();
    platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(L"OK"));
    Names existing;
    Names design;
    EXPECT_TRUE(wl::ConfigDtmLayers(existing, design, true));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs().size(), 1U);
    EXPECT_EQ(existing, Names{L"РЕЛЬЕФ"});
    EXPECT_EQ(Stored(), std::pair(Names{}, Names{L"РЕЛЬЕФ"}));
}

TEST_F(DtmLayers, WithoutListsTheDialogIsShownEvenUnforced) {
    host.current = draft.get();
    platform::Interaction::instance().QueueDialogAnswer(platform::DialogAnswer(L"Cancel"));
    Names existing;
    Names design;
    EXPECT_FALSE(wl::ConfigDtmLayers(existing, design, false));
    EXPECT_EQ(platform::Interaction::instance().ShownDialogs().size(), 1U);
}

// A window that counts its ends.
class CountedWindow : public CWnd {
public:
    explicit CountedWindow(int& ends) : m_ends(ends) {}
    ~CountedWindow() override { ++m_ends; }

private:
    int& m_ends;
};

TEST_F(DtmLayers, TheSessionOwnsOneCollisionWindowAtATime) {
    int firstEnds = 0;
    int secondEnds = 0;
    auto* first = new CountedWindow(firstEnds);
    auto* second = new CountedWindow(secondEnds);
    draft->SetCollisionResultDlg(first);
    EXPECT_EQ(draft->GetCollisionResultWindow(), first);
    // Setting the window already held must not destroy it, or the session would keep a pointer to
    // a deleted window.
    draft->SetCollisionResultDlg(first);
    EXPECT_EQ(firstEnds, 0);
    draft->SetCollisionResultDlg(second);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(draft->GetCollisionResultWindow(), second);
    // Destroying also clears the session's pointer, so the second call below finds nothing to
    // delete and the count stays at 1.
    wl::DestroyCollisionWindow(impl().collisionWindow);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(draft->GetCollisionResultWindow(), nullptr);
    wl::DestroyCollisionWindow(impl().collisionWindow);
    EXPECT_EQ(secondEnds, 1);
}

}  // namespace
