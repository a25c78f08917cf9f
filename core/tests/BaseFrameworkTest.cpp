#include <gtest/gtest.h>

#include "core/tests/DriverFixture.h"
#include "core/tests/FrameworkKinds.h"
#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "plinth/database/DrawingFiles.h"

namespace {

using coretest::FrameDriver;
using coretest::FramePoint;
using kest::core::CBaseObjectHolder;

class Framework : public coretest::DriverFixture {
protected:
    ~Framework() override { kest::core::SetDebugMode(false); }

    // A new object of the kind with the given parts, its entity made by the driver.
    std::unique_ptr<FramePoint> created(FrameDriver& driver, int parts) {
        auto object = std::make_unique<FramePoint>();
        object->parts = parts;
        object->Stamp();
        driver.SetObject(object.get());
        EXPECT_TRUE(driver.Create());
        return object;
    }

    static CString String(const AcDbObjectId& id, const wchar_t* app, int tag) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        ArxDbgAppXdata xdata(app, entity->database());
        CString value;
        if (!xdata.getXdata(entity.object())) return L"<none>";
        xdata.getString(tag, value);
        return value;
    }
};

TEST_F(Framework, NewHolderStartsEmpty) {
    FramePoint holder;
    EXPECT_EQ(holder.GetObjectCode(), -1);
    EXPECT_EQ(holder.GetAppXDataTag(), -1);
    EXPECT_TRUE(holder.GetAppXDataKey().IsEmpty());
    EXPECT_TRUE(holder.GetFilePath().IsEmpty());
    EXPECT_TRUE(holder.GetObjectId().isNull());
    EXPECT_TRUE(holder.GetHandle().isNull());
    EXPECT_EQ(holder.GetAction(), CBaseObjectHolder::eNone);
    EXPECT_FALSE(holder.IsObjectAction());
    EXPECT_EQ(holder.GetRelatedObjects().length(), 0);
    EXPECT_TRUE(holder.CBaseObjectHolder::XDataKey().IsEmpty());
    EXPECT_EQ(holder.CBaseObjectHolder::Tag(), 0);
}

TEST_F(Framework, HolderTakesOnlyLiveIdsWithTheWorkingDrawingsPath) {
    platform::db::DatabaseAccess::setFileName(*db, L"/drawings/Сеть.dxf");
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    const AcDbObjectId erased = add(new AcDbLine({0, 0, 0}, {2, 0, 0}));
    {
        AcDbObjectPointer<AcDbEntity> entity(erased, AcDb::kForWrite);
        entity->erase();
    }
    FramePoint holder;
    EXPECT_FALSE(holder.SetObjectId(AcDbObjectId::kNull));
    EXPECT_FALSE(holder.SetObjectId(erased));
    EXPECT_TRUE(holder.GetObjectId().isNull());
    EXPECT_TRUE(holder.GetFilePath().IsEmpty());
    ASSERT_TRUE(holder.SetObjectId(line));
    EXPECT_EQ(holder.GetHandle(), line.handle());
    EXPECT_EQ(holder.GetFilePath(), cmnAcadDB::getFilePath(db.get()));
    EXPECT_EQ(holder.GetHandleStr(), CString(platform::db::HandleText(line.handle())));

    // The path is the working drawing's, not that of the id's own drawing.
    AcDbDatabase other;
    platform::db::DatabaseAccess::setFileName(other, L"/drawings/Другой.dxf");
    const AcDbObjectId foreign = add(new AcDbLine({0, 0, 0}, {3, 0, 0}), &other);
    ASSERT_TRUE(holder.SetObjectId(foreign));
    EXPECT_EQ(holder.GetFilePath(), cmnAcadDB::getFilePath(db.get()));
}

TEST_F(Framework, HolderCopiesAreIndependent) {
    FramePoint first(add(new AcDbLine({0, 0, 0}, {1, 0, 0})));
    first.Stamp(L"KEST_APP", 7500, 12);
    first.SetAction(CBaseObjectHolder::eLoad);
    first.AppendRelatedObject(first.GetObjectId());
    first.AppendRelatedObject(first.GetObjectId());
    EXPECT_EQ(first.GetRelatedObjects().length(), 2);
    FramePoint copied(first);
    FramePoint assigned;
    assigned = first;
    assigned = assigned;
    for (const FramePoint* copy : {&copied, &assigned}) {
        EXPECT_EQ(copy->GetObjectId(), first.GetObjectId());
        EXPECT_EQ(copy->GetHandle(), first.GetHandle());
        EXPECT_EQ(copy->GetFilePath(), first.GetFilePath());
        EXPECT_EQ(copy->GetAction(), CBaseObjectHolder::eLoad);
        EXPECT_EQ(copy->GetAppXDataKey(), CString(L"KEST_APP"));
        EXPECT_EQ(copy->GetAppXDataTag(), 7500);
        EXPECT_EQ(copy->GetObjectCode(), 12);
        EXPECT_EQ(copy->GetRelatedObjects().length(), 2);
    }
    copied.SetRelatedObjects(AcDbObjectIdArray());
    EXPECT_EQ(first.GetRelatedObjects().length(), 2);
}

