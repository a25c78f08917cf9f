#include <gtest/gtest.h>

#include "core/tests/DriverFixture.h"
#include "core/tests/PythonOracle.h"
#include "platform/base/strings/Utf8.h"

namespace {

using namespace coretest;

class Collection : public DriverFixture {
protected:
    Collection() { TestPoint::partsOfLoaded = CKestObject::eXData | CKestObject::eLabel; }
    ~Collection() override { TestPoint::partsOfLoaded = CKestObject::eXData; }

    // A new object of the kind with its parameter text and a note label.
    std::shared_ptr<TestPoint> fresh(double x) {
        auto object = std::make_shared<TestPoint>();
        object->parts = CKestObject::eXData | CKestObject::eLabel;
        object->position = AcGePoint2d(x, 0);
        return object;
    }
    // The ids of the kind in the drawing's cache, as the main plug-in's walk makes them.
    void cacheAll(const TestCollection& collection) {
        cache.ids.clear();
        for (const auto& object : collection.objects())
            cache.ids[TestPoint::GetCode()].append(object->getObjectId());
    }
    int entitiesInModelSpace() {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased()) ++count;
        return count;
    }

    TestCache cache;
};

TEST_F(Collection, CreateUpdateEraseKeepTheObjectsAndTheirEntitiesInStep) {
    TestCollection collection(new TestDriver(new TestNoteManager),
                              new CCacheLoader<TestPoint>(&cache));
    std::vector<std::shared_ptr<TestPoint>> made;
    for (double x : {0.0, 10.0, 20.0}) {
        made.push_back(fresh(x));
        ASSERT_TRUE(collection.CreateObject(made.back()));
    }
    ASSERT_EQ(collection.objects().size(), 3u);
    const AcDbObjectId secondLabel = made[1]->getObjectIdArray()[0];

    ASSERT_TRUE(collection.EraseObject(made[1].get()));
    EXPECT_EQ(collection.objects().size(), 2u);
    EXPECT_EQ(collection.GetCurrent(), made[2].get());
    EXPECT_TRUE(secondLabel.isErased());
    EXPECT_EQ(collection.objects()[0], made[0]);

    // A copy with the same id: UpdateObject writes the collection's own object.
    TestPoint copy = *made[0];
    copy.name = L"копия";
    ASSERT_TRUE(collection.UpdateObject(&copy));
    TestPoint* loaded = nullptr;
    ASSERT_TRUE(collection.LoadObject(made[0]->getObjectId(), loaded));
    EXPECT_EQ(loaded->name, L"ТК-1");
    delete loaded;
    ASSERT_TRUE(collection.UpdateObjectDirect(&copy));
    ASSERT_TRUE(collection.LoadObject(made[0]->getObjectId(), loaded));
    EXPECT_EQ(loaded->name, L"копия");
    delete loaded;
    EXPECT_EQ(collection.objects().size(), 2u);

    TestPoint stranger;
    EXPECT_FALSE(collection.UpdateObject(&stranger));
    EXPECT_FALSE(collection.EraseObject(&stranger));
    EXPECT_FALSE(collection.EraseObject(nullptr));
    EXPECT_FALSE(collection.CreateObject(nullptr));
}

TEST_F(Collection, AFailedCreationLeavesNoEntityAndAnIndependentReaderAgrees) {
    auto* driver = new TestDriver(new TestNoteManager);
    TestCollection collection(driver, new CCacheLoader<TestPoint>(&cache));
    const int before = entitiesInModelSpace();
    driver->refuseComplete = true;
    auto object = fresh(0);
    EXPECT_FALSE(collection.CreateObject(object));
    EXPECT_EQ(driver->draws, 1);
    EXPECT_TRUE(collection.objects().empty());
    EXPECT_EQ(entitiesInModelSpace(), before);

    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("failed.dxf").c_str()), Acad::eOk);
    const std::string counted = coretest::RunPython(
        "count_oracle.py", {(folder / "failed.dxf").string(), "KESTMASKTNOTE", "TEST_PNT"});
    EXPECT_EQ(counted, "0 0\n");
}

