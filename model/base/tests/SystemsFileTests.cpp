/*
 * Checks the holder of system templates against its golden file and in memory, and then the System
 * and Source objects. GoldenTemplates() mirrors the stored systems.xml and is both saved and used
 * as the expected result of loading. Templates are keyed by name, GetTemplateByName hands out a
 * pointer to the stored one, and Edit takes such a pointer to tell which entry to change. The last
 * tests cover default values, lists of ids and what copies carry along.
 */
#include <gtest/gtest.h>

#include "model/base/Source.h"
#include "model/base/System.h"
#include "model/base/SystemTemplateHolder.h"
#include "model/base/tests/BaseModelTestSupport.h"

using namespace wl::BaseModel;
using namespace basetest;

namespace {

// The templates of the golden file systems.xml.
CSystemTemplateHolder GoldenTemplates() {
    CSystemTemplateHolder holder;
    // The arguments are the name, the number, whether the system is closed, and its nets.
    holder.Add(CSystemTemplate(L"Отопление", 2, true, {L"Т1", L"Т2"}));
    holder.Add(CSystemTemplate(L"ГВС", 3, false, {}));
    return holder;
}

TEST(SystemsFile, IsWrittenInItsLayout) {
    TempFolder folder;
    CSystemTemplateHolder holder = GoldenTemplates();
    ASSERT_TRUE(holder.Save(Wide(folder / "s.xml").c_str()));
    EXPECT_EQ(ReadBytes(folder / "s.xml"), ReadBytes(DataFile("systems.xml")));
    EXPECT_TRUE(XmllintAccepts(folder / "s.xml"));
}

// An open system stays open: only open ones carry "closed".
TEST(SystemsFile, ReadsBackAsItWasWritten) {
    CSystemTemplateHolder holder;
    ASSERT_TRUE(holder.Load(Wide(DataFile("systems.xml")).c_str())) << holder.GetError();
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
    EXPECT_FALSE(holder.GetTemplateByName(L"ГВС")->IsClosed());
}

TEST(SystemsFile, OfAnEmptyHolderIsTheRootAlone) {
    TempFolder folder;
    CSystemTemplateHolder empty;
    ASSERT_TRUE(empty.Save(Wide(folder / "s.xml").c_str()));
    EXPECT_EQ(ReadBytes(folder / "s.xml"), kDeclaration + "<systems ver=\"1\"/>\r\n");
    CSystemTemplateHolder holder = GoldenTemplates();
    ASSERT_TRUE(holder.Load(Wide(folder / "s.xml").c_str()));
    EXPECT_TRUE(holder.Get().empty());
}

TEST(SystemsFile, LaterSystemOfANameWinsAndNetsFollowTheNumber) {
    TempFolder folder;
    // Nets count only after the number: "before" stands ahead of <num> and is dropped, while "T1"
    // is kept. The number is read up to the first character that does not fit, so "7x" gives 7.
    // With no "closed" attribute the system is closed.
    const std::wstring path = WriteDocument(
        folder, "s.xml",
        "<systems ver=\"1\"><system name=\"A\"><num val=\"1\"/></system>"
        "<system name=\"A\"><net val=\"before\"/><num val=\"7x\"/><x/><net val=\"T1\"/></system>"
        "</systems>");
    CSystemTemplateHolder holder;
    ASSERT_TRUE(holder.Load(path.c_str()));
    ASSERT_EQ(holder.Get().size(), 1u);
    EXPECT_EQ(holder.Get().at(L"A"), CSystemTemplate(L"A", 7, true, {L"T1"}));
}

TEST(SystemsFile, ASystemWithoutANumberLeavesTheHeldTemplates) {
    TempFolder folder;
    const std::wstring path = WriteDocument(folder, "s.xml",
                                            "<systems><system name=\"A\"><num val=\"1\"/></system>"
                                            "<system name=\"Б\"><net val=\"T1\"/></system>"
                                            "</systems>");
    CSystemTemplateHolder holder = GoldenTemplates();
    EXPECT_FALSE(holder.Load(path.c_str()));
    // System "A" is complete and precedes the faulty one, but it is not added: a failed load
    // leaves the held templates as they were.
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
    EXPECT_NE(holder.GetError().Find(L"system 'Б' has no <num>"), -1) << holder.GetError();
}

TEST(SystemTemplates, AddReplacesATemplateOfTheSameName) {
    CSystemTemplateHolder holder = GoldenTemplates();
    // Here Add overwrites an entry of the same name, while the holder of substance templates keeps
    // the stored one.
    holder.Add(CSystemTemplate(L"ГВС", 9, true, {L"Т3"}));
    EXPECT_EQ(holder.Get().size(), 2u);
    EXPECT_EQ(holder.GetTemplateByName(L"ГВС")->GetNum(), 9);
}

TEST(SystemTemplates, EditMovesAChangedName) {
    CSystemTemplateHolder holder = GoldenTemplates();
    // The template is copied before it is changed, because the getter gives a pointer to the
    // stored one and the old entry has to be found under its old name.
    CSystemTemplate changed = *holder.GetTemplateByName(L"ГВС");
    changed.SetName(L"Горячая вода");
    holder.Edit(holder.GetTemplateByName(L"ГВС"), changed);
    EXPECT_EQ(holder.GetTemplateByName(L"ГВС"), nullptr);
    EXPECT_EQ(*holder.GetTemplateByName(L"Горячая вода"), changed);
    // Without an old template Edit does nothing; it does not fall back to adding the new one.
    holder.Edit(nullptr, CSystemTemplate(L"new", 1, true, {}));
    EXPECT_EQ(holder.Get().size(), 2u);
}

// The stored template given as both the old and the changed one must survive
// the removal of the old entry.
TEST(SystemTemplates, EditWithTheStoredTemplateItself) {
    CSystemTemplateHolder holder = GoldenTemplates();
    // The pointer leads into the holder, and Edit removes that entry, so it must not be used after
    // the call.
    const CSystemTemplate* stored = holder.GetTemplateByName(L"Отопление");
    holder.Edit(stored, *stored);
    EXPECT_EQ(holder.Get(), GoldenTemplates().Get());
}

TEST(SystemTemplates, EditedFlagOfCopiesAndAssignments) {
    CSystemTemplateHolder edited = GoldenTemplates();
    edited.SetWasEdited();
    // A copy starts as not edited, whatever its source says.
    EXPECT_FALSE(CSystemTemplateHolder(edited).WasEdited());
    CSystemTemplateHolder target;
    target = edited;
    // Assignment takes over the templates but leaves the flag of the target alone: the target
    // stays unedited here although its source is edited, and below the edited holder stays edited
    // although its source is not.
    EXPECT_FALSE(target.WasEdited());
    EXPECT_EQ(target.Get(), edited.Get());
    edited = target;
    EXPECT_TRUE(edited.WasEdited());
}

TEST(SystemTemplates, DefaultIsClosedWithNumberZero) {
    const CSystemTemplate systemTemplate;
    EXPECT_TRUE(systemTemplate.IsClosed());
    EXPECT_EQ(systemTemplate.GetNum(), 0);
    EXPECT_TRUE(systemTemplate.GetNets().empty());
}

TEST(Systems, SetNetAppendsWithoutAnyCheck) {
    CSystem system(L"s", 1, true, {4});
    // The net 4 is already in the list and -1 is taken as well, so code that needs unique or valid
    // ids has to check them itself.
    system.SetNet(4);
    system.SetNet(-1);
    EXPECT_EQ(system.GetNets(), (std::vector<LONG>{4, 4, -1}));
    EXPECT_EQ(system.GetContainingId(), system.GetNets());
}

TEST(Sources, CopiesAndAssignmentsKeepTheScheme) {
    CSource source(L"К-1", L"Котельная", {5, 6});
    // The scheme is no constructor argument, so a copy built only from id, name and list would
    // lose it.
    source.SetScheme(3);
    const CSource copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.GetScheme(), 3);
    // The target starts empty, so all values checked below must come from the assignment.
    CSource target(L"", L"", {});
    target = source;
    EXPECT_EQ(target.GetId(), source.GetId());
    EXPECT_EQ(target.GetScheme(), 3);
    EXPECT_EQ(target.GetContainingId(), (std::vector<LONG>{5, 6}));
}

}  // namespace