TEST_F(Framework, UpdateStampsTheCodeAndWritesTheTextLoadChecksTheStamp) {
    FrameDriver driver;
    auto object = created(driver, CKestObject::eXData);
    object->name = L"ТК-2";
    object->number = 9;
    ASSERT_TRUE(driver.Update());
    EXPECT_EQ(object->GetAction(), CBaseObjectHolder::eNone);
    EXPECT_EQ(Item(object->GetObjectId(), L"KEST_APP", 7500), 12);
    EXPECT_EQ(Item(object->GetObjectId(), L"TEST_FRAME", 6999), 1);

    FramePoint loaded(object->GetObjectId());
    loaded.Stamp();
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.name, L"ТК-2");
    EXPECT_EQ(loaded.number, 9);
    AcDbObjectPointer<AcDbEntity> entity(object->GetObjectId(), AcDb::kForRead);
    AcDbExtents extents;
    entity->getGeomExtents(extents);
    EXPECT_EQ(loaded.GetGeomExtents().minPoint(), extents.minPoint());
    EXPECT_EQ(loaded.GetGeomExtents().maxPoint(), extents.maxPoint());
    entity.close();

    // Another kind's code, or no stamp at all, is not this kind's object.
    FramePoint other(object->GetObjectId());
    other.Stamp(L"KEST_APP", 7500, 13);
    driver.SetObject(&other);
    EXPECT_FALSE(driver.Load());
    FramePoint unstamped(add(new AcDbLine({0, 0, 0}, {1, 0, 0})));
    unstamped.Stamp();
    driver.SetObject(&unstamped);
    EXPECT_FALSE(driver.Load());
    EXPECT_EQ(unstamped.GetAction(), CBaseObjectHolder::eNone);
    EXPECT_TRUE(platform::ed::commandLineText().empty());
}

TEST_F(Framework, NoPartsMeansOnlyTheStampAndTheExtents) {
    FrameDriver driver;
    auto object = created(driver, 0);
    ASSERT_TRUE(driver.Update());
    EXPECT_EQ(Item(object->GetObjectId(), L"KEST_APP", 7500), 12);
    EXPECT_EQ(Item(object->GetObjectId(), L"TEST_FRAME", 6999), -1);
    EXPECT_TRUE(object->GetGeomExtents().minPoint().x < 1e20);
    ASSERT_TRUE(driver.Load());
}

TEST_F(Framework, NoCurrentObjectFailsAndReportsOnlyInDebugMode) {
    FrameDriver driver;
    EXPECT_FALSE(driver.Update());
    EXPECT_FALSE(driver.Load());
    EXPECT_FALSE(driver.Erase());
    EXPECT_TRUE(platform::ed::commandLineText().empty());
    kest::core::SetDebugMode(true);
    EXPECT_TRUE(kest::core::IsDebugModeEnable());
    EXPECT_FALSE(driver.Update());
    const std::wstring& text = platform::ed::commandLineText();
    EXPECT_EQ(text.rfind(L"\nKESTCORE>> pObject is NULL {", 0), 0u) << text;
    EXPECT_NE(text.find(L"BaseDriver.cpp;"), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"\nKESTCORE", 1), std::wstring::npos);
}

TEST_F(Framework, TextPiecesAndTheEarlierVersionMessage) {
    FrameDriver driver;
    auto object = created(driver, CKestObject::eXData);
    ASSERT_TRUE(driver.Update());
    // Pieces without their count: data of an earlier release.
    {
        AcDbObjectPointer<AcDbEntity> entity(object->GetObjectId(), AcDb::kForWrite);
        ArxDbgAppXdata xdata(L"TEST_FRAME", entity->database());
        xdata.setString(7000, L"<name t=\"3\">x</name>");
        ASSERT_EQ(xdata.setXdata(entity.object()), Acad::eOk);
    }
    platform::ed::clearCommandLine();
    EXPECT_FALSE(driver.Load());
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nОбнаружены объекты созданые в более ранней версии программы!");
}

