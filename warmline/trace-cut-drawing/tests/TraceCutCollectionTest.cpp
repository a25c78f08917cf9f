// A cross-section drawn into a session's drawing as its object: the frame, the caption and
// the drawn section, read back from the drawing alone after a save, redrawn where its frame
// was moved to, erased whole, and brought back by an undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/session/WLDraftImpl.h"
#include "warmline/session/tests/CommandEdits.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cut-drawing/TraceCutDriver.h"
#include "warmline/trace-cut-drawing/tests/SampleSection.h"
#include "warmline/trace-cuts/TraceCutHolders.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace {

// Gives each test a new drawing and a draft loaded on a host that knows the sample template and
// the pipe's view. The host keeps the addresses of the holders below, and as members they outlive
// the DropDraft call in the destructor body.
class TraceCutDrawing : public drafttest::DraftDrawing {
protected:
    TraceCutDrawing() {
        EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
        // The holders are filled and handed to the host before the draft loads, so that the draft
        // finds them from its first use.
        sectiontest::SetPipeView(constructions);
        host.constructions = &constructions;
        templates.Add(sectiontest::ChannelTemplate());
        host.traceCutTemplates = &templates;
        OpenNew();
        LoadDraft();
    }
    ~TraceCutDrawing() override {
        // The reverse of the set-up: the draft goes while its document is still open, then the
        // documents close, and the module is unloaded last.
        DropDraft();
        acDocManager->closeAll();
        acrxUnloadModule(L"KestNotes.dbx");
    }

    wl::CTraceCutCollection& Collection() { return draft->GetTraceCutCollection(); }

    // Ids of erased entities are left out, so the counts the tests compare are those of the
    // entities still in the drawing.
    std::vector<AcDbObjectId> ModelSpace() const {
        std::vector<AcDbObjectId> ids;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ids.push_back(id);
        return ids;
    }

    // Opens each id as an MText: an entity of another class fails to open and is passed over, and
    // the isA comparison also leaves out classes derived from AcDbMText. The texts come in model
    // space order.
    std::vector<std::wstring> Captions() const {
        std::vector<std::wstring> captions;
        for (const AcDbObjectId& id : ModelSpace()) {
            AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
            if (text.openStatus() == Acad::eOk && text->isA() == AcDbMText::desc())
                captions.push_back(text->contentsConst());
        }
        return captions;
    }

    CDeviceConstructHolder constructions;
    wl::CTraceCutProjectHolder templates;
    cataloguetest::MarkKeys keys;
    // The dimension style from the data folder the build writes.
    const wltest::ScopedOption<CString> styleFile{L"trace-cut-opt", L"cut-opt-file",
                                                  sectiontest::DataFolderStyles(KEST_PLAN_DATA)};
    const wltest::ScopedOption<CString> styleName{L"trace-cut-opt", L"cut-dim-style-name",
                                                  sectiontest::kStyleName};
};

// The object's own entity is the frame, a polyline of four vertices whose first lies on the
// project's position. The additional entities are listed apart from it, so their count plus one
// for the frame must equal the whole model space; a stray entity would break the sum.
TEST_F(TraceCutDrawing, ACreatedSectionIsFramedCaptionedAndDrawn) {
    ASSERT_TRUE(Collection().Create(sectiontest::Project()));
    ASSERT_EQ(Collection().GetObjects().size(), 1U);
    const wl::CTraceCutObj& object = *Collection().GetObjects()[0];
    AcDbObjectPointer<AcDbPolyline> frame(object.getObjectId(), AcDb::kForRead);
    ASSERT_EQ(frame.openStatus(), Acad::eOk);
    ASSERT_EQ(frame->numVerts(), 4U);
    AcGePoint3d corner;
    frame->getPointAt(0, corner);
    EXPECT_NEAR(corner.x, 5000.0, 1e-9);
    EXPECT_NEAR(corner.y, 3000.0, 1e-9);
    frame.close();
    // The caption is the project number written twice: number 12 gives "12 - 12".
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"12 - 12"}));
    // The dimension takes its style from the data folder's drawing.
    int dimensions = 0;
    // Opening an entity as a rotated dimension fails for other classes, which is how the loop
    // picks the dimensions out. The style is checked by its name, through the record the dimension
    // refers to.
    for (const AcDbObjectId& id : ModelSpace()) {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
        if (dimension.openStatus() != Acad::eOk) continue;
        ++dimensions;
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(dimension->dimensionStyle(),
                                                         AcDb::kForRead);
        ASSERT_EQ(style.openStatus(), Acad::eOk);
        const ACHAR* name = nullptr;
        style->getName(name);
        EXPECT_EQ(std::wstring(name), sectiontest::kStyleName);
    }
    // The project's own and the one between the two pipes.
    EXPECT_EQ(dimensions, 2);
    // Every drawn entity and the caption belong to the object.
    EXPECT_EQ(static_cast<std::size_t>(object.getObjectIdArray().length()) + 1,
              ModelSpace().size());
    EXPECT_NE(Collection().FindByNumber(L"12"), nullptr);
    EXPECT_EQ(Collection().FindByNumber(L"13"), nullptr);
    // An additional entity leads back to the section as well as its frame does.
    EXPECT_TRUE(Collection().FindByEntity(object.getObjectIdArray()[0]));
}

