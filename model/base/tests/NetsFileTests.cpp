/*
 * Checks the holder of net templates, its XML file and the nets made from a template.
 * GoldenTemplates gives the contents of nets.xml, which is compared with saved bytes and with
 * loaded templates. Reading here is strict: a net with a child absent or out of order fails the
 * whole load. The later tests cover lookup, editing and copying of the holder in memory, then the
 * conversion from CNetTemplate to CNet.
 */
#include <gtest/gtest.h>

#include "model/base/Net.h"
#include "model/base/NetTemplateHolder.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// The templates of the golden file nets.xml.
CNetTemplateHolder GoldenTemplates() {
    // Each call builds a new holder, so tests can change one and compare it with a fresh one. The
    // first description contains quotes, an ampersand and angle brackets to exercise escaping.
    CNetTemplateHolder holder;
    holder.Add(CNetTemplate(L"Т1", L"Подающий \"тр\" & <x>", L"Вода", 150, 1.6,
                            NetFlags{true, true, true, L"Т2"}));
    holder.Add(CNetTemplate(L"Т2", L"", L"Вода", 70, 1.6, NetFlags{false, false, false, L""}));
    return holder;
}

// A complete net with its children in the required order. It has no pair-name although pair is 1,
// and it still loads. Tests cut or replace parts by searching for the exact text, so changes here
// must keep those parts findable.
const char* const kNetBody =
    "<marking name=\"A\"/><agent name=\"w\"/><t val=\"1\"/><p val=\"2\"/>"
    "<description>d</description><flags><force val=\"1\"/><fromSource val=\"1\"/>"
    "<pair val=\"1\"/></flags>";

std::string Net(const std::string& body) { return "<net>" + body + "</net>"; }

TEST(NetsFile, IsWrittenInItsLayout) {
    TempFolder folder;
    CNetTemplateHolder holder = GoldenTemplates();
    ASSERT_TRUE(holder.Save(Wide(folder / "n.xml").c_str()));
    EXPECT_EQ(ReadBytes(folder / "n.xml"), ReadBytes(DataFile("nets.xml")));
    EXPECT_TRUE(XmllintAccepts(folder / "n.xml"));
}

TEST(NetsFile, ReadsBackAsItWasWritten) {
    CNetTemplateHolder holder;
    ASSERT_TRUE(holder.Load(Wide(DataFile("nets.xml")).c_str())) << holder.GetError();
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
}

TEST(NetsFile, ADefaultTemplateWritesAnEmptyPairName) {
    TempFolder folder;
    CNetTemplateHolder holder;
    holder.Add(CNetTemplate());
    ASSERT_TRUE(holder.Save(Wide(folder / "n.xml").c_str()));
    // A default template has the pair flag set and no name, and the name element is still written.
    // The searched text also fixes the line end as CR LF with no indentation before the next
    // element.
    EXPECT_NE(ReadBytes(folder / "n.xml").find("<pair val=\"1\"/>\r\n<pair-name val=\"\"/>"),
              std::string::npos);
}

TEST(NetsFile, PairNameIsReadOnlyForAPair) {
    TempFolder folder;
    const std::wstring path =
        WriteDocument(folder, "n.xml",
                      "<nets>" +
                          Net("<marking name=\"A\"/><agent name=\"w\"/><t val=\"1\"/><p val=\"2\"/>"
                              "<description/><flags><force val=\"0\"/><fromSource val=\"x\"/>"
                              "<pair val=\"0\"/><pair-name val=\"B\"/></flags>") +
                          "</nets>");
    CNetTemplateHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str())) << holder.GetError();
    ASSERT_EQ(holder.Get().size(), 1u);
    // The val of x counts as false, just as 0 does, and the name B is dropped because pair is 0.
    EXPECT_EQ(holder.Get()[0].GetFlags(), (NetFlags{false, false, false, L""}));
    ASSERT_TRUE(holder.Save(path.c_str()));
    // Saving follows the same rule as reading: without a pair no name element is written.
    EXPECT_EQ(ReadBytes(folder / "n.xml").find("pair-name"), std::string::npos);
}

