/*
 * Fills a CSpecDevicesHolder and checks its rows, the searches over them and the writing back of
 * changed devices. Load reads the drawing and files configured devices that have a branch under a
 * net key, joining those with the same row name in one CRecord. This filing depends on the
 * registered configuration sink. Other tests add rows directly with AddGroup and draw nothing.
 * Devices given to SetObjectsToModifikate go back into the drawing through
 * CLoadSaveDWGSpecDevices.
 */
#include <gtest/gtest.h>

#include "bom/specification/LoadSaveDWGSpecDevices.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/tests/specification/SpecFixtures.h"
#include "platform/db/entities/Line.h"

namespace {

using spec::CRecord;
using spec::CSpecDevice;
using spec::CSpecDevicesHolder;
using spec_testing::Drawn;
using spec_testing::InNet;

// A key is the net name in brackets followed by its description; the rows give the two parts back
// separately as "С1" and "Подающая".
const CString kNet1 = L"(С1)Подающая";
const CString kNet2 = L"(С2)Подающая";

// The row holds no devices, so Clear treats it as empty.
CRecord Named(const CString& name, int index = -1) {
    CRecord record;
    record.SetName(name);
    record.SetIndex(index);
    return record;
}

class SpecDevicesHolderTest : public spec_testing::SpecDrawing {
protected:
    // The diameter becomes part of the row name, so valves of different diameters land in
    // different rows of a net.
    AcDbObjectId valve(const CString& net, const wchar_t* diameter = L"100") {
        return placeDevice(Drawn(L"Задвижка", L"ГОСТ 1", InNet(net, {{L"Ду", diameter}})));
    }

    spec_testing::RowConfigSink sink;
    CSpecDevicesHolder holder;
};

TEST_F(SpecDevicesHolderTest, DevicesOfOneNetAndNameShareARow) {
    valve(L"С1");
    valve(L"С1");
    valve(L"С1", L"50");
    valve(L"С2");
    ASSERT_TRUE(holder.Load(db.get()));
    ASSERT_EQ(holder.GetDevices().size(), 2u);
    const auto& first = holder.GetNetDevices(kNet1);
    // Three of the four valves are in this net: two of Ду100 share the first row and the one of
    // Ду50 has the second. The valve in С2 has the same name as the first row but is counted in
    // its own net.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].GetName(), CString(L"Задвижка Ду100"));
    EXPECT_EQ(first[0].GetDevices().size(), 2u);
    EXPECT_EQ(first[0].GetCount(), CString(L"2"));
    EXPECT_EQ(first[0].GetUnit(), CString(L"шт."));
    EXPECT_EQ(first[0].GetSotckUnit(), CString(L"шт."));
    EXPECT_EQ(first[0].GetPlant(), CString(L"Завод"));
    EXPECT_EQ(first[0].GetNet(), CString(L"С1"));
    EXPECT_EQ(first[0].GetNetDescription(), CString(L"Подающая"));
    EXPECT_EQ(first[0].GetSystem(), CString(L"Т1"));
    EXPECT_EQ(first[1].GetName(), CString(L"Задвижка Ду50"));
    const auto& second = holder.GetNetDevices(kNet2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].GetDevices().size(), 1u);
    // An unknown net gives the shared empty vector, which is why the addresses are compared.
    EXPECT_EQ(&holder.GetNetDevices(L"(С3)"), &CSpecDevicesHolder::m_emptyRecVec);
}

TEST_F(SpecDevicesHolderTest, OnlyConfiguredDevicesWithBranchBecomeRows) {
    ParamMap noBranch = InNet(L"С1", {{L"Ду", L"100"}});
    // InNet puts the branch in by itself, so it has to be taken out again.
    noBranch.erase(CSpecDevice::s_Branch);
    placeDevice(Drawn(L"Задвижка", L"ГОСТ 1", noBranch));
    // This one has a branch but no configuration for its name.
    placeDevice(Drawn(L"Кран", L"ГОСТ 1", InNet(L"С1")));
    place(AcGePoint3d(5, 5, 0));
    append(new AcDbLine(AcGePoint3d(), AcGePoint3d(1, 0, 0)));
    ASSERT_TRUE(holder.Load(db.get()));
    EXPECT_TRUE(holder.GetDevices().empty());
}

TEST_F(SpecDevicesHolderTest, WithoutSinkOrConfigurationNothingIsFiled) {
    valve(L"С1");
    sink.withConfig = false;
    // Load tells whether the drawing was read, not whether rows were made, so it is true in both
    // cases here.
    ASSERT_TRUE(holder.Load(db.get()));
    EXPECT_TRUE(holder.GetDevices().empty());
    UnInitSpecDll();
    ASSERT_TRUE(holder.Load(db.get()));
    EXPECT_TRUE(holder.GetDevices().empty());
    // Undoes the UnInitSpecDll above; the registration is made by free functions and does not
    // belong to this holder.
    InitSpecDLL(&sink);
}

TEST_F(SpecDevicesHolderTest, ANullDrawingCannotBeRead) {
    EXPECT_FALSE(holder.Load(nullptr));
    EXPECT_FALSE(spec::CLoadSaveDWGSpecDevices(nullptr, holder).Save());
}

