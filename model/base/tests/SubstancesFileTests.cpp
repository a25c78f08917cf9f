/*
 * Checks the holder of substance templates in two ways: as a file that is saved, compared byte by
 * byte and loaded again, and as a set in memory that is added to, edited and deleted from.
 * GoldenTemplates() builds the content of the stored substances.xml, so it serves both as the
 * input for saving and as the expected result of loading. Templates are found by name, and the
 * rules for a taken or missing name differ between Load, Add and Edit. The edited flag is tested
 * apart, as it does not follow the changes made to the holder.
 */
#include <gtest/gtest.h>

#include "model/base/AgentPropTemplateHolder.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// The templates of the golden file substances.xml.
CAgentPropTemplateHolder GoldenTemplates() {
    CAgentPropTemplateHolder holder;
    // The numbers of a row stand in the order temperature, density, heat capacity and dynamic
    // viscosity.
    holder.Add({L"Вода", {{0, 999.8, 4.217, 0.001792}, {150, 917, 4.31, 0.000183}}});
    // The name has characters that XML must escape, and the template has no rows, so the golden
    // file covers both cases.
    holder.Add({L"Пар & <газ>", {}});
    return holder;
}

TEST(SubstancesFile, IsWrittenInItsLayout) {
    TempFolder folder;
    CAgentPropTemplateHolder holder = GoldenTemplates();
    ASSERT_TRUE(holder.Save(Wide(folder / "s.xml").c_str()));
    // Whole bytes are compared, so line ends, attribute order and number format are part of what
    // is fixed here. A change to the layout needs a new golden file.
    EXPECT_EQ(ReadBytes(folder / "s.xml"), ReadBytes(DataFile("substances.xml")));
    EXPECT_TRUE(XmllintAccepts(folder / "s.xml"));
}

TEST(SubstancesFile, ReadsBackAsItWasWritten) {
    CAgentPropTemplateHolder holder;
    ASSERT_TRUE(holder.Load(Wide(DataFile("substances.xml")).c_str())) << holder.GetError();
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
    EXPECT_TRUE(holder.GetError().IsEmpty());
}

TEST(SubstancesFile, KeepsNumbersAsTyped) {
    TempFolder folder;
    const std::wstring path =
        WriteDocument(folder, "s.xml",
                      "<substances ver=\"1\"><substance name=\"w\">"
                      "<prp t=\"0.1\" g=\"999.8\" c=\"1,5\" h=\"x\"/></substance></substances>");
    CAgentPropTemplateHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str()));
    const AgentPropItem& row = holder.Get().at(L"w").front();
    EXPECT_EQ(row.m_Temperature, 0.1);
    EXPECT_EQ(row.m_Density, 999.8);
    EXPECT_EQ(row.m_HeatCapacity, 1);  // the C locale reads "1,5" up to the comma
    EXPECT_EQ(row.m_DynamicViscosity, 0);
    // Saving writes the numbers as they were understood, not the text that was read: "1,5" comes
    // back as 1 and "x" as 0, while 0.1 keeps its short form.
    ASSERT_TRUE(holder.Save(path.c_str()));
    EXPECT_NE(ReadBytes(folder / "s.xml").find("t=\"0.1\" g=\"999.8\" c=\"1\" h=\"0\""),
              std::string::npos);
}

TEST(SubstancesFile, LaterSubstanceOfANameWins) {
    TempFolder folder;
    // The second "w" replaces the first with all its rows, so temperatures 2 and 3 are left and 1
    // is gone. Unknown elements are skipped on both levels, and the root needs no "ver".
    const std::wstring path = WriteDocument(
        folder, "s.xml",
        "<substances><substance name=\"w\"><prp t=\"1\"/></substance><other/>"
        "<substance name=\"w\"><prp t=\"2\"/><x/><prp t=\"3\"/></substance></substances>");
    CAgentPropTemplateHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str()));
    ASSERT_EQ(holder.Get().size(), 1u);
    const AgentPropRows& rows = holder.Get().at(L"w");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_Temperature, 2);
    EXPECT_EQ(rows[1].m_Temperature, 3);
}

