/*
 * Drives CMarkup's cursor through tables of steps and compares, after each one, the result and the
 * place reached. A case is a document with its steps; Apply carries out a step and Where puts the
 * cursor's place into a short string. The steps of a case share one CMarkup, so each starts where
 * the one before it ended, and a failed step must leave the cursor where it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

enum class Op { Find, Into, Out, ResetPos, ResetMainPos, SavePos, RestorePos };

// The place is checked after failed steps too, so at then repeats the place of the step before.
struct Step {
    Op op;
    const wchar_t* arg;  // element name for Find (null: any), position name for Save/Restore
    bool ok;
    // Empty when no element is current, as before the first child right after IntoElem.
    const wchar_t* at;  // where the cursor is afterwards: tag, and #id when the element has one
};

struct CursorCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const wchar_t* doc;
    std::vector<Step> steps;
};

// GoogleTest finds this by the argument's type and prints the name in place of the bytes of the
// struct.
void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }

// The two a elements tell a search that goes on from one that starts again, the b inside the
// second a tells siblings from descendants, and c occurs only one level down.
const wchar_t* const kRoute =
    L"<root>\r\n<a id=\"1\"/>\r\n<b>text</b>\r\n<a id=\"2\"><c/><b/></a>\r\n</root>\r\n";

bool Apply(CMarkup& xml, const Step& step) {
    switch (step.op) {
        case Op::Find:
            return xml.FindElem(step.arg);
        case Op::Into:
            return xml.IntoElem();
        case Op::Out:
            return xml.OutOfElem();
        case Op::ResetPos:
            xml.ResetPos();
            // The resets return nothing; true lets them share the ok column with the other steps.
            return true;
        case Op::ResetMainPos:
            xml.ResetMainPos();
            return true;
        case Op::SavePos:
            return xml.SavePos(step.arg);
        case Op::RestorePos:
            return xml.RestorePos(step.arg);
    }
    return false;
}

CString Where(const CMarkup& xml) {
    CString where = xml.GetTagName();
    // Gives "a#2" for the second a and plain "b" for an element without an id.
    if (!xml.GetAttrib(L"id").IsEmpty()) where += L"#" + xml.GetAttrib(L"id");
    return where;
}

// A case begins before the first top-level element, so those on kRoute find root and go into it
// before they reach its children. In SearchRunsForwardOnly the b before a#2 is no longer found and
// the b inside it does not count, so the cursor stays on a#2. In IntoElemStartsBeforeTheFirstChild
// the first a has no children: entering it works, finding fails, and going out makes a#1 current
// again, so the next search reaches a#2.
const CursorCase kCases[] = {
    {"FindElemSkipsOtherNames",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"a", true, L"a#1"},
      {Op::Find, L"a", true, L"a#2"}}},
    {"FailedFindElemDoesNotMove",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"},
      {Op::Find, L"x", false, L"b"},
      {Op::Find, L"a", true, L"a#2"}}},
    {"SearchRunsForwardOnly",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"},
      {Op::Find, L"a", true, L"a#2"},
      {Op::Find, L"b", false, L"a#2"}}},
    {"FindElemWithoutNameTakesEachElement",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, nullptr, true, L"a#1"},
      {Op::Find, nullptr, true, L"b"},
      {Op::Find, L"", true, L"a#2"},
      {Op::Find, nullptr, false, L"a#2"}}},
    {"SiblingsOnlyNotDescendants",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"c", false, L""},
      {Op::Find, L"a", true, L"a#1"},
      {Op::Find, L"c", false, L"a#1"}}},
    {"IntoElemNeedsACurrentElement",
     kRoute,
     {{Op::Into, nullptr, false, L""},
      {Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Into, nullptr, false, L""}}},
    {"IntoElemStartsBeforeTheFirstChild",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"a", true, L"a#1"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, nullptr, false, L""},
      {Op::Out, nullptr, true, L"a#1"},
      {Op::Find, L"a", true, L"a#2"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"}}},
    {"OutOfElemMakesTheParentCurrent",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"},
      {Op::Into, nullptr, true, L""},
      {Op::Out, nullptr, true, L"b"},
      {Op::Out, nullptr, true, L"root"},
      {Op::Out, nullptr, false, L"root"}}},
    {"ResetMainPosRestartsTheLevel",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"},
      {Op::ResetMainPos, nullptr, true, L""},
      {Op::Find, L"a", true, L"a#1"}}},
    {"ResetPosReturnsToTheTop",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"},
      {Op::ResetPos, nullptr, true, L""},
      {Op::Out, nullptr, false, L""},
      {Op::Find, L"root", true, L"root"}}},
    {"TopLevelOfAFragment",
     L"<a id=\"1\"/>\r\n<b/>\r\n<a id=\"2\"/>\r\n",
     {{Op::Find, L"a", true, L"a#1"},
      {Op::Find, L"a", true, L"a#2"},
      {Op::Find, nullptr, false, L"a#2"},
      {Op::ResetPos, nullptr, true, L""},
      {Op::Find, L"b", true, L"b"}}},
    {"RestorePosReturnsToASavedPlace",
     kRoute,
     {{Op::Find, L"root", true, L"root"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"a", true, L"a#1"},
      {Op::SavePos, L"first", true, L"a#1"},
      {Op::Find, L"a", true, L"a#2"},
      {Op::Into, nullptr, true, L""},
      {Op::Find, L"c", true, L"c"},
      {Op::SavePos, nullptr, true, L"c"},
      {Op::RestorePos, L"first", true, L"a#1"},
      {Op::Find, L"b", true, L"b"},
      {Op::RestorePos, nullptr, true, L"c"},
      {Op::Out, nullptr, true, L"a#2"},
      {Op::RestorePos, L"nowhere", false, L"a#2"}}},
    {"NothingToFindInAnEmptyDocument",
     L"",
     {{Op::Find, nullptr, false, L""},
      {Op::Into, nullptr, false, L""},
      {Op::Out, nullptr, false, L""}}},
};

class CursorRules : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorRules, StepsMoveAsExpected) {
    const CursorCase& c = GetParam();
    CMarkup xml;
    // Stops the test here, since no step means anything on a document that was not taken.
    ASSERT_TRUE(xml.SetDoc(c.doc)) << xmltest::Narrow(xml.GetError());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        // EXPECT lets the remaining steps run; the index tells which row failed. A wrong move can
        // make later rows fail too, so read the first failure first.
        EXPECT_EQ(Apply(xml, step), step.ok) << "step " << i;
        EXPECT_EQ(Where(xml), step.at) << "step " << i;
        // Only failures are checked for an error text; what GetError holds after a success is left
        // open here.
        if (!step.ok) {
            EXPECT_FALSE(xml.GetError().IsEmpty()) << "step " << i;
        }
    }
    // Compared once at the end, which covers all the steps, failed ones included.
    EXPECT_EQ(xml.GetDoc(), c.doc) << "moving the cursor must not change the text";
}

INSTANTIATE_TEST_SUITE_P(Markup, CursorRules, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CursorCase>& info) {
                             // Shows a case under its own name instead of its index in the table.
                             return info.param.name;
                         });

// The document has a tag, an attribute and data to give, but the constructor leaves the cursor
// before r, so each reader must answer with an empty string.
TEST(CursorRules, ReadersGiveNothingWithoutACurrentElement) {
    CMarkup xml(L"<r a=\"1\">x</r>");
    EXPECT_EQ(xml.GetTagName(), L"");
    EXPECT_EQ(xml.GetAttrib(L"a"), L"");
    EXPECT_EQ(xml.GetData(), L"");
    EXPECT_EQ(xml.GetElemContent(), L"");
    EXPECT_EQ(xml.GetSubDoc(), L"");
    EXPECT_EQ(xml.GetAttribName(0), L"");
}

}  // namespace