// The draft is dropped before the document closes and a new one is loaded from the file, so what
// is compared can only come from the saved drawing and the template, not from the objects that
// Create made.
TEST_F(TraceCutDrawing, SavedAndReopenedTheSectionIsTheSameProject) {
    ASSERT_TRUE(Collection().Create(sectiontest::Project()));
    const std::filesystem::path file = folder.Path() / "cut.dwg";
    ASSERT_EQ(db->saveAs(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    DropDraft();
    acDocManager->closeAll();
    OpenFile(file);
    LoadDraft();
    ASSERT_EQ(Collection().GetObjects().size(), 1U);
    const wl::CTraceCutProject& project = *Collection().GetObjects()[0]->GetProject();
    EXPECT_EQ(project.GetProjectNumber(), L"12");
    EXPECT_EQ(project.GetTemplateName(), L"Канал");
    ASSERT_EQ(project.GetNets().size(), 3U);
    EXPECT_EQ(project.GetNets()[0].GetMarking(), L"Т1");
    EXPECT_EQ(project.GetNets()[1].GetMarking(), L"Т2");
    EXPECT_EQ(project.GetNets()[2].GetMarking(), wl::kSupportMarking);
    EXPECT_EQ(project.GetNets()[2].GetNetNumber(), 3);
    // The second pipe's offset must come back as exactly 300, with no tolerance.
    EXPECT_EQ(project.GetNets()[1].GetDevices().at(0).x, 300.0);
    ASSERT_NE(project.GetMainTable(), nullptr);
    EXPECT_EQ(project.GetMainTable()->GetFieldValue(L"B"), L"600");
    EXPECT_NEAR(project.GetPosition().x, 5000.0, 1e-9);
    ASSERT_EQ(project.GetDimensions().size(), 1U);
    // Compared as a number because the text need not be written the same way after a reload. The
    // template's dimension ends at "[B]", and the stored table has B = 600, so the end is 600
    // again.
    EXPECT_DOUBLE_EQ(wl::ReadReal(project.GetDimensions()[0].parameters.at(L"endX")), 600.0);
}

TEST_F(TraceCutDrawing, AMovedFrameIsDrawnAgainThereAndAnErasedOneTakesEverything) {
    ASSERT_TRUE(Collection().Create(sectiontest::Project()));
    const std::size_t drawn = ModelSpace().size();
    const AcDbObjectId id = Collection().GetObjects()[0]->getObjectId();
    {
        // The block closes the frame, opened for writing, before UpdateData has to open it.
        AcDbObjectPointer<AcDbPolyline> frame(id, AcDb::kForWrite);
        frame->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100.0, 50.0, 0.0)));
    }
    // UpdateData takes the new position from the frame: 5000 + 100 = 5100. The unchanged entity
    // count shows that the new drawing replaced the old one instead of being added to it.
    ASSERT_TRUE(Collection().UpdateData(id));
    EXPECT_NEAR(Collection().GetObjects()[0]->GetPosition().x, 5100.0, 1e-9);
    EXPECT_EQ(ModelSpace().size(), drawn);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"12 - 12"}));
    ASSERT_TRUE(Collection().EraseData(id));
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_TRUE(Collection().GetObjects().empty());
    // The navigator heard the object come, change and go.
    std::vector<bool> removals;
    for (const auto& update : host.navigatorUpdates) {
        EXPECT_EQ(update.objectCode, 140);
        removals.push_back(update.remove);
    }
    // One update each for Create, UpdateData and EraseData, in that order; the last alone is a
    // removal.
    EXPECT_EQ(removals, (std::vector<bool>{false, false, true}));
}

// The user's MOVE, ERASE and U, taken in at each command's end inside its undo group.
class TraceCutEdits : public TraceCutDrawing {
protected:
    // A member of the derived class is built after the base constructor has loaded the draft, and
    // destroyed before the base destructor drops it.
    drafttest::CommandEdits edits{draft};
};

