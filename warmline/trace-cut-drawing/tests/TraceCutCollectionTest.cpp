// A cross-section drawn into a session's drawing as its object: the frame, the caption and
// the drawn section, read back from the drawing alone after a save, redrawn where its frame
// was moved to, and erased whole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/DeviceDataKey.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/plan-commands/tests/CatalogueFixture.h"
#include "warmline/session/WLDraftImpl.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"
#include "warmline/trace-cut-drawing/TraceCutCollection.h"
#include "warmline/trace-cut-drawing/TraceCutDriver.h"
#include "warmline/trace-cuts/TraceCutHolders.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace {

constexpr const wchar_t* kGost = L"ГОСТ 1";
constexpr const wchar_t* kView = L"Разрез";

// A dimension along the section's base to the end given.
wl::CTraceCutDimension BaseDimension(const wchar_t* end) {
    return {L"line",
            {{L"startX", L"0"},
             {L"startY", L"0"},
             {L"startZ", L"0"},
             {L"endX", end},
             {L"endY", L"0"},
             {L"endZ", L"0"},
             {L"posX", L"0"},
             {L"posY", L"-500"},
             {L"posZ", L"0"},
             {L"angule", L"0"}}};
}

CString DataFolderStyles() {
    return platform::Utf8ToWide(
               (std::filesystem::path(KEST_PLAN_DATA) / "Шаблоны" / "Трасса разрез.dwg").string())
        .c_str();
}

class TraceCutDrawing : public drafttest::DraftDrawing {
protected:
    TraceCutDrawing() {
        EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false));
        cdView pipe;
        pipe.product = wl::kPipePurpose;
        pipe.gost = kGost;
        pipe.name = kView;
        pipe.instruction =
            L"<instruction><object><entity type=\"circleCD\" name=\"body\">"
            L"<center x=\"0\"/><diameter d=\"[D, мм]\"/></entity></object></instruction>";
        constructions.SetDeviceInstructMap(
            {{wl::kPipePurpose, {{wl::kPipePurpose, kGost, {pipe}}}}});
        host.constructions = &constructions;
        wl::CTraceCutTemplate cutTemplate;
        cutTemplate.name = L"Канал";
        wl::CTraceCutTable table;
        table.name = L"T";
        table.main = true;
        table.fields = {wl::CTraceCutTableField(L"B", L"600", true, L"")};
        cutTemplate.tables = {table};
        // Its end follows the table, so that a reload evaluates it again.
        cutTemplate.dimensions = {BaseDimension(L"[B]")};
        cutTemplate.netDevices = {
            {wl::kPipePurpose, wl::kPipePurpose, kGost, kView, L"", L"0", L"0", L"0"}};
        templates.Add(cutTemplate);
        host.traceCutTemplates = &templates;
        OpenNew();
        LoadDraft();
    }
    ~TraceCutDrawing() override {
        DropDraft();
        acDocManager->closeAll();
        acrxUnloadModule(L"KestNotes.dbx");
    }

    wl::CTraceCutCollection& Collection() { return draft->GetImpl().TraceCutCollection; }

    static wl::TraceCutNetProp PipeNet(const wchar_t* marking, int number, double x) {
        wl::TraceCutNetProp net;
        net.SetMarking(marking);
        net.SetNetNumber(number);
        wl::TraceCutDevice pipe(wl::kPipePurpose, wl::kPipePurpose, kGost, kView, L"");
        // Keeping its own data, the pipe needs no register of the drawing's devices.
        pipe.parameters = {{L"D, мм", L"108"}, {L"s, мм", L"4"}, {GetFieldName(), L""}};
        pipe.x = x;
        net.AppendDevice(pipe);
        return net;
    }

    static wl::CTraceCutProject Project() {
        wl::CTraceCutProject project;
        project.SetProjectNumber(L"12");
        project.SetTemplateName(L"Канал");
        project.SetPosition(AcGePoint3d(5000.0, 3000.0, 0.0));
        wl::CTraceCutTable table;
        table.name = L"T";
        table.main = true;
        table.fields = {wl::CTraceCutTableField(L"B", L"600", true, L"600")};
        project.GetTables().push_back(table);
        project.GetDimensions() = {BaseDimension(L"600")};
        project.GetNets() = {PipeNet(L"Т1", 1, -300.0), PipeNet(L"Т2", 2, 300.0)};
        wl::TraceCutNetProp support;
        support.SetMarking(wl::kSupportMarking);
        support.SetNetNumber(3);
        project.GetNets().push_back(support);
        return project;
    }

    std::vector<AcDbObjectId> ModelSpace() const {
        std::vector<AcDbObjectId> ids;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ids.push_back(id);
        return ids;
    }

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
                                                  DataFolderStyles()};
    const wltest::ScopedOption<CString> styleName{L"trace-cut-opt", L"cut-dim-style-name",
                                                  L"ВЛ_ТРАССА_РАЗРЕЗ_РАЗМЕРЫ"};
};

