/*
 * Drives heat objects against a registered network component and compares its log of calls with
 * the kind's table. CreateObject makes the network object, Data2Net writes fields to it, and
 * Net2Data reads results back. Expected log lines are built from the table in its order, so both
 * the calls and their sequence are fixed. Calls made through the fixture's helpers are also
 * checked for leaked strings and references.
 */
#include <gtest/gtest.h>

#include <functional>

#include "converters/zulu/NetworkFields.h"
#include "converters/zulu/tests/termo/HeatKinds.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace {

using namespace termo_tests;
using platform::com::LiveStringCount;
using ZuluComNetOcx::CLSID_ZCNNetwork;

constexpr long kId = 7;

// The reference and string counts are taken once the network exists, so each later call is
// measured against that state. The object is filled from m_record, which therefore tells what its
// fields should hold.
class HeatNetworkTest : public ::testing::TestWithParam<HeatKind> {
protected:
    void SetUp() override {
        ASSERT_EQ(m_network.CreateInstance(CLSID_ZCNNetwork), S_OK);
        m_references = m_registry.References();
        m_strings = LiveStringCount();
        m_object = GetParam().make(kId);
        ASSERT_TRUE(m_object->Info2Data(m_record));
        // Clears what the setup itself logged, so a test compares just its own calls.
        m_registry.ResetLog();
    }
    const KindTable& Table() const { return GetParam().Table(); }
    // Runs a call and checks that it leaves no string and no reference behind.
    void Call(const std::function<void()>& call) {
        call();
        EXPECT_EQ(m_registry.References(), m_references);
        EXPECT_EQ(LiveStringCount(), m_strings);
    }
    void Raises(HRESULT hr, const std::function<void()>& call) {
        HRESULT raised = S_OK;
        // The exception is caught inside the measured call, so the leak checks run after a failure
        // too. If nothing is thrown, `raised` stays S_OK and the comparison with the expected code
        // fails.
        Call([&] {
            try {
                call();
            } catch (const _com_error& error) {
                raised = error.Error();
            }
        });
        EXPECT_EQ(raised, hr);
    }
    // Creates the object on the network and forgets the log line for it, since the tests that use
    // this look at field traffic.
    void Create() {
        Call([&] { ASSERT_TRUE(m_object->CreateObject(m_network)); });
        m_registry.ResetLog();
    }
    std::wstring Log() const { return m_registry.Log(); }

    // Declared before the network pointer, so the registration outlives it when members are
    // destroyed in reverse order.
    kest::testing::ZuluNetRegistration m_registry{CLSID_ZCNNetwork};
    zuluRunner::ZuluNetwork m_network;
    long m_references = 0;
    long m_strings = 0;
    CStringRecord m_record = DistinctRecord(GetParam().Table());
    std::unique_ptr<zuluRunner::CZuluObject> m_object;
};

TEST_P(HeatNetworkTest, CreationPassesIdTypeRegimeAndTheSegmentsEnds) {
    // A kind without link keys passes -1 for both ends and a zero length.
    std::wstring ends = L"-1 -1 0.000000";
    if (!Table().link.empty()) {
        // The keys are begin, end and length. The length is written in the record's form, "125,5",
        // and must arrive as the number 125.5.
        m_record[Table().link[0].c_str()] = L"3";
        m_record[Table().link[1].c_str()] = L"8";
        m_record[Table().link[2].c_str()] = L"125,5";
        ASSERT_TRUE(m_object->Info2Data(m_record));
        ends = L"3 8 125.500000";
    }
    Call([&] { EXPECT_TRUE(m_object->CreateObject(m_network)); });
    // The component refuses a second object of the same id.
    Call([&] { EXPECT_FALSE(m_object->CreateObject(m_network)); });
    const std::wstring line = L"CreateNetObject 7 " + std::to_wstring(Table().objectType) + L" " +
                              m_record.at(L"Regime").str() + L" " + ends + L"\n";
    // The refused call is logged as well, so the same line appears twice.
    EXPECT_EQ(Log(), line + line);
}

