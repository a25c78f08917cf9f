/*
 * Drives the water objects against a registered network component that logs its calls, and checks
 * what they send, in which order and as which variant type. The fixture holds the network, and its
 * helpers run nearly each step through a check that references and strings are balanced again. A
 * test creates an object in the network first, since Data2Net and Net2Data address it by id, then
 * empties the log and looks at the calls that follow. Numbers appear in the log by type only, so
 * their values are checked by reading them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "converters/zulu/NetworkFields.h"
#include "converters/zulu/hydro/ZuluCustomer.h"
#include "converters/zulu/hydro/ZuluPipeSegment.h"
#include "converters/zulu/hydro/ZuluPumpPlant.h"
#include "converters/zulu/hydro/ZuluSupportSeg.h"
#include "converters/zulu/hydro/ZuluWaterSource.h"
#include "converters/zulu/tests/hydro/WaterKindCases.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace {

using namespace zuluRunner;
using namespace zuluRunner::hydro;
using kest::testing::water::DistinctRecord;
using kest::testing::water::KindCase;
using kest::testing::water::WaterKinds;
using platform::com::LiveStringCount;
using ZuluComNetOcx::CLSID_ZCNNetwork;

// The log ends each call with a newline, and getline yields no empty line after the last one, so
// the number of lines equals the number of calls and an empty log gives none.
std::vector<std::wstring> Lines(const std::wstring& log) {
    std::vector<std::wstring> lines;
    std::wistringstream in(log);
    for (std::wstring line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Starts from an empty record, so the result holds just the keys that the object itself writes.
CStringRecord Written(const CZuluObject& object) {
    CStringRecord record;
    object.Data2Info(record);
    return record;
}

// The registry is declared before the network and so outlives it: members are destroyed in reverse
// order, and the network is released while its class is still registered.
class WaterNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_network.CreateInstance(CLSID_ZCNNetwork), S_OK);
        // The baselines are taken after the network exists, so the reference that m_network holds
        // is part of them and does not count as left behind.
        m_references = m_registry.References();
        m_strings = LiveStringCount();
    }
    // Runs a call and checks that it leaves no string and no reference behind.
    void Call(const std::function<void()>& call) {
        // An exception that leaves the call would skip both checks, so calls that are expected to
        // raise go through Raises.
        call();
        EXPECT_EQ(m_registry.References(), m_references);
        EXPECT_EQ(LiveStringCount(), m_strings);
    }
    void Raises(HRESULT hr, const std::function<void()>& call) {
        // The exception is caught inside the checked call, so the error object and all that
        // unwinding releases are gone before the counts are compared. An exception of another type
        // passes through and fails the test.
        Call([&] {
            try {
                call();
                ADD_FAILURE() << "nothing raised";
            } catch (const _com_error& error) {
                EXPECT_EQ(error.Error(), hr);
            }
        });
    }
    // An object of the kind, created in the network with distinct values of `seed`.
    std::unique_ptr<CZuluObject> Created(const KindCase& kind, long id, int seed) {
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one; the object is handed back even after a failure.
        auto object = kind.make(id);
        EXPECT_TRUE(object->Info2Data(DistinctRecord(kind, seed)));
        Call([&] { EXPECT_TRUE(object->CreateObject(m_network)); });
        return object;
    }

    kest::testing::ZuluNetRegistration m_registry{CLSID_ZCNNetwork};
    ZuluNetwork m_network;
    long m_references = 0;
    long m_strings = 0;
};

// In a log line the 8 before the field name is VT_BSTR, the type of the name argument, and the
// number after the name is the type of the value. A pipe segment, kind 8, gets id 108, so a line
// of it reads "SetFieldValue 108 8:Begin_uch 3", where 3 is VT_I4.
TEST_F(WaterNetworkTest, FieldsAreWrittenAndReadInTableOrderWithTheirTypes) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        const long id = 100 + kind.objType;
        const std::wstring at = std::to_wstring(id) + L" 8:";
        const auto object = Created(kind, id, 1);
        // Drops the CreateNetObject line that Created left, which would otherwise be counted as a
        // field.
        m_registry.ResetLog();
        Call([&] { object->Data2Net(m_network); });
        const auto writes = Lines(m_registry.Log());
        // Must stop here on a mismatch, since the loop below uses the line number as an index into
        // kind.network.
        ASSERT_EQ(writes.size(), kind.network.size());
        for (std::size_t line = 0; line < writes.size(); ++line) {
            const auto& field = kind.network[line];
            const std::wstring start = L"SetFieldValue " + at + field.name + L" " +
                                       std::to_wstring(field.type) +
                                       (field.type == VT_BSTR ? L":" : L"");
            // A text value follows its type after a colon, so only the start of the line can be
            // compared; for the other types the equal length shows that nothing follows.
            EXPECT_EQ(writes[line].substr(0, start.size()), start) << line;
            if (field.type != VT_BSTR) {
                EXPECT_EQ(writes[line].size(), start.size()) << line;
            }
        }
        m_registry.ResetLog();
        // A second object with the same id is enough for reading, because the network finds the
        // fields by id and not by the object that created them.
        const auto reader = kind.make(id);
        Call([&] { reader->Net2Data(m_network); });
        std::wstring reads;
        for (const auto& field : kind.NetworkReads())
            reads += L"GetFieldValue " + at + field.name + L"\n";
        EXPECT_EQ(m_registry.Log(), reads);
    }
}

// What one object writes, another of the same id reads back field for field; the mode stays.
TEST_F(WaterNetworkTest, WhatIsWrittenIsReadBackIntoTheSameFields) {
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        const auto writer = Created(kind, 200 + kind.objType, 1);
        Call([&] { writer->Data2Net(m_network); });
        const auto reader = kind.make(200 + kind.objType);
        // The reader first holds the values of seed 2, so a field that Net2Data passed over would
        // keep a value different from the writer's and show in the comparison.
        ASSERT_TRUE(reader->Info2Data(DistinctRecord(kind, 2)));
        Call([&] { reader->Net2Data(m_network); });
        CStringRecord expected = Written(*writer);
        // The mode is no network field: it goes out with CreateObject alone, so the reader keeps
        // its own.
        expected[L"Mode"] = DistinctRecord(kind, 2)[L"Mode"];
        EXPECT_EQ(Written(*reader), expected);
        m_registry.ResetLog();
    }
}

TEST_F(WaterNetworkTest, ObjectsAreCreatedWithTheirModeAndEnds) {
    // Gathers the lines of all kinds, as the log is not emptied in the loop; one comparison then
    // also proves the order and that creation makes no other call.
    std::wstring expected;
    for (const KindCase& kind : WaterKinds()) {
        const auto object = kind.make(20 + kind.objType);
        Call([&] { EXPECT_TRUE(object->CreateObject(m_network)); });
        const std::wstring mode(Written(*object)[L"Mode"].GetString());
        // Only kind 8 has ends and a length, by default 1, 2 and 10; the others pass -1, -1 and 0.
        const std::wstring ends = kind.objType == 8 ? L" 1 2 10.000000" : L" -1 -1 0.000000";
        expected += L"CreateNetObject " + std::to_wstring(20 + kind.objType) + L" " +
                    std::to_wstring(kind.objType) + L" " + mode + ends + L"\n";
    }
    EXPECT_EQ(m_registry.Log(), expected);

    m_registry.ResetLog();
    CZuluPipeSegment segment(40);
    segment.SetBegin_uch(3);
    segment.SetEnd_uch(4);
    segment.SetL(25.5);
    segment.SetMode(2);
    Call([&] { EXPECT_TRUE(segment.CreateObject(m_network)); });
    Call([&] { segment.Data2Net(m_network); });
    const auto lines = Lines(m_registry.Log());
    // One creation and 17 fields.
    ASSERT_EQ(lines.size(), 18u);
    // The arguments are id 40, kind 8, mode 2, ends 3 and 4, and the length.
    EXPECT_EQ(lines[0], L"CreateNetObject 40 8 2 3 4 25.500000");
    EXPECT_EQ(lines[1], L"SetFieldValue 40 8:Begin_uch 3");
    EXPECT_EQ(lines[2], L"SetFieldValue 40 8:End_uch 3");
    EXPECT_EQ(GetNetLong(m_network, 40, L"Begin_uch"), 3);
    EXPECT_EQ(GetNetLong(m_network, 40, L"End_uch"), 4);
    EXPECT_EQ(GetNetReal(m_network, 40, L"L"), 25.5);
    // An id that the network already holds is reported by false, not by an exception.
    Call([&] { EXPECT_FALSE(segment.CreateObject(m_network)); });
}

// The network names differ from the record keys: CType travels as Type and Use_type as Use_Type.
// Type goes as 22, VT_INT, not as the VT_I4 of the pipe's ends.
TEST_F(WaterNetworkTest, TheConsumersDemandWayGoesAsAnIntegerAndItsCategoryAsText) {
    CZuluCustomer consumer(5);
    consumer.SetCType(CZuluCustomer::FixedHead);
    consumer.SetUse_type(L"Гостиница");
    Call([&] { EXPECT_TRUE(consumer.CreateObject(m_network)); });
    m_registry.ResetLog();
    Call([&] { consumer.Data2Net(m_network); });
    const auto lines = Lines(m_registry.Log());
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[5], L"SetFieldValue 5 8:Type 22");
    EXPECT_EQ(lines[6], L"SetFieldValue 5 8:Use_Type 8:Гостиница");
    // A half goes to the even neighbour, so 3.5 becomes 4; cutting the fraction off would give 3,
    // which is OutflowThroughOpening.
    SetNetReal(m_network, 5, L"Type", 3.5);
    Call([&] { consumer.Net2Data(m_network); });
    EXPECT_EQ(consumer.GetCType(), CZuluCustomer::ComputedResistance);
}

// The source's counts go as integers, the pump plant's as reals.
TEST_F(WaterNetworkTest, PumpCountsGoWithTheirKindsType) {
    CZuluWaterSource source(7);
    source.SetNpump(2);
    source.SetNist(4);
    CZuluPumpPlant plant(8);
    plant.SetNpump(2.0);
    plant.SetCType(3.0);
    Call([&] { EXPECT_TRUE(source.CreateObject(m_network)); });
    Call([&] { EXPECT_TRUE(plant.CreateObject(m_network)); });
    m_registry.ResetLog();
    Call([&] { source.Data2Net(m_network); });
    Call([&] { plant.Data2Net(m_network); });
    const auto lines = Lines(m_registry.Log());
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], L"SetFieldValue 7 8:Nist 22");
    EXPECT_EQ(lines[8], L"SetFieldValue 7 8:Npump 22");
    EXPECT_EQ(lines[15], L"SetFieldValue 8 8:Type 5");
    EXPECT_EQ(lines[27], L"SetFieldValue 8 8:Npump 5");
    EXPECT_EQ(GetNetInteger(m_network, 7, L"Npump"), 2);
    EXPECT_EQ(GetNetReal(m_network, 8, L"Npump"), 2.0);
    EXPECT_EQ(GetNetReal(m_network, 8, L"Type"), 3.0);
}

TEST_F(WaterNetworkTest, ReturnedValuesAreChangedToTheFieldsType) {
    CZuluPipeSegment segment(6);
    Call([&] { EXPECT_TRUE(segment.CreateObject(m_network)); });
    Call([&] { segment.Data2Net(m_network); });
    const struct {
        double given;
        LONG read;
    } halves[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}};
    for (const auto& row : halves) {
        SCOPED_TRACE(row.given);
        SetNetReal(m_network, 6, L"Begin_uch", row.given);
        SetNetEndId(m_network, 6, L"L", 12);
        Call([&] { segment.Net2Data(m_network); });
        EXPECT_EQ(segment.GetBegin_uch(), row.read);
        EXPECT_EQ(segment.GetL(), 12.0);
    }
}

// Net2Data is not all or nothing. End_uch comes before L and is already 77 when the text "abc"
// raises; L keeps its default 10 and D, which comes later, keeps 0.5 although the network holds 9.
TEST_F(WaterNetworkTest, AValueThatIsNoNumberStopsTheReadingWithEarlierFieldsNew) {
    CZuluPipeSegment segment(6);
    segment.SetEnd_uch(14);
    segment.SetD(0.5);
    Call([&] { EXPECT_TRUE(segment.CreateObject(m_network)); });
    Call([&] { segment.Data2Net(m_network); });
    SetNetEndId(m_network, 6, L"End_uch", 77);
    SetNetText(m_network, 6, L"L", L"abc");
    SetNetReal(m_network, 6, L"D", 9.0);
    Raises(DISP_E_TYPEMISMATCH, [&] { segment.Net2Data(m_network); });
    EXPECT_EQ(segment.GetEnd_uch(), 77);
    EXPECT_EQ(segment.GetL(), 10.0);
    EXPECT_EQ(segment.GetD(), 0.5);
}

TEST_F(WaterNetworkTest, ANullNetworkRaisesEPointerBeforeAnyCall) {
    const ZuluNetwork none;
    m_registry.ResetLog();
    for (const KindCase& kind : WaterKinds()) {
        SCOPED_TRACE(kind.name);
        const auto object = kind.make(3);
        Raises(E_POINTER, [&] { object->CreateObject(none); });
        // Kinds without network fields never touch the network in these two calls, so a null one
        // does no harm there, while CreateObject raises for them as well.
        if (kind.network.empty()) {
            Call([&] { object->Data2Net(none); });
            Call([&] { object->Net2Data(none); });
            continue;
        }
        Raises(E_POINTER, [&] { object->Data2Net(none); });
        Raises(E_POINTER, [&] { object->Net2Data(none); });
    }
    EXPECT_EQ(m_registry.Log(), L"");
}

// Nothing is created in this test. An object without network fields still passes quietly, since it
// makes no call; each kind with fields raises E_INVALIDARG for the unknown id 99.
TEST_F(WaterNetworkTest, AnObjectTheNetworkLacksRaisesItsError) {
    CZuluSupportSeg auxiliary(3);
    Call([&] { auxiliary.Data2Net(m_network); });
    Call([&] { auxiliary.Net2Data(m_network); });
    EXPECT_EQ(m_registry.Log(), L"");
    for (const KindCase& kind : WaterKinds()) {
        if (kind.network.empty()) continue;
        SCOPED_TRACE(kind.name);
        const auto object = kind.make(99);
        Raises(E_INVALIDARG, [&] { object->Data2Net(m_network); });
        Raises(E_INVALIDARG, [&] { object->Net2Data(m_network); });
    }
}

}  // namespace
