#include <gtest/gtest.h>

#include "dezudi/ObjectSelection.h"
#include "dezudi/cellar/Dezudi.h"
#include "dezudi/layout/objects/CellText.h"
#include "dezudi/tests/CellarHostDouble.h"
#include "dezudi/tests/DrawingTestSupport.h"
#include "platform/ed/CommandLine.h"
#include "platform/testing/WideText.h"
#include "plinth/xdata/HandleText.h"

namespace {

using namespace dezuditest;
using kest::testing::Narrow;
using Node = DezudiTmplTree::UTreeNode;

const CString kTemplate = L"Основной";

Node* AddSection(Node* parent, const wchar_t* title, double height, int headType = dezudi::Head) {
    auto style = std::make_unique<PartStyleInfo>();
    style->title = title;
    style->part.height = height;
    style->headType = headType;
    return DezudiTmplTree::AddChild(parent, DezudiTmplItem(std::move(style)));
}

// A union "Трасса" of the sections A (10 high) and B (15 high).
std::shared_ptr<DezudiTmpl> UnionTemplate() {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = kTemplate;
    auto style = std::make_unique<UnionStyleInfo>();
    style->name = L"Трасса";
    Node* owner = DezudiTmplTree::AddChild(tmpl->tree.Root(), DezudiTmplItem(std::move(style)));
    AddSection(owner, L"A", 10);
    AddSection(owner, L"B", 15);
    return tmpl;
}

std::vector<std::string> Names(const std::vector<CPart*>& parts) {
    std::vector<std::string> names;
    for (const CPart* part : parts) names.push_back(Narrow(part->GetHeadName()));
    return names;
}

// The cellar of one profile view, stored from a template into the working drawing.
class StoredCellar : public dbtest::DrawingTest {
protected:
    StoredCellar() {
        host.key = kGuid;
        host.file.AddNewTemplate(UnionTemplate());
        Configure(cellar);
        cellar.SetTemplateName(kTemplate);
        cellar.SetShowDezudiUnion(true);
    }

    void Configure(CDezudi& target) const {
        target.SetGUID(kGuid);
        target.SetBasePnt(AcGePoint2d(0, 0), false);
        target.SetScale(1.0);
        target.SetDirectX(AcGeVector2d(1, 0));
        target.SetLength(0.2);
    }

    AcDbObjectIdArray OwnEntities() const {
        AcDbObjectIdArray all;
        for (const auto& [kind, ids] : ObjectCache(db.get())) all.append(ids);
        AcDbObjectIdArray own;
        SelectDezudiObjectIds(all, kGuid, CString(), own);
        return own;
    }