TEST_P(HeatNetworkTest, WritesGoInTheTablesOrderWithTheirTypesAndValues) {
    Create();
    Call([&] { m_object->Data2Net(m_network); });
    std::wstring expected;
    for (const WriteEntry& write : Table().writes) {
        std::wstring value = std::to_wstring(write.type);
        // The log gives a value's type, and its text just for strings. A string field reads "8:"
        // and the text, a number shows its type alone, so numbers are checked separately below.
        if (write.type == VT_BSTR) value += L":" + m_record.at(write.key.c_str()).str();
        expected += L"SetFieldValue 7 8:" + write.name + L" " + value + L"\n";
    }
    EXPECT_EQ(Log(), expected);
    for (const WriteEntry& write : Table().writes) {
        SCOPED_TRACE(platform::WideToUtf8(write.name));
        const CString& text = m_record.at(write.key.c_str());
        const CString name = write.name.c_str();
        // Each value is read back in the type it was written with and turned into the record's
        // text, which catches a right type with a wrong value.
        if (write.type == VT_R8)
            EXPECT_EQ(zuluRunner::double2string(zuluRunner::GetNetReal(m_network, kId, name), 8, 0,
                                                true, false),
                      text);
        else if (write.type == VT_BSTR)
            EXPECT_EQ(zuluRunner::GetNetText(m_network, kId, name), text);
        else
            EXPECT_EQ(zuluRunner::GetNetLong(m_network, kId, name), std::stol(text.str()));
    }
}

TEST_P(HeatNetworkTest, ReadsTakeTheResultsInTheTablesOrderAndNothingElse) {
    Create();
    for (std::size_t i = 0; i < Table().reads.size(); ++i)
        zuluRunner::SetNetReal(m_network, kId, Table().reads[i].name.c_str(), 500.5 + i);
    // A number of another type is converted.
    zuluRunner::SetNetEndId(m_network, kId, Table().reads[0].name.c_str(), -12);
    m_registry.ResetLog();
    Call([&] { m_object->Net2Data(m_network); });
    std::wstring expected;
    for (const NamedKey& read : Table().reads)
        expected += L"GetFieldValue 7 8:" + read.name + L"\n";
    EXPECT_EQ(Log(), expected);
    // Starting from the full record and replacing just the read keys proves that the other fields
    // stay as they were.
    CStringRecord record = m_record;
    for (std::size_t i = 0; i < Table().reads.size(); ++i)
        record[Table().reads[i].key.c_str()] =
            i == 0 ? CString(L"-12,0") : zuluRunner::double2string(500.5 + i, 8, 0, true, false);
    EXPECT_EQ(RecordOf(*m_object), record);
}

TEST_P(HeatNetworkTest, AReadThatIsNoNumberStopsWithTheEarlierResultsTaken) {
    Create();
    // The bad field sits in the middle, so there can be results on both sides of it. With five
    // reads it is index 2: results 0 and 1 are taken, and 2 to 4 keep their old values.
    const std::size_t bad = Table().reads.size() / 2;
    for (std::size_t i = 0; i < Table().reads.size(); ++i)
        zuluRunner::SetNetReal(m_network, kId, Table().reads[i].name.c_str(), 900.25 + i);
    zuluRunner::SetNetText(m_network, kId, Table().reads[bad].name.c_str(), L"abc");
    Raises(DISP_E_TYPEMISMATCH, [&] { m_object->Net2Data(m_network); });
    CStringRecord record = m_record;
    for (std::size_t i = 0; i < bad; ++i)
        record[Table().reads[i].key.c_str()] =
            zuluRunner::double2string(900.25 + i, 8, 0, true, false);
    EXPECT_EQ(RecordOf(*m_object), record);
}

TEST_P(HeatNetworkTest, FailuresOfTheComponentLeaveAsComErrors) {
    // Not created: the component knows no such object.
    Raises(E_INVALIDARG, [&] { m_object->Data2Net(m_network); });
    Raises(E_INVALIDARG, [&] { m_object->Net2Data(m_network); });
    m_registry.ResetLog();
    // An empty network pointer raises E_POINTER before any call is made, which is why the log must
    // stay empty.
    const zuluRunner::ZuluNetwork none;
    Raises(E_POINTER, [&] { m_object->CreateObject(none); });
    Raises(E_POINTER, [&] { m_object->Data2Net(none); });
    Raises(E_POINTER, [&] { m_object->Net2Data(none); });
    EXPECT_EQ(Log(), L"");
    // None of the failed calls may have changed a field of the object.
    EXPECT_EQ(RecordOf(*m_object), m_record);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeatNetworkTest, ::testing::ValuesIn(HeatKinds()), KindName);

}  // namespace
