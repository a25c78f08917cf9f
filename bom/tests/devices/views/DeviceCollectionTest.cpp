/*
 * Checks how CDeviceViewManager::Load turns the marked block references of the working drawing
 * into records grouped by device name, and how its queries select from them. The tests place
 * valves, tie some to others as views or complex members, and only then load, because the
 * collection reflects the drawing at the time of Load. Much of the attention goes to identity: a
 * record must point to the block it was read from, even when copied data names another. Devices
 * that the drawing's catalogue does not know are left out with a message.
 */
#include <set>

#include "bom/devices/views/DeviceViewManager.h"
#include "bom/tests/devices/DeviceDocument.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/Line.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/RunProgram.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/xdata/HandleText.h"

namespace {

class DeviceCollection : public DeviceDocument {
protected:
    // Makes the device a member of the complex, with the view number and name given.
    static void join(const AcDbObjectId& id, int complexNum, int viewNum, const wchar_t* name) {
        DeviceInfo info;
        info.complexNum = complexNum;
        info.complexViewNum = viewNum;
        // The same type for every member joined here, so a query for type 2 finds them together
        // and one for type 5 finds none.
        info.collectionType = 2;
        info.complexName = name;
        info.complexDesc = L"камера";
        markComplex(id, info);
    }
    // Makes the reference a view of the device.
    static void viewOf(const AcDbObjectId& view, const AcDbObjectId& device) {
        CArmature asView = read(view);
        // A failing ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(asView.SaveToBlockReference(view, device));
    }

    CDeviceViewManager manager;
};

TEST_F(DeviceCollection, ADrawingWithoutDevicesGivesAnEmptyCollection) {
    // Finding no devices is still a successful load.
    EXPECT_TRUE(manager.Load());
    EXPECT_TRUE(manager.GetDevicesCollection().empty());
}

TEST_F(DeviceCollection, DevicesAndViewsAreReadWithTheirComplexData) {
    const AcDbObjectId valve = placeValve(AcGePoint3d(0, 0, 0));
    const AcDbObjectId view = placeValve(AcGePoint3d(10, 0, 0), L"50", L"Сбоку");
    viewOf(view, valve);
    join(valve, 4, 1, L"Узел");
    ASSERT_TRUE(manager.Load());
    const auto& records = manager.GetDevicesCollection().at(L"Задвижка");
    ASSERT_EQ(records.size(), 2u);
    // Records follow the order in which the blocks were placed, and the tests here rely on it when
    // they index them.
    EXPECT_EQ(records[0].id, valve);
    EXPECT_FALSE(records[0].isView);
    EXPECT_EQ(records[0].key, CString(L"Задвижка;5762;50"));
    EXPECT_EQ(records[0].gost, CString(L"5762"));
    EXPECT_EQ(records[0].params.at(L"Dn"), CString(L"50"));
    EXPECT_EQ(records[0].complexNum, 4);
    EXPECT_EQ(records[0].complexViewNum, 1);
    EXPECT_EQ(records[0].collectionType, 2);
    EXPECT_EQ(records[0].complexName, CString(L"Узел"));
    EXPECT_EQ(records[0].complexDesc, CString(L"камера"));
    EXPECT_EQ(records[1].id, view);
    EXPECT_TRUE(records[1].isView);
    // The block stores its parent as a handle; the record gives it resolved to an object id.
    EXPECT_EQ(records[1].parentId, valve);
    // Keys it does not carry stay as a fresh record has them.
    EXPECT_EQ(records[1].complexNum, 0);
    EXPECT_EQ(records[1].collectionType, -1);
}

// The copy still names the original in "THISHANDLE": its record must be its own.
TEST_F(DeviceCollection, ACopyInTheDrawingIsItsOwnRecordWithoutParent) {
    const AcDbObjectId valve = placeValve(AcGePoint3d(0, 0, 0));
    const AcDbObjectId view = placeValve(AcGePoint3d(10, 0, 0), L"50", L"Сбоку");
    viewOf(view, valve);
    AcDbObjectId copy;
    {
        const AcDbObjectPointer<AcDbBlockReference> source(view, AcDb::kForRead);
        // Built by hand with the same definition and extended data, so that the copy differs from
        // its source only in position and handle.
        auto* copied = new AcDbBlockReference(AcGePoint3d(20, 0, 0), source->blockTableRecord());
        resbuf* data = source->xData();
        copied->setXData(data);
        // xData returns a list that the caller owns, and setXData takes its own copy, so the list
        // is released here.
        acutRelRb(data);
        ASSERT_EQ(cmnAcadDB::addToModelSpace(copied, copy), Acad::eOk);
    }
    ASSERT_TRUE(manager.Load());
    const auto& records = manager.GetDevicesCollection().at(L"Задвижка");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].id, copy);
    // The source is a view, yet its copy is not: the link to a parent is not inherited through
    // copied data.
    EXPECT_FALSE(records[2].isView);
    EXPECT_TRUE(records[2].parentId.isNull());
    DeviceInfo found;
    // Looking the copy up by its id works only if the record took the id of the block itself and
    // not the one named in its data.
    manager.GetDeviceById(found, copy, L"Задвижка");
    EXPECT_EQ(found.id, copy);
}

