/*
 * Exercises the helpers that create network objects and move field values through a COM component,
 * here a double that logs the calls it receives. The fixture registers the class, creates the
 * network and object 7, and takes baselines of live references and strings. Tests pass their work
 * through Call, which compares both counts with the baselines, or through Raises, which wraps Call
 * and also checks the HRESULT of the thrown _com_error. The last test has no fixture, because it
 * needs the class to be unregistered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "converters/zulu/NetworkFields.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ZuluNetRegistration.h"

namespace {

using platform::com::LiveStringCount;
using ZuluComNetOcx::CLSID_ZCNNetwork;
using namespace zuluRunner;

class NetworkFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_network.CreateInstance(CLSID_ZCNNetwork), S_OK);
        // The baselines are taken after the network exists, so its own reference is part of the
        // count, and before object 7 is created, so anything that call leaves behind shows up in
        // the first Call.
        m_references = m_registry.References();
        m_strings = LiveStringCount();
        ASSERT_TRUE(CreateNetObject(m_network, 7, 3, 1));
        m_registry.ResetLog();
    }
    // Runs a call and checks that it leaves no string and no reference behind.
    void Call(const std::function<void()>& call) {
        call();
        EXPECT_EQ(m_registry.References(), m_references);
        EXPECT_EQ(LiveStringCount(), m_strings);
    }
    // The call must raise `hr`; what it raised is kept for a look.
    _com_error Raises(HRESULT hr, const std::function<void()>& call) {
        _com_error raised(S_OK);
        // The exception is caught inside the lambda, because one that escaped would skip the two
        // count checks in Call.
        Call([&] {
            try {
                call();
                ADD_FAILURE() << "nothing raised";
            } catch (const _com_error& error) {
                raised = error;
            }
        });
        EXPECT_EQ(raised.Error(), hr);
        return raised;
    }

    // Declared before m_network, so the class is registered before the pointer exists and the
    // registration outlives it, members being destroyed in reverse order.
    kest::testing::ZuluNetRegistration m_registry{CLSID_ZCNNetwork};
    ZuluNetwork m_network;
    long m_references = 0;
    long m_strings = 0;
};

TEST_F(NetworkFieldsTest, ObjectsAreCreatedWithTheirEnds) {
    Call([&] { EXPECT_TRUE(CreateNetObject(m_network, 8, 2, 0)); });
    Call([&] { EXPECT_TRUE(CreateNetObject(m_network, 10, 6, 1, 7, 8, 12.5)); });
    // Type 99 is refused with a false result, not an exception, and the call still reaches the
    // component, as its log line shows. Where the last three arguments are left out, -1, -1 and 0
    // are sent.
    Call([&] { EXPECT_FALSE(CreateNetObject(m_network, 11, 99, 0)); });
    EXPECT_EQ(m_registry.Log(),
              L"CreateNetObject 8 2 0 -1 -1 0.000000\nCreateNetObject 10 6 1 7 8 12.500000\n"
              L"CreateNetObject 11 99 0 -1 -1 0.000000\n");
}

TEST_F(NetworkFieldsTest, FieldsTravelWithTheirVariantTypes) {
    Call([&] { SetNetReal(m_network, 7, L"H_geo", 12.5); });
    Call([&] { SetNetInteger(m_network, 7, L"Regime", 3); });
    Call([&] { SetNetEndId(m_network, 7, L"Begin", 44); });
    Call([&] { SetNetText(m_network, 7, L"Name", L"Узел & <1>"); });
    // The number after the field name is the variant type of the value: 5 is VT_R8, 22 VT_INT, 3
    // VT_I4 and 8 VT_BSTR. An integer and an end id thus travel as different types.
    EXPECT_EQ(m_registry.Log(),
              L"SetFieldValue 7 8:H_geo 5\nSetFieldValue 7 8:Regime 22\nSetFieldValue 7 8:Begin 3\n"
              L"SetFieldValue 7 8:Name 8:Узел & <1>\n");
    Call([&] { EXPECT_DOUBLE_EQ(GetNetReal(m_network, 7, L"H_geo"), 12.5); });
    Call([&] { EXPECT_EQ(GetNetInteger(m_network, 7, L"Regime"), 3); });
    Call([&] { EXPECT_EQ(GetNetLong(m_network, 7, L"Begin"), 44); });
    Call([&] { EXPECT_EQ(GetNetText(m_network, 7, L"Name"), CString(L"Узел & <1>")); });
    Call([&] { EXPECT_EQ(GetNetText(m_network, 7, L"H_geo"), CString(L"12.5")); });
    Call([&] { EXPECT_EQ(GetNetInteger(m_network, 7, L"H_geo"), 12); });
    Call([&] { EXPECT_DOUBLE_EQ(GetNetReal(m_network, 7, L"Regime"), 3.0); });
}

// The double answers a field never set with the id plus an eighth of the name's characters.
TEST_F(NetworkFieldsTest, UnsetFieldsGiveTheDoublesFormula) {
    // Q is character 81, so the answer is 7 + 10.125 = 17.125, which GetNetLong rounds to 17.
    Call([&] { EXPECT_DOUBLE_EQ(GetNetReal(m_network, 7, L"Q"), 7 + 81 / 8.0); });
    Call([&] { EXPECT_EQ(GetNetLong(m_network, 7, L"Q"), 17); });
}

TEST_F(NetworkFieldsTest, RealsReadAsIntegersRoundAsPythonRounds) {
    std::vector<double> values;
    // Gives 49 multiples of 1/8 from -6 to 6, exact in binary and short enough to print without
    // loss at the stream's default precision. Every fourth k is a tie: k = 2 gives 0.5, which
    // rounds to 0, and k = 6 gives 1.5, which rounds to 2.
    for (int k = -24; k <= 24; ++k) values.push_back(k / 4.0 + 0.125 * (k % 2));
    std::ostringstream script;
    script << "for v in [";
    for (double v : values) script << v << ",";
    script << "]: print(round(v))";
    const auto python = kest::testing::RunProgram({"/usr/bin/python3", "-c", script.str()});
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    std::istringstream expected(python.output);
    for (double v : values) {
        SCOPED_TRACE(v);
        int oracle = 0;
        ASSERT_TRUE(expected >> oracle);
        Call([&] {
            SetNetReal(m_network, 7, L"x", v);
            EXPECT_EQ(GetNetInteger(m_network, 7, L"x"), oracle);
            EXPECT_EQ(GetNetLong(m_network, 7, L"x"), oracle);
        });
    }
}

TEST_F(NetworkFieldsTest, ComponentFailureCarriesItsDescriptionAndInterface) {
    const _com_error error =
        Raises(E_INVALIDARG, [&] { SetNetReal(m_network, 99, L"H_geo", 1.0); });
    EXPECT_EQ(error.Description(), CString(L"no object 99"));
    EXPECT_TRUE(error.GUID() == __uuidof(ZuluComNetOcx::IZCNNetwork));
    Raises(E_INVALIDARG, [&] { GetNetText(m_network, 99, L"Name"); });
}

TEST_F(NetworkFieldsTest, TextThatIsNoNumberCannotBeReadAsOne) {
    Call([&] { SetNetText(m_network, 7, L"Name", L"abc"); });
    Raises(DISP_E_TYPEMISMATCH, [&] { GetNetReal(m_network, 7, L"Name"); });
    Raises(DISP_E_TYPEMISMATCH, [&] { GetNetInteger(m_network, 7, L"Name"); });
}

TEST_F(NetworkFieldsTest, NullNetworkRaisesEPointer) {
    const ZuluNetwork none;
    Raises(E_POINTER, [&] { CreateNetObject(none, 1, 1, 0); });
    Raises(E_POINTER, [&] { SetNetReal(none, 7, L"H_geo", 1.0); });
    Raises(E_POINTER, [&] { GetNetText(none, 7, L"Name"); });
}

TEST(NetworkFieldsUnregistered, NoComponentMeansNoNetwork) {
    const kest::testing::ZuluNetRegistration registry(CLSID_ZCNNetwork, false);
    ZuluNetwork network;
    // CreateInstance reports the missing class by its return value, while the helper throws when
    // it is then given the empty pointer.
    EXPECT_EQ(network.CreateInstance(CLSID_ZCNNetwork), REGDB_E_CLASSNOTREG);
    EXPECT_THROW(CreateNetObject(network, 1, 1, 0), _com_error);
}

}  // namespace
