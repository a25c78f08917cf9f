/*
 * Checks the texts a pipe record gives for itself: its key, its marking, its label type and its
 * old key. The fixture binds the calculation instructions and a configuration sink, then fills one
 * pipe with a GOST, an outer diameter and a wall. The tests reconfigure the sink or refill the
 * pipe and compare what the record returns, so the result depends on the bound services as much as
 * on the parameters.
 */
#include <gtest/gtest.h>

#include "bom/tests/tracing/devices/DeviceFixtures.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "bom/tracing/devices/PipeInfo.h"

namespace {

using namespace tracing;
using device_testing::BoundInstructions;
using device_testing::ConfigSink;

// Configuration records are looked up by kind and GOST, so the pipe and the sink must use this
// same text.
const CString kGost = L"ГОСТ 10704";

// The members are built before the constructor body runs, so both services are already bound when
// the pipe takes its parameters, and the pipe is destroyed before they are unbound.
class DeviceKeys : public testing::Test {
protected:
    DeviceKeys() {
        sink.Configure(PipeInfo::s_DevName, kGost, L"Труба;[ГОСТ];[Dн]x[S]",
                       L"Труба [D, мм]x[s, мм]", {{L"label", L"1"}});
        // EXPECT is used because an ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(pipe.SetInfoMap({{L"ГОСТ", kGost}, {L"Dн", L"57"}, {L"S", L"3,5"}}));
    }

    BoundInstructions instructions;
    ConfigSink sink;
    PipeInfo pipe;
};

TEST_F(DeviceKeys, TheSinkMakesTheKeyFromTheConfiguredPattern) {
    CString key;
    ASSERT_TRUE(pipe.GetKey(key));
    // The bracketed names are replaced by the parameters as they were given: 57 stays 57, without
    // a decimal.
    EXPECT_EQ(key, L"Труба;ГОСТ 10704;57x3,5");
    // A kind or GOST the configuration lacks gets no key, and the text stays.
    ValveInfo valve;
    // The GOST is configured, but under the pipe's kind only, so the lookup fails on the kind.
    ASSERT_TRUE(valve.SetInfoMap({{L"ГОСТ", kGost}}));
    key = L"был";
    EXPECT_FALSE(valve.GetKey(key));
    EXPECT_TRUE(key.IsEmpty());
}

TEST_F(DeviceKeys, MarkingFillsTheConfiguredSymbolFromTheDisplayEntries) {
    CString marking = L"был";
    ASSERT_TRUE(pipe.GetMarkingString(marking));
    // The symbol names "D, мм" and "s, мм", which the fixture never gave: the record derives them
    // from Dн and S, and 57 becomes 57,0 here.
    EXPECT_EQ(marking, L"Труба 57,0x3,5");
    CString format;
    ASSERT_TRUE(pipe.GetFormatString(format));
    EXPECT_EQ(format, marking);
}

TEST_F(DeviceKeys, MarkingFailsWithoutARecordOrAField) {
    CString marking = L"был";
    // The same kind and GOST again replace the whole record, so the label set by the fixture is
    // gone too.
    sink.Configure(PipeInfo::s_DevName, kGost, L"k", L"Труба [нет такого]");
    EXPECT_FALSE(pipe.GetMarkingString(marking));
    EXPECT_EQ(marking, L"был");
    PipeInfo other;
    ASSERT_TRUE(other.SetInfoMap({{L"ГОСТ", L"ГОСТ 8732"}}));
    EXPECT_FALSE(other.GetMarkingString(marking));
    // From here the sink returns a null configuration holder, which the record must take as having
    // no configuration.
    sink.withConfig = false;
    EXPECT_FALSE(pipe.GetMarkingString(marking));
    EXPECT_EQ(pipe.GetInfoNoteType(), PipeInfo::kNoLabel);
}

TEST_F(DeviceKeys, LabelTypeIsZeroOrOneAndElseNone) {
    // Text that is not a number counts as 0, while numbers other than 0 and 1 give no label.
    const std::pair<const wchar_t*, PipeInfo::LabelType> cases[] = {
        {L"0", PipeInfo::kLabel0},   {L"1", PipeInfo::kLabel1},     {L"2", PipeInfo::kNoLabel},
        {L"-1", PipeInfo::kNoLabel}, {L"текст", PipeInfo::kLabel0},
    };
    for (const auto& [label, expected] : cases) {
        sink.Configure(PipeInfo::s_DevName, kGost, L"k", L"s", {{L"label", label}});
        EXPECT_EQ(pipe.GetInfoNoteType(), expected) << device_testing::Utf8(label);
    }
    sink.Configure(PipeInfo::s_DevName, kGost, L"k", L"s");
    EXPECT_EQ(pipe.GetInfoNoteType(), PipeInfo::kNoLabel);
}

TEST_F(DeviceKeys, OldKeyJoinsKindGostAndSizes) {
    ASSERT_TRUE(
        pipe.SetInfoMap({{L"ГОСТ", kGost}, {L"Dн", L"57"}, {L"S", L"3,5"}, {L"L", L"6000"}}));
    CString key;
    ASSERT_TRUE(pipe.GetOldKey(key));
    // The configured pattern plays no part here. The diameter and wall are written with a point
    // and eight decimals, the length with a comma and one.
    EXPECT_EQ(key, L"Труба;ГОСТ 10704;[57.00000000x3.50000000]-6000,0");
}

// A section registers its pipe under the key its own parameters give; the pipe record the
// fitting choice makes of the same parameters must find it there by the same key.
TEST_F(DeviceKeys, APipeKeyedByItsDisplayEntriesKeepsTheKeyItsOwnTextGives) {
    sink.Configure(PipeInfo::s_DevName, kGost, L"Труба;[D, мм]x[s, мм]", L"Т");
    struct Case {
        const wchar_t* diameter;  // the "D, мм" given; none when null
        const wchar_t* key;
        bool asRegistered;  // the key the given parameters make themselves
    };
    const Case cases[] = {
        {L"108", L"Труба;108x4", true},
        {L"108,0", L"Труба;108,0x4", true},
        {L"108.00", L"Труба;108.00x4", true},
        // A number other than the size read, or no number, gives way to the size read.
        {L"100", L"Труба;108,0x4", false},
        {L"108 мм", L"Труба;108,0x4", false},
        {nullptr, L"Труба;108,0x4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(device_testing::Utf8(c.diameter != nullptr ? c.diameter : L"(none)"));
        ParamMap given{{L"ГОСТ", kGost}, {L"Dн", L"108"}, {L"S", L"4"}, {L"s, мм", L"4"}};
        if (c.diameter != nullptr) given[L"D, мм"] = c.diameter;
        ASSERT_TRUE(pipe.SetInfoMap(given));
        CString key;
        ASSERT_TRUE(pipe.GetKey(key));
        EXPECT_EQ(key, c.key);
        // A plain record under the pipe's name stands for the registering side. With 100 given,
        // its key has 100 where the pipe's has 108,0, so the two differ.
        CAbstructDevice registered;
        registered.SetName(PipeInfo::s_DevName);
        ASSERT_TRUE(registered.SetInfoMap(given));
        EXPECT_EQ(sink.GetDeviceKey(PipeInfo::s_DevName, kGost, &registered) == key,
                  c.asRegistered);
    }
}

}  // namespace
