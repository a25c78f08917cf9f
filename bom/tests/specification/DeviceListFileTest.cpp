/*
 * Checks how the device list file shares a row's devices with the drawing: the file keeps those
 * added by hand, the drawing supplies the placed ones, and loading both into one holder restores
 * the full count. The tests place valves in the fixture's drawing, load them into a holder, save
 * it and compare the bytes with stored files, or read the list into a second holder and add the
 * drawing to it. Others feed in lists made by a script or altered as text, to fix what the reader
 * drops, replaces or refuses. The list is loaded before the drawing wherever both are joined.
 */
#include <gtest/gtest.h>

#include "bom/specification/LoadSaveSpecDevicesFromXML.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/tests/specification/SpecFixtures.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using spec::CLoadSaveSpecDevicesFromXML;
using spec::CRecord;
using spec::CSpecDevicesHolder;
using spec_testing::Drawn;
using spec_testing::InNet;

// The key of a net in the holder: the net's number in brackets, then its description.
const CString kNet = L"(С1)Подающая";
const std::string kGolden = std::string(KEST_TEST_DATA) + "/specification/";

class DeviceListFileTest : public spec_testing::SpecDrawing {
protected:
    CString Path(const char* name) const {
        return CString(platform::Utf8ToWide((folder.Path() / name).string()).c_str());
    }
    // Two placed valves in one row, brought to five by hand.
    void PlaceTwoValvesCountingFive() {
        // Both valves agree in name, GOST, diameter and net, which is what brings them into a
        // single row.
        for (int index = 0; index < 2; ++index)
            placeDevice(Drawn(L"Задвижка", L"ГОСТ 1", InNet(L"С1", {{L"Ду", L"100"}})));
        ASSERT_TRUE(holder.Load(db.get()));
        CRecord* row = holder.FindRecByName(kNet, L"Задвижка Ду100");
        ASSERT_NE(row, nullptr);
        // Two devices are drawn, so a count of 5 leaves 5 - 2 = 3 that have no object in the
        // drawing. The tests below rely on that 3.
        row->SetCount(L"5");
        row->SetComment(L"к монтажу");
        row->SetWork(true);
        row->SetSupplier(CRecord::SupplierContractor);
    }

    spec_testing::RowConfigSink sink;
    kest::testing::TempFolder folder;
    CSpecDevicesHolder holder;
    CLoadSaveSpecDevicesFromXML file;
};

TEST_F(DeviceListFileTest, AnEmptyHolderWritesOnlyTheRoot) {
    ASSERT_TRUE(file.Save(Path("empty.xml"), holder));
    // The comparison is of whole files, so a change of declaration, spacing or line ends fails it
    // too.
    EXPECT_EQ(kest::testing::ReadBytes(folder.Path() / "empty.xml"),
              kest::testing::ReadBytes(kGolden + "empty-list.xml"));
}

TEST_F(DeviceListFileTest, ARowKeepsItsFirstDeviceAndTheCountAddedByHand) {
    PlaceTwoValvesCountingFive();
    ASSERT_TRUE(file.Save(Path("list.xml"), holder));
    EXPECT_EQ(kest::testing::ReadBytes(folder.Path() / "list.xml"),
              kest::testing::ReadBytes(kGolden + "valves-list.xml"));
}

TEST_F(DeviceListFileTest, TheListGivesTheHandAddedDevicesAndTheDrawingThePlacedOnes) {
    PlaceTwoValvesCountingFive();
    ASSERT_TRUE(file.Save(Path("list.xml"), holder));
    CSpecDevicesHolder reread;
    ASSERT_TRUE(file.Load(Path("list.xml"), reread));
    ASSERT_EQ(reread.GetNetDevices(kNet).size(), 1u);
    const CRecord& listed = reread.GetNetDevices(kNet)[0];
    EXPECT_EQ(listed.GetName(), CString(L"Задвижка Ду100"));
    // Only the hand-added part is read back: 5 counted less 2 placed.
    EXPECT_EQ(listed.GetCount(), CString(L"3"));
    EXPECT_EQ(listed.GetComment(), CString(L"к монтажу"));
    EXPECT_TRUE(listed.GetWork());
    EXPECT_EQ(listed.GetSupplier(), CRecord::SupplierContractor);
    // Devices from the list have no drawing object, hence the null ids, but they still carry the
    // parameters of the device saved with the row.
    for (const auto& device : listed.GetDevices()) {
        EXPECT_TRUE(device.GetDraftDeviceId().isNull());
        EXPECT_EQ(device.GetDeviceParam(L"Ду"), CString(L"100"));
    }
    // Loading the drawing adds to the rows already read instead of replacing them: 3 from the list
    // and 2 placed make 5 in the same row.
    ASSERT_TRUE(reread.Load(db.get()));
    ASSERT_EQ(reread.GetNetDevices(kNet).size(), 1u);
    EXPECT_EQ(reread.GetNetDevices(kNet)[0].GetCount(), CString(L"5"));
    std::vector<spec::CSpecDevice> placed;
    // Only devices with an object in the drawing are gathered here, so the three added by hand
    // stay out.
    reread.GetRealDevices(placed);
    EXPECT_EQ(placed.size(), 2u);
}

