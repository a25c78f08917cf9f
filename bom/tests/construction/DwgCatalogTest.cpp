/*
 * Drives CDwgCatalog against a live drawing, where its devices are kept as one XML text in a
 * CDeviceDwgNode under DEVICES in the KEST_DATA dictionary. The fixture loads the module, opens
 * and locks a document, and offers helpers that reach into the dictionary without the catalog, to
 * read the stored text or to plant something else there. Many tests write through one catalog and
 * load a second one, so that the compared devices come from the drawing and not from the first
 * catalog's memory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bom/construction/DeviceDwgNode.h"
#include "bom/construction/DwgCatalog.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/ed/DocManager.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/testing/TempFolder.h"
#include "platform/xml/CMarkup.h"

namespace {

// A device that takes what it is given, or refuses it.
class TakingDevice : public IDevice {
public:
    void GetInfoMap(ParamMap& info) const override { info = taken; }
    bool SetInfoMap(const ParamMap& info) override {
        // Counted before the answer, so a refused call counts as well; a count of 0 proves that
        // the device was never handed a map.
        ++calls;
        taken = info;
        return accepts;
    }
    CString GetName() const override { return L"Отвод"; }
    bool GetKey(CString& key) const override {
        key = L"k";
        return true;
    }

    ParamMap taken;
    int calls = 0;
    bool accepts = true;
};

class DrawingCatalog : public testing::Test {
protected:
    DrawingCatalog() {
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor. The destructor goes the other way round: documents close first and the
        // module is unloaded after them, so no open drawing outlives it.
        EXPECT_TRUE(acrxLoadModule(L"KestSpec.dll", false));
        // The document manager takes the database over; the fixture keeps a bare document pointer
        // that is good until closeAll.
        document = acDocManager->addDocument(std::make_unique<AcDbDatabase>(), L"/tmp/spec.dxf");
        acDocManager->lockDocument(document);
    }
    ~DrawingCatalog() override {
        acDocManager->closeAll();
        acrxUnloadModule(L"KestSpec.dll");
    }

    AcDbDatabase* db() const { return document->database(); }

    // Gives the null id when the drawing has no KEST_DATA: the status of getAt is dropped and id
    // starts out null.
    AcDbObjectId dataId() const {
        AcDbObjectPointer<AcDbDictionary> named(db()->namedObjectsDictionaryId(), AcDb::kForRead);
        AcDbObjectId id;
        named->getAt(L"KEST_DATA", id);
        return id;
    }

    // Tells three states apart: "(none)" when the dictionary or its DEVICES entry is missing,
    // "(other)" when the entry does not open as a CDeviceDwgNode, otherwise the XML as stored.
    CString storedText() const {
        AcDbObjectPointer<AcDbDictionary> data(dataId(), AcDb::kForRead);
        AcDbObjectId id;
        if (data.openStatus() != Acad::eOk || data->getAt(L"DEVICES", id) != Acad::eOk) {
            return L"(none)";
        }
        AcDbObjectPointer<CDeviceDwgNode> node(id, AcDb::kForRead);
        return node.openStatus() == Acad::eOk ? node->GetXml() : CString(L"(other)");
    }

    // Puts an object of another class under the key of the data dictionary.
    void storeOther(const wchar_t* key) {
        // Needs KEST_DATA to exist already, so callers run storeCopy first. A failed ASSERT in
        // here leaves this helper but not the calling test.
        AcDbObjectPointer<AcDbDictionary> data(dataId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbXrecord> other;
        ASSERT_EQ(other.create(), Acad::eOk);
        AcDbObjectId id;
        ASSERT_EQ(data->setAt(key, other.object(), id), Acad::eOk);
    }

    // The drawing's copy, made as a device's registration makes it.
    static void storeCopy() {
        // No database is passed in: the catalog finds the drawing by itself, which lets this
        // helper be static.
        CDwgCatalog catalog;
        ASSERT_TRUE(catalog.Load());
        ASSERT_TRUE(catalog.AddDevice(L"k", {{L"a", L"1"}}));
    }

    // Plants a text of the test's own choosing. The catalog first makes the dictionary and the
    // node, then the node's XML is overwritten directly.
    void storeText(const wchar_t* text) {
        storeCopy();
        AcDbObjectPointer<AcDbDictionary> data(dataId(), AcDb::kForRead);
        AcDbObjectId id;
        ASSERT_EQ(data->getAt(L"DEVICES", id), Acad::eOk);
        AcDbObjectPointer<CDeviceDwgNode> node(id, AcDb::kForWrite);
        CMarkup document;
        document.SetDoc(text);
        node->SetXml(document);
    }

    AcApDocument* document = nullptr;
};

TEST_F(DrawingCatalog, LoadOnADrawingWithoutACopyAddsNothingUntilADeviceIsAdded) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    EXPECT_TRUE(catalog.GetDevices().empty());
    // Loading succeeds on an empty drawing and writes nothing, so the dictionary appears with the
    // first added device.
    EXPECT_TRUE(dataId().isNull());
    ASSERT_TRUE(catalog.AddDevice(L"k", {}));
    EXPECT_EQ(storedText(),
              L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<data>\r\n"
              L"<device dev_id=\"k\"/>\r\n</data>\r\n");
}

TEST_F(DrawingCatalog, AddedDevicesReadBackInKeyOrderWithTheirTexts) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    const ParamMap bend{{L"Ду", L"100"}, {L"Марка", L"<A&B>"}, {L"", L""}};
    ASSERT_TRUE(catalog.AddDevice(L"Отвод;100", bend));
    ASSERT_TRUE(catalog.AddDevice(L"", {{L"x", L"1"}}));
    // Setting a key again replaces its whole map rather than merging: the "Марка" entry and the
    // one with the empty name are gone when the copy is read back.
    ASSERT_TRUE(catalog.AddDevice(L"Отвод;100", {{L"Ду", L"100"}}));
    CDwgCatalog back;
    ASSERT_TRUE(back.Load());
    const CDwgCatalog::DeviceMap expected{{L"", {{L"x", L"1"}}}, {L"Отвод;100", {{L"Ду", L"100"}}}};
    EXPECT_EQ(back.GetDevices(), expected);
}

TEST_F(DrawingCatalog, ATextXmlCannotHoldLeavesTheStoredCopyAsItWas) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    // Quotes, a tab, a CR LF pair and markup characters have to survive the trip through XML
    // unchanged.
    ASSERT_TRUE(catalog.AddDevice(L"k", {{L"a", L"\"1\"\t<2>\r\n&"}}));
    const CString stored = storedText();
    // XML 1.0 has no way to hold the character 1, so the write fails. The device still stays in
    // memory, which leaves two devices there and one in the drawing.
    EXPECT_FALSE(catalog.AddDevice(L"bad", {{L"a", CString(L"x\x01y")}}));
    EXPECT_EQ(catalog.GetDevices().size(), 2u);
    EXPECT_EQ(storedText(), stored);
    CDwgCatalog back;
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetDevices(), (CDwgCatalog::DeviceMap{{L"k", {{L"a", L"\"1\"\t<2>\r\n&"}}}}));
}

TEST_F(DrawingCatalog, ARefusedDeviceSetAgainWithWritableTextsIsWritten) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    ASSERT_TRUE(catalog.AddDevice(L"k", {{L"a", L"1"}}));
    EXPECT_FALSE(catalog.AddDevice(L"bad", {{CString(L"x\x02"), L"2"}}));
    // This device is writable itself, but the copy is written as a whole and "bad" is still among
    // the devices in memory.
    EXPECT_FALSE(catalog.AddDevice(L"m", {{L"b", L"3"}}));
    // Replacing the unwritable map lets the write through, and "m", refused a moment ago, is
    // stored along with it.
    ASSERT_TRUE(catalog.AddDevice(L"bad", {{L"x", L"2"}}));
    CDwgCatalog back;
    ASSERT_TRUE(back.Load());
    const CDwgCatalog::DeviceMap expected{
        {L"bad", {{L"x", L"2"}}}, {L"k", {{L"a", L"1"}}}, {L"m", {{L"b", L"3"}}}};
    EXPECT_EQ(back.GetDevices(), expected);
}

TEST_F(DrawingCatalog, AddingToALoadedCopyWritesWhatOneSessionWrote) {
    const ParamMap first{{L"Марка", L"<A&B> \"1\""}, {L"пусто", L""}};
    const ParamMap second{{L"Ду", L"100"}};
    {
        CDwgCatalog catalog;
        ASSERT_TRUE(catalog.Load());
        ASSERT_TRUE(catalog.AddDevice(L"a&<", first));
        ASSERT_TRUE(catalog.AddDevice(L"b", {}));
        ASSERT_TRUE(catalog.AddDevice(L"c", second));
    }
    const CString whole = storedText();
    CDwgCatalog later;
    ASSERT_TRUE(later.Load());
    // Sets "c" to what it already holds, so equal texts show that "a&<" and "b" went from the
    // drawing to memory and back without a change.
    ASSERT_TRUE(later.AddDevice(L"c", second));
    EXPECT_EQ(storedText(), whole);
}

TEST_F(DrawingCatalog, GetDeviceWorksOnMemoryAndHandsTheMapOn) {
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    ASSERT_TRUE(catalog.AddDevice(L"k", {{L"a", L"1"}}));
    TakingDevice device;
    // A null device and an unknown key are both turned down before SetInfoMap is called.
    EXPECT_FALSE(catalog.GetDevice(L"k", nullptr));
    EXPECT_FALSE(catalog.GetDevice(L"absent", &device));
    EXPECT_EQ(device.calls, 0);
    ASSERT_TRUE(catalog.GetDevice(L"k", &device));
    EXPECT_EQ(device.taken, (ParamMap{{L"a", L"1"}}));
    device.accepts = false;
    // The key is found and the map handed over, yet the result is the device's own refusal.
    EXPECT_FALSE(catalog.GetDevice(L"k", &device));
}

TEST_F(DrawingCatalog, LaterDuplicatesReplaceEarlierOnes) {
    // The second "d" replaces the first, so "a" and "b" vanish. Within it the later "c" wins with
    // 4, and a prop without a name is kept under the empty name. A device without dev_id gets the
    // empty key, and the unknown elements are passed over.
    storeText(
        L"<data><device dev_id=\"d\"><prop prop_name=\"a\">1</prop><prop prop_name=\"b\">2</prop>"
        L"</device><other/><device dev_id=\"d\"><prop prop_name=\"c\">3</prop><prop "
        L"prop_name=\"c\">4</prop><x/><prop>5</prop></device><device/></data>");
    CDwgCatalog catalog;
    ASSERT_TRUE(catalog.Load());
    const CDwgCatalog::DeviceMap expected{{L"", {}}, {L"d", {{L"", L"5"}, {L"c", L"4"}}}};
    EXPECT_EQ(catalog.GetDevices(), expected);
}

TEST_F(DrawingCatalog, ATextWithoutDataFailsAndChangesNothing) {
    // Well-formed XML, but its root is not data.
    storeText(L"<catalog/>");
    CDwgCatalog catalog;
    EXPECT_FALSE(catalog.Load());
    EXPECT_TRUE(catalog.GetDevices().empty());
    EXPECT_EQ(storedText(), L"<catalog/>");
}

TEST_F(DrawingCatalog, AnEntryOfAnotherClassIsNeverReplaced) {
    storeCopy();
    CDwgCatalog catalog;
    {
        // The inner block closes the dictionary before storeOther opens it for writing again.
        AcDbObjectPointer<AcDbDictionary> data(dataId(), AcDb::kForWrite);
        ASSERT_EQ(data->remove(L"DEVICES"), Acad::eOk);
    }
    storeOther(L"DEVICES");
    EXPECT_FALSE(catalog.Load());
    EXPECT_FALSE(catalog.AddDevice(L"k", {{L"a", L"1"}}));
    EXPECT_FALSE(catalog.DeleteCache());
    EXPECT_EQ(storedText(), L"(other)");
}

TEST_F(DrawingCatalog, DeleteCacheRemovesTheCopyAndKeepsTheSharedDictionary) {
    CDwgCatalog catalog;
    // Deleting reports false when there is no copy, both before the first one is stored and after
    // it has been removed.
    EXPECT_FALSE(catalog.DeleteCache());
    storeCopy();
    // A neighbour in the same dictionary, which has to outlive the removal of DEVICES.
    storeOther(L"DEZUDI_TEMPLATES");
    ASSERT_TRUE(catalog.DeleteCache());
    EXPECT_EQ(storedText(), L"(none)");
    EXPECT_FALSE(catalog.DeleteCache());
    AcDbObjectPointer<AcDbDictionary> data(dataId(), AcDb::kForRead);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    EXPECT_TRUE(data->has(L"DEZUDI_TEMPLATES"));
}

TEST_F(DrawingCatalog, WithoutAWorkingDrawingNothingIsRead) {
    acDocManager->closeAll();
    // closeAll has ended the document's life, so the pointer is cleared rather than left dangling.
    document = nullptr;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CDwgCatalog catalog;
    EXPECT_FALSE(catalog.Load());
    EXPECT_FALSE(catalog.AddDevice(L"k", {}));
    // The device is kept in memory although there was no drawing to write it to.
    EXPECT_EQ(catalog.GetDevices().size(), 1u);
}

}  // namespace