// The drawing program's COPY as another program makes it: a new handle, the data as it was.
TEST_F(DeviceCollection, ACopyMadeByAnotherProgramIsItsOwnRecordWithoutParent) {
    // Its entry registers the class of the drawing-kept catalogue, which the file holds.
    ASSERT_TRUE(acrxLoadModule(L"KestSpec.dll", false));
    const AcDbObjectId valve = placeValve(AcGePoint3d(0, 0, 0));
    viewOf(placeValve(AcGePoint3d(10, 0, 0), L"50", L"Сбоку"), valve);
    const std::string original = (folder / "original.dxf").string();
    const std::string copied = (folder / "copied.dxf").string();
    // Saved to a file because the copying is done by a separate process, which reads original.dxf
    // and writes copied.dxf.
    ASSERT_EQ(db()->saveAs(platform::Utf8ToWide(original).c_str()), Acad::eOk);
    const auto copy = kest::testing::RunProgram(
        {"/usr/bin/python3",
         (std::filesystem::path(KEST_TEST_DATA).parent_path() / "xdata_oracle.py").string(), "copy",
         original, copied},
        std::chrono::seconds(120));
    ASSERT_EQ(copy.exitCode, 0) << copy.errors;
    // Made without the default contents, as a database must be before a file is read into it.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(platform::Utf8ToWide(copied).c_str()), Acad::eOk);
    // Load reads the working database, so the one just read has to take that place first.
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    const DrawingSink readSink;
    const bool loaded = manager.Load();
    // Restored before the next assertion: an early return would otherwise leave the working
    // database pointing to a local object about to be destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(db());
    ASSERT_TRUE(loaded);
    const auto& records = manager.GetDevicesCollection().at(L"Задвижка");
    // The valve and its view, and a copy of either.
    ASSERT_EQ(records.size(), 4u);
    std::set<AcDbObjectId> ids;
    int views = 0;
    for (const DeviceInfo& record : records) {
        ids.insert(record.id);
        if (record.isView) {
            ++views;
            // The only view left is the original one, and its parent is the original valve, the
            // first record.
            EXPECT_EQ(record.parentId, records[0].id);
        } else {
            EXPECT_TRUE(record.parentId.isNull());
        }
    }
    // Four different ids for four records: no copy took the id of its original.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(views, 1);
}

TEST_F(DeviceCollection, AViewWhoseDeviceIsGoneLoadsWithoutParent) {
    const AcDbObjectId valve = placeValve(AcGePoint3d(0, 0, 0));
    const AcDbObjectId view = placeValve(AcGePoint3d(10, 0, 0), L"50", L"Сбоку");
    viewOf(view, valve);
    {
        // The inner block closes the device before Load, so that the erasure has taken effect.
        AcDbObjectPointer<AcDbBlockReference> device(valve, AcDb::kForWrite);
        ASSERT_EQ(device->erase(), Acad::eOk);
    }
    ASSERT_TRUE(manager.Load());
    const auto& records = manager.GetDevicesCollection().at(L"Задвижка");
    ASSERT_EQ(records.size(), 1u);
    // isView stays true although there is no parent to name, so code that uses a view's parentId
    // must allow for a null id.
    EXPECT_TRUE(records[0].isView);
    EXPECT_TRUE(records[0].parentId.isNull());
}