TEST(SubstancesFile, OfAnEmptyHolderIsTheRootAlone) {
    TempFolder folder;
    CAgentPropTemplateHolder empty;
    ASSERT_TRUE(empty.Save(Wide(folder / "s.xml").c_str()));
    EXPECT_EQ(ReadBytes(folder / "s.xml"), kDeclaration + "<substances ver=\"1\"/>\r\n");
    // The holder starts with two templates, so the empty result shows that Load replaces what was
    // held.
    CAgentPropTemplateHolder holder = GoldenTemplates();
    ASSERT_TRUE(holder.Load(Wide(folder / "s.xml").c_str()));
    EXPECT_TRUE(holder.Get().empty());
}

TEST(AgentPropTemplates, AddKeepsTheStoredTemplate) {
    CAgentPropTemplateHolder holder = GoldenTemplates();
    // A name that is already taken makes Add do nothing, so the two rows of the stored template
    // stay.
    holder.Add({L"Вода", {}});
    EXPECT_EQ(holder.Get().at(L"Вода").size(), 2u);
}

TEST(AgentPropTemplates, EditOntoATakenNameIsRefused) {
    CAgentPropTemplateHolder holder = GoldenTemplates();
    AgentPropTemplate water;
    ASSERT_TRUE(holder.GetTemplateByName(L"Вода", water));
    // The new name belongs to another template, so the edit is refused and neither of the two is
    // changed.
    EXPECT_FALSE(holder.Edit(&water, {L"Пар & <газ>", {{1, 2, 3, 4}}}));
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
}

TEST(AgentPropTemplates, EditRenamesAndReplaces) {
    CAgentPropTemplateHolder holder = GoldenTemplates();
    AgentPropTemplate water;
    ASSERT_TRUE(holder.GetTemplateByName(L"Вода", water));
    // Keeping its own name is no clash, so a template can be edited without being renamed.
    EXPECT_TRUE(holder.Edit(&water, water));
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
    EXPECT_TRUE(holder.Edit(&water, {L"Вода 2", {{1, 2, 3, 4}}}));
    EXPECT_FALSE(holder.Get().contains(L"Вода"));
    EXPECT_EQ(holder.Get().at(L"Вода 2").size(), 1u);
    EXPECT_FALSE(holder.Edit(nullptr, water));
    EXPECT_FALSE(holder.Edit(&water, water));  // "Вода" is gone
}

TEST(AgentPropTemplates, DelByNameAndByTemplate) {
    CAgentPropTemplateHolder holder = GoldenTemplates();
    holder.Del(L"нет такого");
    holder.Del(nullptr);
    EXPECT_EQ(holder.Get().size(), 2u);
    // This template is built here and is not the stored one, so the holder has to find its entry
    // by content and not by address.
    const AgentPropTemplate steam{L"Пар & <газ>", {}};
    holder.Del(&steam);
    holder.Del(L"Вода");
    EXPECT_TRUE(holder.Get().empty());
}

TEST(AgentPropTemplates, GetTemplateByNameLeavesTheTemplateWhenMissing) {
    const CAgentPropTemplateHolder holder = GoldenTemplates();
    AgentPropTemplate found{L"kept", {}};
    // The caller's template is written only on success, so the result must be checked before it is
    // used.
    EXPECT_FALSE(holder.GetTemplateByName(L"нет", found));
    EXPECT_EQ(found.first, L"kept");
}

TEST(AgentPropTemplates, CopiesAndAssignmentsAreEdited) {
    const CAgentPropTemplateHolder original = GoldenTemplates();
    // Filling a holder through Add does not mark it as edited.
    EXPECT_FALSE(original.WasEdited());
    const CAgentPropTemplateHolder copy(original);
    // A copy or an assignment is marked as edited even if its source was not.
    EXPECT_TRUE(copy.WasEdited());
    EXPECT_EQ(copy.Get(), original.Get());
    CAgentPropTemplateHolder assigned;
    assigned = original;
    EXPECT_TRUE(assigned.WasEdited());
    assigned = assigned;
    EXPECT_EQ(assigned.Get(), original.Get());
}

TEST(AgentPropTemplates, NothingButSetWasEditedChangesTheFlag) {
    TempFolder folder;
    CAgentPropTemplateHolder holder;
    // The flag is set first, so that a reset by any of the calls below would show.
    holder.SetWasEdited();
    holder.Add({L"x", {}});
    holder.Save(Wide(folder / "s.xml").c_str());
    holder.Load(Wide(folder / "s.xml").c_str());
    holder.Clear();
    EXPECT_TRUE(holder.WasEdited());
    EXPECT_TRUE(holder.Get().empty());
}

}  // namespace