TEST(NetsFile, ChildrenOutOfOrderFailTheLoad) {
    TempFolder folder;
    const std::wstring path =
        WriteDocument(folder, "n.xml",
                      "<nets>" +
                          Net("<agent name=\"w\"/><marking name=\"A\"/><t val=\"1\"/><p val=\"2\"/>"
                              "<description/><flags><force val=\"1\"/><fromSource val=\"1\"/>"
                              "<pair val=\"1\"/></flags>") +
                          "</nets>");
    CNetTemplateHolder holder;
    EXPECT_FALSE(holder.Load(path.c_str()));
    // The error names the element found out of place. Find returns -1 when the text does not
    // occur.
    EXPECT_NE(holder.GetError().Find(L"<agent>"), -1) << holder.GetError();
}

TEST(NetsFile, ANetWithoutAnElementLeavesTheHeldTemplates) {
    TempFolder folder;
    std::string second = kNetBody;
    // Cuts the whole element, which is 12 characters long. The damaged net stands between two good
    // ones, so a reader that kept what it had read before the error would be noticed.
    second.replace(second.find("<p val=\"2\"/>"), 12, "");
    const std::wstring path = WriteDocument(
        folder, "n.xml", "<nets>" + Net(kNetBody) + Net(second) + Net(kNetBody) + "</nets>");
    CNetTemplateHolder holder = GoldenTemplates();
    EXPECT_FALSE(holder.Load(path.c_str()));
    // The held templates are replaced only by a load that succeeds as a whole, so neither of the
    // good nets gets in.
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
    // Nets are counted from 1 in the message.
    EXPECT_NE(holder.GetError().Find(L"net 2 has no <p>"), -1) << holder.GetError();
}

TEST(NetsFile, NumbersKeepFullPrecision) {
    TempFolder folder;
    std::string body = kNetBody;
    body.replace(body.find("<t val=\"1\"/>"), 12, "<t val=\"0.1\"/>");
    const std::wstring path = WriteDocument(folder, "n.xml", "<nets>" + Net(body) + "</nets>");
    CNetTemplateHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str()));
    // The comparison is exact, so the text must be read as the nearest double. Going through float
    // would give about 0.10000000149 and fail.
    EXPECT_EQ(holder.Get()[0].ProjectionTemperature(), 0.1);
}

TEST(NetTemplates, MarkingsMayRepeatAndLookupsReachTheFirst) {
    CNetTemplateHolder holder;
    // Empty braces for the flags mean the defaults, with force, source and pair all set.
    holder.Add(CNetTemplate(L"Т1", L"first", L"w", 1, 1, {}));
    holder.Add(CNetTemplate(L"Т1", L"second", L"w", 1, 1, {}));
    ASSERT_EQ(holder.Get().size(), 2u);
    EXPECT_EQ(holder.GetTemplateByMarking(L"Т1")->GetDesctiption(), L"first");
    // Lookup distinguishes case, and a marking that is not found gives a null pointer.
    EXPECT_EQ(holder.GetTemplateByMarking(L"т1"), nullptr);
    // Removes the first match only, so the template described as second becomes reachable.
    holder.Del(L"Т1");
    ASSERT_EQ(holder.Get().size(), 1u);
    EXPECT_EQ(holder.Get()[0].GetDesctiption(), L"second");
}

TEST(NetTemplates, EditChangesTheFirstOfTheMarkingInPlace) {
    CNetTemplateHolder holder = GoldenTemplates();
    // A copy is taken so that the held template changes only through Edit.
    CNetTemplate changed = *holder.GetTemplateByMarking(L"Т2");
    changed.SetMarking(L"Т3");
    holder.Edit(holder.GetTemplateByMarking(L"Т2"), changed);
    // The edited template keeps its place in the order, and its marking may change as well.
    EXPECT_EQ(holder.Get()[1], changed);
    // Here the new value is the held element itself, so Edit must cope with its source and target
    // being the same object.
    holder.Edit(&holder.Get()[0], holder.Get()[0]);
    EXPECT_EQ(holder.Get()[0], GoldenTemplates().Get()[0]);
    // A null pointer, as a lookup without a match returns, changes nothing and adds nothing.
    holder.Edit(nullptr, changed);
    EXPECT_EQ(holder.Get().size(), 2u);
}