TEST_F(DeviceCollection, DevicesMissingFromTheDrawingsCatalogueAreLeftOut) {
    placeValve(AcGePoint3d(0, 0, 0));
    const AcDbObjectId unknown = placeValve(AcGePoint3d(10, 0, 0));
    ASSERT_TRUE(utlXData::markEntity(unknown, L"KEY", CString(L"Задвижка;5762;999")));
    platform::ed::clearCommandLine();
    ASSERT_TRUE(manager.Load());
    // A device missing from the catalogue does not make the load fail: it is skipped and the known
    // valve is kept.
    EXPECT_EQ(manager.GetDevicesCollection().at(L"Задвижка").size(), 1u);
    EXPECT_EQ(printed(), L"\nИзделие - Задвижка Гост - 5762 не найдено в чертеже");
}

TEST_F(DeviceCollection, QueriesPickRecordsByTheirComplexData) {
    const AcDbObjectId first = placeValve(AcGePoint3d(0, 0, 0));
    const AcDbObjectId second = placeValve(AcGePoint3d(10, 0, 0), L"80");
    const AcDbObjectId view = placeValve(AcGePoint3d(20, 0, 0), L"50", L"Сбоку");
    viewOf(view, first);
    join(first, 1, 1, L"Узел");
    join(second, 2, 1, L"Узел");
    join(view, 1, 2, L"Узел");
    ASSERT_TRUE(manager.Load());

    // Starts with an entry of its own to show that this query replaces the contents of the map:
    // afterwards only Задвижка is left.
    CDeviceViewManager::Collection byNumber{{L"прежнее", {DeviceInfo()}}};
    manager.GetDeviceDataByComplexNum(byNumber, 1);
    ASSERT_EQ(byNumber.size(), 1u);
    // Complex 1 holds the first valve and its view; the second valve belongs to complex 2.
    EXPECT_EQ(byNumber.at(L"Задвижка").size(), 2u);
    manager.GetDeviceDataByCollectionType(byNumber, 2);
    EXPECT_EQ(byNumber.at(L"Задвижка").size(), 3u);
    manager.GetDeviceDataByCollectionType(byNumber, 5);
    // A query without matches empties the map instead of keeping the previous result.
    EXPECT_TRUE(byNumber.empty());

    // Unlike the two queries above, this one adds to the map: entry 9 stays beside the complexes 1
    // and 2 that were found, which makes three.
    CDeviceViewManager::ComplexMap byName{{9, {DeviceInfo()}}};
    manager.GetDeviceComplexByName(byName, L"Узел");
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName.at(9).size(), 1u);
    // One record for complex 1, although the view was joined to it under the same name: the record
    // given is the device itself.
    ASSERT_EQ(byName.at(1).size(), 1u);
    EXPECT_EQ(byName.at(1)[0].id, first);
    EXPECT_EQ(byName.at(2)[0].id, second);
    // Names are compared with case, so "узел" matches nothing and the map stays as it was.
    manager.GetDeviceComplexByName(byName, L"узел");
    EXPECT_EQ(byName.size(), 3u);
}

TEST_F(DeviceCollection, ComplexDataIsNotWrittenWithoutItsBlockReference) {
    DeviceInfo info;
    // The record's id is still null here; below it names a line, which is refused in the same way.
    EXPECT_FALSE(info.SaveComplexData());
    AcDbObjectId line;
    ASSERT_EQ(cmnAcadDB::addToModelSpace(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)), line),
              Acad::eOk);
    info.id = line;
    EXPECT_FALSE(info.SaveComplexData());
}

}  // namespace
