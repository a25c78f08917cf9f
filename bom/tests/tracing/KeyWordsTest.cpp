/*
 * Compares the text constants of TracingKeyWords and DevicesKeyWords with a golden list,
 * keywords.txt, whose lines hold a name, a tab and a UTF-8 text. The constants are entered by hand
 * in a table from "class::member" to the address of the constant, and the list is read into a
 * second map under the same names. The two maps are then walked one after the other: from list to
 * table for missing names and differing texts, from table to list for names the list lacks. A new,
 * renamed or changed constant therefore has to be brought up to date in the class, the table and
 * the list together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bom/tracing/KeyWords.h"
#include "platform/base/strings/Utf8.h"

namespace {

using tracing::DevicesKeyWords;
using tracing::TracingKeyWords;

// Every constant by its name as "class::member".
std::map<std::string, const CString*> Constants() {
    // The names are typed as strings and must match the list letter for letter. The class belongs
    // to the name because both classes have an s_Gost and an s_Type, which would otherwise fall on
    // one key. Pointers are kept, so the texts are read from the constants themselves when they
    // are compared.
    return {
        {"TracingKeyWords::s_Tracing", &TracingKeyWords::s_Tracing},
        {"TracingKeyWords::s_System", &TracingKeyWords::s_System},
        {"TracingKeyWords::s_Pipe", &TracingKeyWords::s_Pipe},
        {"TracingKeyWords::s_Add", &TracingKeyWords::s_Add},
        {"TracingKeyWords::s_Gost", &TracingKeyWords::s_Gost},
        {"TracingKeyWords::s_Device", &TracingKeyWords::s_Device},
        {"TracingKeyWords::s_Devices", &TracingKeyWords::s_Devices},
        {"TracingKeyWords::s_Import", &TracingKeyWords::s_Import},
        {"TracingKeyWords::s_Name", &TracingKeyWords::s_Name},
        {"TracingKeyWords::s_Tee", &TracingKeyWords::s_Tee},
        {"TracingKeyWords::s_Field", &TracingKeyWords::s_Field},
        {"TracingKeyWords::s_Op", &TracingKeyWords::s_Op},
        {"TracingKeyWords::s_Type", &TracingKeyWords::s_Type},
        {"TracingKeyWords::s_Catalog", &TracingKeyWords::s_Catalog},
        {"TracingKeyWords::s_Branch", &TracingKeyWords::s_Branch},
        {"TracingKeyWords::s_Line", &TracingKeyWords::s_Line},
        {"TracingKeyWords::s_Val", &TracingKeyWords::s_Val},
        {"TracingKeyWords::s_Param", &TracingKeyWords::s_Param},
        {"TracingKeyWords::s_Instruction", &TracingKeyWords::s_Instruction},
        {"TracingKeyWords::s_Generul", &TracingKeyWords::s_Generul},
        {"TracingKeyWords::s_Trans", &TracingKeyWords::s_Trans},
        {"TracingKeyWords::s_Or", &TracingKeyWords::s_Or},
        {"TracingKeyWords::s_Ignore", &TracingKeyWords::s_Ignore},
        {"TracingKeyWords::s_True", &TracingKeyWords::s_True},
        {"TracingKeyWords::s_False", &TracingKeyWords::s_False},
        {"TracingKeyWords::s_NonStandard", &TracingKeyWords::s_NonStandard},
        {"TracingKeyWords::s_Assembly", &TracingKeyWords::s_Assembly},
        {"DevicesKeyWords::s_Gost", &DevicesKeyWords::s_Gost},
        {"DevicesKeyWords::s_D", &DevicesKeyWords::s_D},
        {"DevicesKeyWords::s_Di", &DevicesKeyWords::s_Di},
        {"DevicesKeyWords::s_Thikness", &DevicesKeyWords::s_Thikness},
        {"DevicesKeyWords::s_Thikness1", &DevicesKeyWords::s_Thikness1},
        {"DevicesKeyWords::s_L", &DevicesKeyWords::s_L},
        {"DevicesKeyWords::s_LR", &DevicesKeyWords::s_LR},
        {"DevicesKeyWords::s_DN", &DevicesKeyWords::s_DN},
        {"DevicesKeyWords::s_M", &DevicesKeyWords::s_M},
        {"DevicesKeyWords::s_Mi", &DevicesKeyWords::s_Mi},
        {"DevicesKeyWords::s_LessD", &DevicesKeyWords::s_LessD},
        {"DevicesKeyWords::s_RTurn", &DevicesKeyWords::s_RTurn},
        {"DevicesKeyWords::s_Angule", &DevicesKeyWords::s_Angule},
        {"DevicesKeyWords::s_BaseSide", &DevicesKeyWords::s_BaseSide},
        {"DevicesKeyWords::s_ConnectSide", &DevicesKeyWords::s_ConnectSide},
        {"DevicesKeyWords::s_DBase", &DevicesKeyWords::s_DBase},
        {"DevicesKeyWords::s_DConnect", &DevicesKeyWords::s_DConnect},
        {"DevicesKeyWords::s_LRect", &DevicesKeyWords::s_LRect},
        {"DevicesKeyWords::s_WRect", &DevicesKeyWords::s_WRect},
        {"DevicesKeyWords::s_IsolationThikness", &DevicesKeyWords::s_IsolationThikness},
        {"DevicesKeyWords::s_Marking", &DevicesKeyWords::s_Marking},
        {"DevicesKeyWords::s_Type", &DevicesKeyWords::s_Type},
        {"DevicesKeyWords::s_CompressionKoef", &DevicesKeyWords::s_CompressionKoef},
        {"DevicesKeyWords::s_Shoulder", &DevicesKeyWords::s_Shoulder},
        {"DevicesKeyWords::s_Start", &DevicesKeyWords::s_Start},
        {"DevicesKeyWords::s_End", &DevicesKeyWords::s_End},
        {"DevicesKeyWords::s_Porpouse", &DevicesKeyWords::s_Porpouse},
        {"DevicesKeyWords::s_Drenaz", &DevicesKeyWords::s_Drenaz},
        {"DevicesKeyWords::s_Case", &DevicesKeyWords::s_Case},
        {"DevicesKeyWords::s_Mortar", &DevicesKeyWords::s_Mortar},
        {"DevicesKeyWords::s_Centers", &DevicesKeyWords::s_Centers},
        {"DevicesKeyWords::s_AxisDisplacement", &DevicesKeyWords::s_AxisDisplacement},
        {"DevicesKeyWords::s_LName", &DevicesKeyWords::s_LName},
        {"DevicesKeyWords::s_DN1", &DevicesKeyWords::s_DN1},
        {"DevicesKeyWords::s_Height", &DevicesKeyWords::s_Height},
        {"DevicesKeyWords::s_HeightS", &DevicesKeyWords::s_HeightS},
        {"DevicesKeyWords::s_HeightBalast", &DevicesKeyWords::s_HeightBalast},
        {"DevicesKeyWords::s_Force", &DevicesKeyWords::s_Force},
    };
}

TEST(KeyWords, EveryConstantHasTheTextOfTheListAndTheListHasNoOther) {
    // Binary mode hands the bytes over unchanged, so a carriage return before a line end would
    // count as part of the text.
    std::ifstream golden(KEST_TEST_DATA "/keywords.txt", std::ios::binary);
    ASSERT_TRUE(golden.good());
    std::map<std::string, std::string> listed;
    std::string line;
    while (std::getline(golden, line)) {
        // Only the first tab separates; a later one belongs to the text. For "A::b", a tab and
        // "x", the tab is at 4, the name is the first four characters and the text starts at 5. An
        // empty line has no tab and ends the test.
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        // A name listed twice keeps the text of its later line. With nothing after the tab the
        // text is empty, which is valid.
        listed[line.substr(0, tab)] = line.substr(tab + 1);
    }
    // Held in one local map, since the iterator found below may only be compared with the end of
    // the same map.
    const auto constants = Constants();
    for (const auto& [name, text] : listed) {
        const auto found = constants.find(name);
        // This has to be an ASSERT: the next line dereferences the iterator. The first name
        // without a constant thus ends the test before the second loop.
        ASSERT_NE(found, constants.end()) << name << " is listed but not defined";
        // A differing text does not stop the loop, so one run reports them all. The wide text is
        // turned into UTF-8 to match the bytes of the file.
        EXPECT_EQ(platform::WideToUtf8(found->second->str()), text) << name;
    }
    // Names are enough in this direction, as the texts of the listed ones were compared above.
    for (const auto& [name, constant] : constants) {
        EXPECT_TRUE(listed.contains(name)) << name << " is defined but not listed";
    }
}

}  // namespace