TEST(NetTemplates, ACopyIsIndependentOfTheOriginal) {
    const CNetTemplateHolder original = GoldenTemplates();
    CNetTemplateHolder copy(original);
    CNetTemplate changed = copy.Get()[0];
    changed.SetProjectionTemperature(130);
    copy.Edit(&copy.Get()[0], changed);
    copy.Del(L"Т2");
    // The copy had its first temperature changed from 150 to 130 and its second template removed.
    // Holders sharing one list would show both changes here.
    EXPECT_EQ(original.Get(), GoldenTemplates().Get());
    CNetTemplateHolder assigned;
    assigned = original;
    assigned.Clear();
    EXPECT_EQ(original.Get().size(), 2u);
}

TEST(NetTemplates, EditedFlagOfCopiesAndAssignments) {
    const CNetTemplateHolder original;
    EXPECT_FALSE(original.WasEdited());
    // A copy counts as edited even though the original does not.
    EXPECT_TRUE(CNetTemplateHolder(original).WasEdited());
    CNetTemplateHolder assigned;
    // Set beforehand to show that neither assignment from an unedited holder nor Clear resets the
    // flag.
    assigned.SetWasEdeted();
    assigned = original;
    EXPECT_TRUE(assigned.WasEdited());
    assigned.Clear();
    EXPECT_TRUE(assigned.WasEdited());
}

TEST(NetFlags, DefaultToAllSet) {
    const NetFlags flags;
    EXPECT_TRUE(flags.m_Force);
    EXPECT_TRUE(flags.m_FromSource);
    EXPECT_TRUE(flags.m_Pair);
    EXPECT_TRUE(flags.m_PairName.empty());
}

TEST(Nets, FromATemplateAreNotBoundToAHeatCarrier) {
    const CNetTemplate netTemplate = GoldenTemplates().Get()[0];
    const CNet net(netTemplate);
    // The template names its carrier by text, while a net refers to an agent by id. The conversion
    // does not resolve the name and leaves -1.
    EXPECT_EQ(net.GetAgentId(), -1);
    EXPECT_EQ(net.GetMarking(), L"Т1");
    EXPECT_EQ(net.GetDescription(), netTemplate.GetDesctiption());
    EXPECT_EQ(net.GetProjectionTemperature(), 150);
    EXPECT_EQ(net.GetProjectionPressure(), 1.6);
    EXPECT_EQ(net.GetFlags(), netTemplate.GetFlags());
}

TEST(Nets, CopyPropKeepsTheId) {
    CNet target(L"a", L"", 1, 0, 0, {});
    const CNet source(L"b", L"d", 2, 3, 4, NetFlags{false, true, false, L""});
    target.CopyProp(source);
    // Both nets took their ids from the counter, so they began different. CopyProp must leave them
    // so, or two nets would answer to one id.
    EXPECT_NE(target.GetId(), source.GetId());
    EXPECT_EQ(target.GetMarking(), L"b");
    EXPECT_EQ(target.GetAgentId(), 2);
    EXPECT_EQ(target.GetFlags(), source.GetFlags());
    EXPECT_EQ(target.GetProjectionPressure(), 4);
}

TEST(NetsFile, KeepsTextsAsTheyAre) {
    TempFolder folder;
    CNetTemplateHolder holder;
    // XML readers turn tabs and line breaks in attributes into spaces and CR LF in element text
    // into LF, unless they are written as character references. The text therefore comes back
    // whole only if the writer encodes them. The blanks at both ends show that nothing is trimmed.
    const std::wstring text = L"  two\r\nlines\tand \"quotes\" & <marks>  ";
    holder.Add(CNetTemplate(text, text, text, 1, 2, NetFlags{true, true, true, text}));
    const std::wstring path = Wide(folder / "n.xml");
    ASSERT_TRUE(holder.Save(path.c_str()));
    EXPECT_TRUE(XmllintAccepts(folder / "n.xml"));
    CNetTemplateHolder loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()));
    EXPECT_EQ(loaded.Get(), holder.Get());
}

}  // namespace