    std::string Frames(const std::filesystem::path& file) const {
        const auto result = dbtest::RunScript(
            "cellar_oracle.py", {"frames", file.string(), Narrow(kGuid), Narrow(kHostApp)});
        EXPECT_TRUE(result.ran) << result.errors;
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    HostDouble host;
    CDezudi cellar{kHostApp};
    dbtest::TempFolder folder;
};

TEST_F(StoredCellar, StoringDrawsTheSectionsOneBelowTheOtherAndTheUnionBeside) {
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_EQ(cellar.GetState(), 2);
    EXPECT_EQ(host.released, std::vector<CString>{kGuid});
    ASSERT_NE(host.drawing[kTemplate], nullptr);
    const auto file = folder / "stored.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    EXPECT_EQ(Frames(file),
              "48 -69 0 10\n"
              "48 -69 -10 15\n"
              "49 0 0 10\n"
              "49 0 -10 15\n"
              "50 -84 0 25\n");
}

TEST_F(StoredCellar, MembersOfADrawnUnionAreKeyedByItsEntitysHandle) {
    ASSERT_TRUE(cellar.Store(kGuid));
    const CUnion* owner = cellar.GetUnion(L"Трасса");
    const CString handle = utlXData::handleToStr(owner->GetObjectId().handle());
    EXPECT_FALSE(owner->GetObjectId().isNull());
    EXPECT_EQ(cellar.GetPart(L"A")->GetKey(), handle);
}

TEST_F(StoredCellar, WithoutHeadsNoUnionIsDrawnAndItsMembersTakeTheCellarsKey) {
    cellar.SetShowDezudiHead(false);
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_TRUE(cellar.GetUnion(L"Трасса")->GetObjectId().isNull());
    EXPECT_EQ(cellar.GetPart(L"A")->GetKey(), kGuid);
    EXPECT_FALSE(cellar.GetPart(L"A")->GetObjectId().isNull());
}

TEST_F(StoredCellar, AFrozenSectionKeepsItsEntitiesThroughAStoreAndTheOthersAreNew) {
    ASSERT_TRUE(cellar.Store(kGuid));
    const AcDbObjectId frozenBefore = cellar.GetPart(L"B")->GetObjectId();
    const AcDbObjectId otherBefore = cellar.GetPart(L"A")->GetObjectId();
    const CString frozenText = utlXData::handleToStr(frozenBefore.handle()) + L"=";
    cellar.SetFreezedParts(frozenText);
    EXPECT_EQ(cellar.GetFreezedParts(), frozenText);
    EXPECT_TRUE(cellar.GetUnion(L"Трасса")->IsFreezed());
    cellar.SetObjCache(ObjectCache(db.get()));
    EXPECT_EQ(cellar.GetObjCache().at(49).length(), 2);
    EXPECT_TRUE(cellar.GetObjCache().at(52).isEmpty());
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_EQ(cellar.GetPart(L"B")->GetObjectId(), frozenBefore);
    EXPECT_NE(cellar.GetPart(L"A")->GetObjectId(), otherBefore);
    AcDbObjectPointer<AcDbEntity> erased(otherBefore, AcDb::kForRead, true);
    EXPECT_TRUE(erased->isErased());
}

TEST_F(StoredCellar, TheFrozenTextListsHandlesInTreeOrderAndAnUnclosedRestIsIgnored) {
    ASSERT_TRUE(cellar.Store(kGuid));
    const CString a = utlXData::handleToStr(cellar.GetPart(L"A")->GetObjectId().handle());
    const CString b = utlXData::handleToStr(cellar.GetPart(L"B")->GetObjectId().handle());
    cellar.SetFreezedParts(b + L"=" + a + L"=");
    EXPECT_EQ(cellar.GetFreezedParts(), a + L"=" + b + L"=");
    cellar.SetFreezedParts(a + L"=" + b);
    EXPECT_EQ(cellar.GetFreezedParts(), a + L"=");
    cellar.SetFreezedParts(CString());
    EXPECT_EQ(cellar.GetFreezedParts(), L"");
}

TEST_F(StoredCellar, AfterAMoveLoadRereadsTheMovedObjects) {
    ASSERT_TRUE(cellar.Store(kGuid));
    cellar.SetObjCache(ObjectCache(db.get()));
    auto& title =
        static_cast<CCellText&>(*cellar.GetPart(L"A")->GetHeadCell().GetObjects().front());
    const AcGePoint2d before = title.GetPosition();
    {
        AcDbObjectPointer<AcDbEntity> moved(title.GetObjectId(), AcDb::kForWrite);
        ASSERT_EQ(moved->transformBy(AcGeMatrix3d::translation(AcGeVector3d(30, -5, 0))),
                  Acad::eOk);
    }
    cellar.SetBasePnt(AcGePoint2d(30, -5), true);
    EXPECT_EQ(cellar.GetDisplacement(), AcGeVector2d(30, -5));
    ASSERT_TRUE(cellar.Load(kGuid));
    EXPECT_EQ(title.GetPosition(), before + AcGeVector2d(30, -5));
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_EQ(cellar.GetDisplacement(), AcGeVector2d(0, 0));
}

TEST_F(StoredCellar, DeletingLeavesNoEntityOfTheCellar) {
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_FALSE(OwnEntities().isEmpty());
    cellar.GetPart(L"A")->SetFreezed(true);
    ASSERT_TRUE(cellar.Delete());
    EXPECT_TRUE(OwnEntities().isEmpty());
    EXPECT_TRUE(cellar.GetParts().empty());
}

TEST_F(StoredCellar, ADrawingReadInANewSessionGivesTheSameTree) {
    ASSERT_TRUE(cellar.Store(kGuid));
    const auto file = folder / "session.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    CDezudi back(kHostApp);
    Configure(back);
    back.SetObjCache(ObjectCache(&read));
    back.SetTemplateName(kTemplate);
    ASSERT_TRUE(back.Load(kGuid));
    EXPECT_EQ(Names(back.GetParts()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(back.GetPart(L"B")->GetBasePoint(), AcGePoint2d(0, -10));
    EXPECT_EQ(back.GetBasePoint(), AcGePoint2d(0, 0));
    EXPECT_DOUBLE_EQ(back.GetLength(), 200.0);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(StoredCellar, AUnionReadBackStandsAtItsFrameInThisSessionAndTheNext) {
    ASSERT_TRUE(cellar.Store(kGuid));
    const AcGePoint2d stored = cellar.GetUnion(L"Трасса")->GetBasePoint();
    EXPECT_EQ(stored, AcGePoint2d(-84, 0));
    const auto file = folder / "union.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
    AcDbDatabase saved(false);
    ASSERT_EQ(saved.readDwgFile(dbtest::Wide(file).c_str()), Acad::eOk);
    for (AcDbDatabase* source : {db.get(), &saved}) {
        acdbHostApplicationServices()->setWorkingDatabase(source);
        CDezudi back(kHostApp);
        Configure(back);
        back.SetObjCache(ObjectCache(source));
        back.SetTemplateName(kTemplate);
        EXPECT_TRUE(back.Load(kGuid));
        const CUnion* read = back.GetUnion(L"Трасса");
        const bool taken = read != nullptr && !read->GetObjectId().isNull();
        EXPECT_TRUE(taken);
        if (taken) {
            EXPECT_EQ(read->GetBasePoint(), stored) << (source == &saved);
        }
    }
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(StoredCellar, ReadingWithoutATemplateKeepsTheCellsItRead) {
    ASSERT_TRUE(cellar.Store(kGuid));
    CDezudi back(kHostApp);
    Configure(back);
    back.SetObjCache(ObjectCache(db.get()));
    ASSERT_TRUE(back.Load(kGuid));
    EXPECT_EQ(back.GetParts().size(), 2u);
    EXPECT_EQ(back.GetPart(L"A")->GetObjectId(), cellar.GetPart(L"A")->GetObjectId());
    EXPECT_FALSE(OwnEntities().isEmpty());
}

TEST_F(StoredCellar, ReadingWithoutSectionEntitiesFails) {
    CDezudi back(kHostApp);
    Configure(back);
    back.SetObjCache({});
    EXPECT_FALSE(back.Load(kGuid));
    EXPECT_EQ(back.GetState(), 0);
}

TEST_F(StoredCellar, WithoutADataSourceTheTemplateIsAppliedAndNothingDrawn) {
    host.key = L"other";
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_EQ(cellar.GetParts().size(), 2u);
    EXPECT_TRUE(OwnEntities().isEmpty());
    EXPECT_TRUE(host.released.empty());
}

TEST_F(StoredCellar, ASectionThatCannotBeFilledIsToldOnceAndTheOthersAreDrawn) {
    auto tmpl = UnionTemplate();
    AddSection(tmpl->tree.Root(), L"Уклон", 5, dezudi::HeadGradLength);
    host.file.AddNewTemplate(tmpl);
    platform::ed::clearCommandLine();
    ASSERT_TRUE(cellar.Store(kGuid));
    EXPECT_EQ(Narrow(platform::ed::commandLineText().c_str()),
              "\nНе удалось заполнить раздел подвала:\tУклон");
}

TEST(CellarWithoutHost, StoringNeedsTheHost) {
    CDezudi cellar(kHostApp);
    EXPECT_FALSE(cellar.Store(kGuid));
    int status = 0;
    EXPECT_FALSE(cellar.SetTemplate(L"T", status, true));
    EXPECT_TRUE(cellar.SetTemplate(L"", status, true));
    EXPECT_EQ(status, 1);
}

TEST_F(StoredCellar, ApplyingATemplateReportsItsVersion) {
    auto old = UnionTemplate();
    old->version = 2;
    host.file.AddNewTemplate(old);
    int status = 0;
    ASSERT_TRUE(cellar.SetTemplate(kTemplate, status, false));
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(cellar.SetTemplate(L"Нет такого", status, false));
    EXPECT_EQ(status, 1);
}

TEST_F(StoredCellar, TheDefaultTemplateIsTheDrawingsFirstOrTheFilesCopiedIn) {
    CDezudi fresh(kHostApp);
    Configure(fresh);
    fresh.SetDefaultTemplate();
    EXPECT_EQ(fresh.GetTemplateName(), kTemplate);
    EXPECT_EQ(host.drawing.GetNameVec(), std::vector<CString>{kTemplate});
    EXPECT_EQ(fresh.GetParts().size(), 2u);
}

}  // namespace