TEST_F(Framework, AttributesNeedValuesAndABlockReference) {
    FrameDriver driver(L"KW");
    auto object = created(driver, CKestObject::eAttr);
    object->number = 42;
    ASSERT_TRUE(driver.Update());
    FramePoint loaded(object->GetObjectId());
    loaded.Stamp();
    loaded.parts = CKestObject::eAttr;
    loaded.number = 0;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.number, 42);

    kest::core::SetDebugMode(true);
    platform::ed::clearCommandLine();
    object->emptyPart = CKestObject::eAttr;
    driver.SetObject(object.get());
    EXPECT_FALSE(driver.Update());
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\nCORE>> Serialize - CKestObject::eAttr - Data2Map - fialed!");

    FramePoint onLine(add(new AcDbLine({0, 0, 0}, {1, 0, 0})));
    onLine.Stamp();
    onLine.parts = CKestObject::eAttr;
    driver.SetObject(&onLine);
    platform::ed::clearCommandLine();
    EXPECT_FALSE(driver.Update());
    EXPECT_EQ(platform::ed::commandLineText(), L"\nCORE>> Uncorrect entity type!");
}

TEST_F(Framework, DynamicPropertiesAtUnitScale) {
    FrameDriver driver;
    auto object = created(driver, CKestObject::eParam);
    object->height = 14.5;
    object->number = 3;
    object->format = L"А3";
    ASSERT_TRUE(driver.Update());
    FramePoint loaded(object->GetObjectId());
    loaded.Stamp();
    loaded.parts = CKestObject::eParam;
    driver.SetObject(&loaded);
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(loaded.height, 14.5);
    EXPECT_EQ(loaded.number, 3);
    EXPECT_EQ(loaded.format, L"А3");
    EXPECT_EQ(loaded.seen[CKestObject::eParam].count(L"__scale-was-changed"), 0u);
    AcDbObjectPointer<AcDbBlockReference> reference(object->GetObjectId(), AcDb::kForRead);
    EXPECT_EQ(reference->scaleFactors().sx, 1.0);
    reference.close();

    // A text for the real height fails; the entity is closed all the same.
    struct TextHeight : FramePoint {
        using FramePoint::FramePoint;
        void Data2Map(CoreMap& map, int) override {
            map.clear();
            SetDataToCoreMap(map, L"ВЫСОТА_1", L"высоко");
        }
    } wrong(object->GetObjectId());
    wrong.Stamp();
    wrong.parts = CKestObject::eParam;
    driver.SetObject(&wrong);
    EXPECT_FALSE(driver.Update());
    AcDbObjectPointer<AcDbEntity> entity(object->GetObjectId(), AcDb::kForWrite);
    EXPECT_EQ(entity.openStatus(), Acad::eOk);
    entity.close();

    // A block without dynamic properties.
    FrameDriver plain(L"KW");
    auto onPlain = created(plain, CKestObject::eParam);
    EXPECT_FALSE(plain.Update());
}

TEST_F(Framework, EraseLeavesThePickfirstSetAndCountsAnErasedEntity) {
    FrameDriver driver;
    auto object = created(driver, CKestObject::eXData);
    ASSERT_TRUE(driver.Update());
    const AcDbObjectId other = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    ads_name set;
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, set), RTNORM);
    for (const AcDbObjectId& id : {object->GetObjectId(), other}) {
        ads_name member;
        acdbGetAdsName(member, id);
        acedSSAdd(member, set, set);
    }
    acedSSSetFirst(set, set);
    acedSSFree(set);

    ASSERT_TRUE(driver.Erase());
    EXPECT_EQ(driver.erasedOthers, 1);
    EXPECT_TRUE(object->GetObjectId().isErased());
    ads_name first;
    ASSERT_EQ(acedSSGet(L"_I", nullptr, nullptr, nullptr, first), RTNORM);
    Adesk::Int32 length = 0;
    acedSSLength(first, &length);
    EXPECT_EQ(length, 1);
    acedSSFree(first);

    EXPECT_TRUE(driver.Erase());
    driver.refuseEraseOther = true;
    EXPECT_FALSE(driver.Erase());
    EXPECT_EQ(object->GetAction(), CBaseObjectHolder::eNone);
}

}  // namespace