TEST_F(TraceCutDrawing, ACreatedSectionIsFramedCaptionedAndDrawn) {
    ASSERT_TRUE(Collection().Create(Project()));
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
    EXPECT_EQ(Captions(), (std::vector<std::wstring>{L"12 - 12"}));
    // The dimension takes its style from the data folder's drawing.
    int dimensions = 0;
    for (const AcDbObjectId& id : ModelSpace()) {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
        if (dimension.openStatus() != Acad::eOk) continue;
        ++dimensions;
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(dimension->dimensionStyle(),
                                                         AcDb::kForRead);
        ASSERT_EQ(style.openStatus(), Acad::eOk);
        const ACHAR* name = nullptr;
        style->getName(name);
        EXPECT_EQ(std::wstring(name), L"ВЛ_ТРАССА_РАЗРЕЗ_РАЗМЕРЫ");
    }
    // The project's own and the one between the two pipes.
    EXPECT_EQ(dimensions, 2);
    // Every drawn entity and the caption belong to the object.
    EXPECT_EQ(static_cast<std::size_t>(object.getObjectIdArray().length()) + 1,
              ModelSpace().size());
    EXPECT_NE(Collection().FindByNumber(L"12"), nullptr);
    EXPECT_EQ(Collection().FindByNumber(L"13"), nullptr);
    EXPECT_TRUE(Collection().FindByEntity(object.getObjectIdArray()[0]));
}

TEST_F(TraceCutDrawing, SavedAndReopenedTheSectionIsTheSameProject) {
    ASSERT_TRUE(Collection().Create(Project()));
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
    EXPECT_EQ(project.GetNets()[1].GetDevices().at(0).x, 300.0);
    ASSERT_NE(project.GetMainTable(), nullptr);
    EXPECT_EQ(project.GetMainTable()->GetFieldValue(L"B"), L"600");
    EXPECT_NEAR(project.GetPosition().x, 5000.0, 1e-9);
    ASSERT_EQ(project.GetDimensions().size(), 1U);
    EXPECT_DOUBLE_EQ(wl::ReadReal(project.GetDimensions()[0].parameters.at(L"endX")), 600.0);
}

TEST_F(TraceCutDrawing, AMovedFrameIsDrawnAgainThereAndAnErasedOneTakesEverything) {
    ASSERT_TRUE(Collection().Create(Project()));
    const std::size_t drawn = ModelSpace().size();
    const AcDbObjectId id = Collection().GetObjects()[0]->getObjectId();
    {
        AcDbObjectPointer<AcDbPolyline> frame(id, AcDb::kForWrite);
        frame->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100.0, 50.0, 0.0)));
    }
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
    EXPECT_EQ(removals, (std::vector<bool>{false, false, true}));
}

TEST_F(TraceCutDrawing, ASectionDrawnAgainWithFewerNetsReadsBackWithoutTheOldOnes) {
    ASSERT_TRUE(Collection().Create(Project()));
    wl::CTraceCutObj& object = *Collection().GetObjects()[0];
    std::vector<wl::TraceCutNetProp>& nets = object.GetProject()->GetNets();
    nets.erase(nets.begin() + 1, nets.end());
    ASSERT_TRUE(Collection().UpdateObjectDirect(&object));
    wl::CTraceCutObj* read = nullptr;
    ASSERT_TRUE(Collection().LoadObject(object.getObjectId(), read));
    const std::unique_ptr<wl::CTraceCutObj> loaded(read);
    // Neither the second pipe nor the support come back.
    ASSERT_EQ(loaded->GetProject()->GetNets().size(), 1U);
    EXPECT_EQ(loaded->GetProject()->GetNets()[0].GetMarking(), L"Т1");
}

TEST_F(TraceCutDrawing, AFailedDrawingKeepsTheOldOneAndLeavesNothingOfItsOwn) {
    ASSERT_TRUE(Collection().Create(Project()));
    const std::size_t drawn = ModelSpace().size();
    wl::CTraceCutObj& object = *Collection().GetObjects()[0];
    // A pipe whose view the constructions lack cannot be drawn.
    object.GetProject()->GetNets()[1].GetDevices()[0].view2d = L"Нет такого";
    EXPECT_FALSE(Collection().UpdateObjectDirect(&object));
    EXPECT_EQ(ModelSpace().size(), drawn);
    EXPECT_EQ(object.GetProject()->GetNets()[1].GetDevices()[0].view2d, L"Нет такого");
}

TEST_F(TraceCutDrawing, TheCaptionGivesItsNumberBackAndOneTooShortGivesNone) {
    wl::CTraceCutObj object;
    wl::CTraceCutMTextManager labels(nullptr);
    for (const auto& [caption, number] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"12 - 12", L"12"}, {L"1", L""}, {L"", L""}, {L"123 - 123", L"123"}}) {
        AcDbMText text;
        text.setContents(caption);
        CoreMap map;
        LabelInfo info;
        ASSERT_TRUE(labels.LoadMText(&object, map, &text, info));
        EXPECT_EQ(object.GetProject()->GetProjectNumber(), number) << caption;
    }
}

}  // namespace