TEST_F(DeviceListFileTest, ARowWithoutHandAddedDevicesComesBackEmptyAndIsCleared) {
    placeDevice(Drawn(L"Задвижка", L"ГОСТ 1", InNet(L"С1", {{L"Ду", L"100"}})));
    ASSERT_TRUE(holder.Load(db.get()));
    ASSERT_TRUE(file.Save(Path("list.xml"), holder));
    CSpecDevicesHolder reread;
    ASSERT_TRUE(file.Load(Path("list.xml"), reread));
    ASSERT_EQ(reread.GetNetDevices(kNet).size(), 1u);
    // One valve counted and one placed leave 1 - 1 = 0 to store, yet the row itself is written, so
    // that its own data can survive.
    EXPECT_TRUE(reread.GetNetDevices(kNet)[0].GetDevices().empty());
    // Clear removes rows without devices but keeps the net's entry, now with an empty list; the
    // count of 1 below pins that.
    reread.Clear();
    ASSERT_EQ(reread.GetDevices().count(kNet), 1u);
    EXPECT_TRUE(reread.GetNetDevices(kNet).empty());
}

TEST_F(DeviceListFileTest, ARowLackingARequiredElementIsDroppedAlone) {
    const std::string written = (folder.Path() / "python.xml").string();
    // The list is written by Python's XML library, so the reader is tried on a layout other than
    // its own. Of five records, "20" lacks its key, "30" its device and "40" the device's count.
    // The element name "deivce" is the spelling the reader expects and must stay so here.
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys\n"
         "from xml.etree import ElementTree as T\n"
         "root = T.Element('records')\n"
         "def row(name, skip):\n"
         "    r = T.SubElement(root, 'record', name=name)\n"
         "    if skip != 'key': T.SubElement(r, 'key', val='(С1)Подающая')\n"
         "    T.SubElement(r, 'pos', val='4')\n"
         "    if skip == 'deivce': return\n"
         "    d = T.SubElement(r, 'deivce', name='Задвижка')\n"
         "    if skip != 'count': T.SubElement(d, 'count', val='2,00')\n"
         "    i = T.SubElement(d, 'dinfo')\n"
         "    for k, v in (('Ду', name), ('Ветвь', 'В1'), ('Сеть', 'С1'),\n"
         "                 ('Описание сети', 'Подающая')):\n"
         "        T.SubElement(i, 'param', name=k, val=v)\n"
         "    T.SubElement(d, 'gost', val='ГОСТ 1')\n"
         "    T.SubElement(d, 'key', val='Задвижка')\n"
         "for name, skip in (('10', ''), ('20', 'key'), ('30', 'deivce'), ('40', 'count'),\n"
         "                   ('50', '')):\n"
         "    row(name, skip)\n"
         "T.ElementTree(root).write(sys.argv[1], encoding='utf-8', xml_declaration=True)\n",
         written});
    ASSERT_TRUE(made.ran && made.exitCode == 0) << made.errors;
    ASSERT_TRUE(file.Load(CString(platform::Utf8ToWide(written).c_str()), holder));
    const auto& rows = holder.GetNetDevices(kNet);
    // 5 records less 3 incomplete ones; "50" comes after all of the dropped ones, so a bad record
    // does not end the reading.
    ASSERT_EQ(rows.size(), 2u);
    for (const CRecord& row : rows) {
        // The count "2,00", with a decimal comma, becomes two devices and is shown as "2".
        EXPECT_EQ(row.GetDevices().size(), 2u);
        EXPECT_EQ(row.GetCount(), CString(L"2"));
        // The file gives position 4 for each record, but the reader does not take it over.
        EXPECT_EQ(row.GetPos(), CString());
    }
    EXPECT_EQ(rows[0].GetName(), CString(L"10"));
    EXPECT_EQ(rows[1].GetName(), CString(L"50"));
}