TEST_F(Collection, TheCacheLoaderLoadsWhatLoadsAndReportsWhatDoesNot) {
    TestCollection writer(new TestDriver(new TestNoteManager), new CCacheLoader<TestPoint>(&cache));
    std::vector<std::shared_ptr<TestPoint>> made;
    for (double x : {0.0, 10.0, 20.0}) {
        made.push_back(fresh(x));
        ASSERT_TRUE(writer.CreateObject(made.back()));
    }
    cacheAll(writer);
    {
        TestCollection reader(new TestDriver(new TestNoteManager),
                              new CCacheLoader<TestPoint>(&cache));
        ASSERT_TRUE(reader.Load());
        ASSERT_EQ(reader.objects().size(), 3u);
        EXPECT_EQ(reader.objects()[1]->getObjectIdArray().length(), 1);  // its label
    }
    // The second entity loses its parameter data.
    {
        AcDbObjectPointer<AcDbEntity> entity(made[1]->getObjectId(), AcDb::kForWrite);
        ArxDbgAppXdata none(L"TEST_PNT", db.get());
        ASSERT_EQ(none.setXdata(entity.object()), Acad::eOk);
    }
    TestCollection reader(new TestDriver(new TestNoteManager), new CCacheLoader<TestPoint>(&cache));
    EXPECT_FALSE(reader.Load());
    ASSERT_EQ(reader.objects().size(), 2u);
    EXPECT_EQ(reader.objects()[1]->getObjectId(), made[2]->getObjectId());
}

TEST_F(Collection, ADrawingWithoutTheKindLoadsEmptyWithEitherLoader) {
    TestCache other;
    other.ids[999].append(AcDbObjectId::kNull);
    for (CKestLoader<TestPoint>* loader : std::initializer_list<CKestLoader<TestPoint>*>{
             new CCacheLoader<TestPoint>(&cache), new CCacheLoader<TestPoint>(&other),
             new CKestXDataLoader<TestPoint>}) {
        TestCollection collection(new TestDriver(new TestNoteManager), loader);
        EXPECT_TRUE(collection.Load());
        EXPECT_TRUE(collection.objects().empty());
    }
    TestCollection withoutLoader(new TestDriver, nullptr);
    EXPECT_FALSE(withoutLoader.Load());
    TestCollection withoutDriver(nullptr, new CKestXDataLoader<TestPoint>);
    EXPECT_FALSE(withoutDriver.Load());
    TestPoint* object = reinterpret_cast<TestPoint*>(1);
    EXPECT_FALSE(withoutDriver.LoadObject(AcDbObjectId::kNull, object));
    EXPECT_EQ(object, nullptr);
}

TEST_F(Collection, TheExtendedDataLoaderFindsTheKindAndFailsWhenOneDoesNotLoad) {
    TestCollection writer(new TestDriver(new TestNoteManager), new CCacheLoader<TestPoint>(&cache));
    std::vector<std::shared_ptr<TestPoint>> made;
    for (double x : {0.0, 10.0}) {
        made.push_back(fresh(x));
        ASSERT_TRUE(writer.CreateObject(made.back()));
    }
    {
        TestCollection reader(new TestDriver(new TestNoteManager), new CKestXDataLoader<TestPoint>);
        ASSERT_TRUE(reader.Load());
        ASSERT_EQ(reader.objects().size(), 2u);
        // The labels were loaded first, so the objects found theirs.
        EXPECT_EQ(reader.objects()[0]->getObjectIdArray().length(), 1);
    }
    {
        AcDbObjectPointer<AcDbEntity> entity(made[0]->getObjectId(), AcDb::kForWrite);
        ArxDbgAppXdata broken(L"TEST_PNT", db.get());
        broken.setString(7000, L"без счётчика");
        ASSERT_EQ(broken.setXdata(entity.object()), Acad::eOk);
    }
    TestCollection reader(new TestDriver(new TestNoteManager), new CKestXDataLoader<TestPoint>);
    EXPECT_FALSE(reader.Load());
    EXPECT_EQ(reader.objects().size(), 1u);
}

TEST_F(Collection, FindSetsTheCurrentObjectByIdOrByPointer) {
    TestCollection collection(new TestDriver(new TestNoteManager),
                              new CCacheLoader<TestPoint>(&cache));
    EXPECT_FALSE(collection.Find(std::shared_ptr<TestPoint>()));
    EXPECT_EQ(collection.GetCurrent(), nullptr);
    auto a = fresh(0);
    auto b = fresh(5);
    ASSERT_TRUE(collection.CreateObject(a));
    ASSERT_TRUE(collection.CreateObject(b));
    // Adding objects sets no position.
    EXPECT_EQ(collection.GetCurrent(), nullptr);
    ASSERT_TRUE(collection.Find(b->getObjectId()));
    EXPECT_EQ(collection.GetCurrent(), b.get());
    ASSERT_TRUE(collection.Find(a));
    EXPECT_EQ(collection.GetCurrent(), a.get());
    // An equal object is not the held one.
    EXPECT_FALSE(collection.Find(std::make_shared<TestPoint>(*a)));
    EXPECT_EQ(collection.GetCurrent(), a.get());
}

}  // namespace