TEST_F(SpecDevicesHolderTest, RealDevicesAreThePlacedOnes) {
    valve(L"С1");
    valve(L"С2");
    ASSERT_TRUE(holder.Load(db.get()));
    // The row has one placed valve. Raising its count by hand adds no real devices, so two are
    // still found.
    holder.GetDevices4M()[kNet1][0].SetCount(L"4");
    // The three default devices must disappear, as the result replaces the content of the vector.
    std::vector<CSpecDevice> real(3);
    holder.GetRealDevices(real);
    ASSERT_EQ(real.size(), 2u);
    for (const CSpecDevice& device : real) EXPECT_FALSE(device.GetDraftDeviceId().isNull());
}

TEST_F(SpecDevicesHolderTest, ClearRemovesEmptyRowsAndNetsFoundWithoutRows) {
    holder.AddGroup(L"(A)", Named(L"пустая"));
    // Indexing alone creates the net, without rows.
    holder.GetDevices4M()[L"(B)"];
    CRecord full = Named(L"полная");
    full.AppendSpecDevice(spec_testing::ByHand(L"Задвижка", L"ГОСТ 1", InNet(L"C")));
    holder.AddGroup(L"(C)", full);
    holder.AddGroup(L"(C)", Named(L"пустая"));
    holder.Clear();
    // "(A)" is emptied, "(B)" found empty and erased; the walk starts over and finds "(A)"
    // without rows in its turn.
    ASSERT_EQ(holder.GetDevices().size(), 1u);
    ASSERT_EQ(holder.GetNetDevices(L"(C)").size(), 1u);
    EXPECT_EQ(holder.GetNetDevices(L"(C)")[0].GetName(), CString(L"полная"));

    // With a single net there is no erasure that would restart the walk, so the row is removed but
    // the net stays.
    CSpecDevicesHolder last;
    last.AddGroup(L"(Z)", Named(L"пустая"));
    last.Clear();
    ASSERT_EQ(last.GetDevices().size(), 1u);
    EXPECT_TRUE(last.GetNetDevices(L"(Z)").empty());
}

TEST_F(SpecDevicesHolderTest, FindingByIndexStartsAtTheNetOfTheKey) {
    holder.AddGroup(L"(A)", Named(L"а", 1));
    holder.AddGroup(L"(B)", Named(L"б", 2));
    holder.AddGroup(L"(C)", Named(L"в", 3));
    // The net and the name match the row before, so no second row is made, and the row is still
    // found by index 3.
    holder.AddGroup(L"(C)", Named(L"в", 9));
    CString key = L"(нет)";
    // An unknown key starts the search at the first net, and the key is then set to the net where
    // the row was found.
    CRecord* found = holder.FindRecByIndex(1, key);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName(), CString(L"а"));
    EXPECT_EQ(key, CString(L"(A)"));
    key = L"(B)";
    // Index 1 is in "(A)", before the starting net, so it is not found and the key keeps its
    // value.
    EXPECT_EQ(holder.FindRecByIndex(1, key), nullptr);
    EXPECT_EQ(key, CString(L"(B)"));
    ASSERT_NE(holder.FindRecByIndex(3, key), nullptr);
    EXPECT_EQ(key, CString(L"(C)"));
    key = L"(C)";
    EXPECT_EQ(holder.FindRecByIndex(2, key), nullptr);
    EXPECT_EQ(holder.FindRecByName(L"(C)", L"б"), nullptr);
    // The search by name goes on into later nets too. It returns the stored row itself, so a
    // change made through the pointer changes the holder.
    EXPECT_EQ(holder.FindRecByName(L"(B)", L"в"), &holder.GetDevices4M()[L"(C)"][0]);
    EXPECT_EQ(holder.GetNetDevices(L"(C)").size(), 1u);
}

TEST_F(SpecDevicesHolderTest, RowsAreDeletedByNameAndTheNetStays) {
    holder.AddGroup(L"(A)", Named(L"а"));
    EXPECT_FALSE(holder.DeleteDevice(L"(B)", L"а"));
    EXPECT_FALSE(holder.DeleteDevice(L"(A)", L"б"));
    EXPECT_TRUE(holder.DeleteDevice(L"(A)", L"а"));
    EXPECT_EQ(holder.GetDevices().count(L"(A)"), 1u);
    EXPECT_TRUE(holder.GetNetDevices(L"(A)").empty());
}

TEST_F(SpecDevicesHolderTest, ChangedDevicesAreWrittenBackAndAFailureIsTold) {
    const AcDbObjectId first = valve(L"С1");
    ASSERT_TRUE(holder.Load(db.get()));
    // This is a copy of the devices in the row, so the new number reaches the drawing only through
    // the list handed over below.
    std::vector<CSpecDevice> changed = holder.GetNetDevices(kNet1)[0].GetDevices();
    changed[0].SetSpecNum(L"5");
    holder.SetObjectsToModifikate(changed);
    spec::CLoadSaveDWGSpecDevices drawing(db.get(), holder);
    EXPECT_TRUE(drawing.Save());
    CSpecDevice reread;
    ASSERT_TRUE(reread.LoadDevice(first));
    EXPECT_EQ(reread.GetSpecNum(), CString(L"5"));

    CSpecDevice unplaced = changed[0];
    unplaced.SetDraftDeviceIdNULL();
    changed[0].SetSpecNum(L"6");
    holder.GetObjectsToModifikate().clear();
    // The device without an entity stands first on purpose of order: its failure makes Save return
    // false, but the valve after it is still written with number 6.
    holder.SetObjectsToModifikate({unplaced, changed[0]});
    EXPECT_FALSE(drawing.Save());
    ASSERT_TRUE(reread.LoadDevice(first));
    EXPECT_EQ(reread.GetSpecNum(), CString(L"6"));
}

}  // namespace