TEST_F(TraceCutEdits, TheSectionFollowsAMoveAnEraseAndItsUndo) {
    ASSERT_TRUE(Collection().Create(sectiontest::Project()));
    const std::size_t drawn = ModelSpace().size();
    const AcDbObjectId frame = Collection().GetObjects()[0]->getObjectId();
    // Picked on the frame's left edge, high in the caption band.
    edits.Run({L"MOVE", L"5000,2999", L"", L"0,0", L"100,50"});
    ASSERT_EQ(Collection().GetObjects().size(), 1U);
    EXPECT_NEAR(Collection().GetObjects()[0]->GetPosition().x, 5100.0, 1e-9);
    EXPECT_NEAR(Collection().GetObjects()[0]->GetPosition().y, 3050.0, 1e-9);
    EXPECT_EQ(ModelSpace().size(), drawn);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"12 - 12"}));

    // The same spot on the frame after the move: 5000 + 100 and 2999 + 50.
    edits.Run({L"ERASE", L"5100,3049", L""});
    EXPECT_TRUE(Collection().GetObjects().empty());
    EXPECT_TRUE(ModelSpace().empty());

    // One U takes back the ERASE but not the MOVE before it, so the section returns at 5100 and
    // not at 5000. The frame has its old id, and the project is read again with its three nets.
    edits.Run({L"U"});
    ASSERT_EQ(Collection().GetObjects().size(), 1U);
    const wl::CTraceCutObj& back = *Collection().GetObjects()[0];
    EXPECT_EQ(back.getObjectId(), frame);
    EXPECT_NEAR(back.GetPosition().x, 5100.0, 1e-9);
    EXPECT_EQ(back.GetProject()->GetProjectNumber(), L"12");
    EXPECT_EQ(back.GetProject()->GetNets().size(), 3U);
    EXPECT_EQ(ModelSpace().size(), drawn);
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"12 - 12"}));
}

TEST_F(TraceCutDrawing, ASectionDrawnAgainWithFewerNetsReadsBackWithoutTheOldOnes) {
    ASSERT_TRUE(Collection().Create(sectiontest::Project()));
    wl::CTraceCutObj& object = *Collection().GetObjects()[0];
    std::vector<wl::TraceCutNetProp>& nets = object.GetProject()->GetNets();
    // Leaves the first net alone, so that the new data is shorter than what the frame already
    // stores.
    nets.erase(nets.begin() + 1, nets.end());
    ASSERT_TRUE(Collection().UpdateObjectDirect(&object));
    // LoadObject builds a second object from the frame's stored data and hands it out through the
    // pointer; the test owns it from then on. Looking at the object in the collection would show
    // its memory, not what was written.
    wl::CTraceCutObj* read = nullptr;
    ASSERT_TRUE(Collection().LoadObject(object.getObjectId(), read));
    const std::unique_ptr<wl::CTraceCutObj> loaded(read);
    // Neither the second pipe nor the support come back.
    ASSERT_EQ(loaded->GetProject()->GetNets().size(), 1U);
    EXPECT_EQ(loaded->GetProject()->GetNets()[0].GetMarking(), L"Т1");
}

TEST_F(TraceCutDrawing, AFailedDrawingKeepsTheOldOneAndLeavesNothingOfItsOwn) {
    ASSERT_TRUE(Collection().Create(sectiontest::Project()));
    const std::size_t drawn = ModelSpace().size();
    wl::CTraceCutObj& object = *Collection().GetObjects()[0];
    // A pipe whose view the constructions lack cannot be drawn.
    object.GetProject()->GetNets()[1].GetDevices()[0].view2d = L"Нет такого";
    // The old entities stay until the new drawing has succeeded, and what the failed attempt had
    // drawn is removed, so the count is the same. The project in memory is not rolled back: it
    // keeps the changed view.
    EXPECT_FALSE(Collection().UpdateObjectDirect(&object));
    EXPECT_EQ(ModelSpace().size(), drawn);
    EXPECT_EQ(object.GetProject()->GetNets()[1].GetDevices()[0].view2d, L"Нет такого");
}

// In "12 - 12" the number stands on both sides of a three-character separator, so 7 characters
// hold a number of (7 - 3) / 2 = 2, and the 9 of "123 - 123" one of 3.
TEST_F(TraceCutDrawing, TheCaptionGivesItsNumberBackAndOneTooShortGivesNone) {
    // One object serves all the captions, so the "1" that follows "12 - 12" must clear the number
    // read before it, not merely leave it alone.
    wl::CTraceCutObj object;
    wl::CTraceCutMTextManager labels(nullptr);
    for (const auto& [caption, number] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"12 - 12", L"12"}, {L"1", L""}, {L"", L""}, {L"123 - 123", L"123"}}) {
        AcDbMText text;
        text.setContents(caption);
        CoreMap map;
        LabelInfo info;
        // A caption too short for a number still counts as loaded.
        ASSERT_TRUE(labels.LoadMText(&object, map, &text, info));
        EXPECT_EQ(object.GetProject()->GetProjectNumber(), number) << caption;
    }
}

}  // namespace