TEST_F(DeviceListFileTest, ASupplierOfAnUnknownCodeIsTheCustomer) {
    std::string list = kest::testing::ReadBytes(kGolden + "valves-list.xml");
    const std::string contractor = "<supplier val=\"1\"/>";
    // Were the text absent, find would give npos and the replace below would throw, so a changed
    // stored file is reported here first.
    ASSERT_NE(list.find(contractor), std::string::npos);
    // The codes 7 and -1 fall back to the customer, while "1x" is read by its leading digit as 1,
    // the contractor.
    for (const char* code : {"7", "-1", "1x"}) {
        std::string changed = list;
        changed.replace(changed.find(contractor), contractor.size(),
                        std::string("<supplier val=\"") + code + "\"/>");
        kest::testing::WriteBytes(folder.Path() / "list.xml", changed);
        CSpecDevicesHolder read;
        ASSERT_TRUE(file.Load(Path("list.xml"), read)) << code;
        ASSERT_EQ(read.GetNetDevices(kNet).size(), 1u) << code;
        const CRecord::Supplier expected =
            std::string(code) == "1x" ? CRecord::SupplierContractor : CRecord::SupplierCustomer;
        EXPECT_EQ(read.GetNetDevices(kNet)[0].GetSupplier(), expected) << code;
    }
}

TEST_F(DeviceListFileTest, AMissingFileOrRootIsRefused) {
    EXPECT_FALSE(file.Load(Path("missing.xml"), holder));
    // Well-formed XML with a record inside, but under a root other than "records": the load fails
    // and adds nothing to the holder.
    kest::testing::WriteBytes(folder.Path() / "other.xml",
                              "<devices><record name=\"a\"/></devices>");
    EXPECT_FALSE(file.Load(Path("other.xml"), holder));
    EXPECT_TRUE(holder.GetDevices().empty());
}

TEST_F(DeviceListFileTest, AFailedWriteKeepsTheListBefore) {
    PlaceTwoValvesCountingFive();
    ASSERT_TRUE(file.Save(Path("list.xml"), holder));
    const std::string before = kest::testing::ReadBytes(folder.Path() / "list.xml");
    // The row now differs from the saved one, so a write that reached the old file would change
    // its bytes.
    holder.GetDevices4M()[kNet][0].SetComment(L"другое");
    // On Linux /dev/full is a device and not a folder, so no file can be created beneath it.
    EXPECT_FALSE(file.Save(CString(L"/dev/full/list.xml"), holder));
    EXPECT_FALSE(file.Save(Path("missing-folder/list.xml"), holder));
    EXPECT_EQ(kest::testing::ReadBytes(folder.Path() / "list.xml"), before);
}

}  // namespace

namespace {

// The drawing another program wrote (make_devices_dxf.py) with the list written above.
TEST_F(DeviceListFileTest, TheListJoinsTheDevicesOfADrawingReadFromAFile) {
    AcDbDatabase drawing(false);
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    ASSERT_EQ(drawing.readDwgFile(platform::Utf8ToWide(kGolden + "devices.dxf").c_str()),
              Acad::eOk);
    ASSERT_TRUE(
        file.Load(CString(platform::Utf8ToWide(kGolden + "valves-list.xml").c_str()), holder));
    ASSERT_TRUE(holder.Load(&drawing));
    // The fixture's drawing becomes the working one again, because the local one is destroyed when
    // the test ends.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ASSERT_EQ(holder.GetDevices().size(), 2u);
    const auto& first = holder.GetNetDevices(kNet);
    ASSERT_EQ(first.size(), 1u);
    // The list brings 3 valves and the drawing 2 for this net; the drawing's third valve lies in
    // the other net, which the list does not mention.
    EXPECT_EQ(first[0].GetCount(), CString(L"5"));
    EXPECT_EQ(first[0].GetComment(), CString(L"к монтажу"));
    EXPECT_EQ(first[0].CalcNullDevices(), 3.0);
    const auto& second = holder.GetNetDevices(L"(С2)Подающая");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].GetCount(), CString(L"1"));
    std::vector<spec::CSpecDevice> placed;
    holder.GetRealDevices(placed);
    EXPECT_EQ(placed.size(), 3u);
}

}  // namespace
