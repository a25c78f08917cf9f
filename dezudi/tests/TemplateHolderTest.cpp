/*
 * Checks template trees, the holder that keeps templates by name, and the creator that turns a
 * template into a cellar's tree of unions and sections. Sample() builds one known tree, so
 * expectations can be worked out by hand: sections A, B, C, D with heights 10, 15, 5 and 20. The
 * holder tests turn on who shares a template pointer and who has a clone. The creator tests load
 * the sample into a cellar and read back order, positions and heights.
 */
#include <gtest/gtest.h>

#include "dezudi/cellar/TmplCreator.h"
#include "dezudi/templates/TemplateHolder.h"
#include "platform/testing/WideText.h"

namespace {

using kest::testing::Narrow;
using Node = DezudiTmplTree::UTreeNode;

const CString kMark = L"KEST_WARMLINE";

Node* AddUnion(Node* parent, const wchar_t* name) {
    auto style = std::make_unique<UnionStyleInfo>();
    style->name = name;
    return DezudiTmplTree::AddChild(parent, DezudiTmplItem(std::move(style)));
}

Node* AddSection(Node* parent, const wchar_t* title, double height) {
    auto style = std::make_unique<PartStyleInfo>();
    style->title = title;
    style->part.height = height;
    return DezudiTmplTree::AddChild(parent, DezudiTmplItem(std::move(style)));
}

// U1(A, B), C, U2(D).
std::shared_ptr<DezudiTmpl> Sample(const wchar_t* name) {
    auto tmpl = std::make_shared<DezudiTmpl>();
    tmpl->name = name;
    Node* root = tmpl->tree.Root();
    Node* u1 = AddUnion(root, L"U1");
    AddSection(u1, L"A", 10);
    AddSection(u1, L"B", 15);
    AddSection(root, L"C", 5);
    AddSection(AddUnion(root, L"U2"), L"D", 20);
    return tmpl;
}

// Flattens the tree to its section titles; GetOnlyParts() leaves the unions out, so the list shows
// order but not nesting.
std::vector<std::string> Titles(const DezudiTmpl& tmpl) {
    std::vector<std::string> titles;
    for (const Node* node : tmpl.GetOnlyParts())
        titles.push_back(Narrow(node->item.GetSection()->title));
    return titles;
}

std::vector<std::string> Names(const std::vector<CPart*>& parts) {
    std::vector<std::string> names;
    for (const CPart* part : parts) names.push_back(Narrow(part->GetHeadName()));
    return names;
}

TEST(Templates, ADefaultTemplateHoldsOnlyItsRoot) {
    const DezudiTmpl tmpl;
    EXPECT_EQ(tmpl.name, L"");
    EXPECT_EQ(tmpl.version, 3);
    ASSERT_NE(tmpl.tree.Root(), nullptr);
    EXPECT_TRUE(tmpl.tree.Root()->item.IsUnion());
    EXPECT_TRUE(tmpl.GetOnlyParts().empty());
}

TEST(Templates, ACopyHasItsOwnStylesAndADefaultRoot) {
    auto source = Sample(L"T");
    source->tree.Root()->item.GetUnion()->name = L"root";
    const DezudiTmpl copy(*source);
    EXPECT_EQ(Titles(copy), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(copy.tree.Root()->item.GetUnion()->name, L"");
    // Compares addresses: equal titles alone would not show that the copy has styles of its own.
    EXPECT_NE(copy.GetOnlyParts()[0]->item.GetSection(),
              source->GetOnlyParts()[0]->item.GetSection());
    source->GetOnlyParts()[0]->item.GetSection()->title = L"changed";
    EXPECT_EQ(Titles(copy)[0], "A");
}

TEST(Templates, AddingANameAlreadyHeldKeepsItsPlace) {
    dezudi::CDezudiTemplateHolder holder;
    holder.AddNewTemplate(Sample(L"Б"));
    holder.AddNewTemplate(Sample(L"А"));
    auto replacement = Sample(L"Б");
    replacement->version = 1;
    // The same key again puts the new template at the old position, so Б stays ahead of А; the
    // lower-case б is a different key and goes to the end.
    holder.AddNewTemplate(replacement);
    holder.AddNewTemplate(Sample(L"б"));
    EXPECT_EQ(holder.GetNameVec(), (std::vector<CString>{L"Б", L"А", L"б"}));
    EXPECT_EQ(holder[L"Б"]->version, 1);
    holder.Delete(L"А");
    // Looking up a missing name gives null, so callers have to test the result before using it.
    EXPECT_EQ(holder[L"А"], nullptr);
}

TEST(Templates, HolderCopiesShareTemplatesAndTheEditableCopyDoesNot) {
    dezudi::CDezudiTemplateHolder a;
    a.AddNewTemplate(Sample(L"T"));
    const dezudi::CDezudiTemplateHolder b = a;
    a[L"T"]->version = 7;
    EXPECT_EQ(b[L"T"]->version, 7);
    // The plain copy above shares its templates with a, while this one clones them: the 9 stays
    // inside it until the assignment below hands it to a.
    dezudi::CDezudiTemplateHolderCopy edited(a);
    edited[L"T"]->version = 9;
    EXPECT_EQ(a[L"T"]->version, 7);
    a = edited;
    EXPECT_EQ(a[L"T"]->version, 9);
    EXPECT_EQ(Titles(*a[L"T"]), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(Templates, TakingAnEmptyCopyKeepsPathTextAndLayers) {
    dezudi::CDezudiTemplateHolder holder(L"/data/cellars.xml");
    holder.AddNewTemplate(Sample(L"T"));
    holder.GetLayerMap()[L"L"] = std::make_shared<CLayerOptConfig>();
    dezudi::CDezudiTemplateHolder empty;
    dezudi::CDezudiTemplateHolderCopy none(empty);
    // Assigning an editable copy replaces the templates, here with none, but leaves path and layer
    // map alone; Clear() drops the layers too.
    holder = none;
    EXPECT_FALSE(holder.IsAnyTemplate());
    EXPECT_EQ(holder.GetPath(), L"/data/cellars.xml");
    EXPECT_EQ(holder.GetLayerMap().size(), 1u);
    holder.Clear();
    EXPECT_TRUE(holder.GetLayerMap().empty());
    EXPECT_EQ(holder.GetTextOpt().fontName, L"Arial");
    EXPECT_EQ(holder.GetTextOpt().styleName, L"Standard");
    EXPECT_EQ(holder.GetTextOpt().attachment, 5);
}

class Creator : public ::testing::Test {
protected:
    Creator() : cellar(kMark, L"2B7", AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0)) {}
    CDezudi cellar;
};

TEST_F(Creator, ATemplateBuildsTheCellarsTreeLaidOut) {
    auto tmpl = Sample(L"T");
    ASSERT_TRUE(CDezudiTmplCreator().LoadTemplate(&cellar, tmpl.get(), true));
    EXPECT_EQ(cellar.GetTemplateName(), L"T");
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"A", "B", "C", "D"}));
    // D starts below A, B and C: 10 + 15 + 5 = 30 down from the cellar's base point.
    EXPECT_EQ(cellar.GetPart(L"D")->GetBasePoint(), AcGePoint2d(0, -30));
    EXPECT_DOUBLE_EQ(cellar.GetUnion(L"U1")->GetHeight(), 25.0);
    EXPECT_DOUBLE_EQ(cellar.GetPart(L"C")->GetWorkingLength(), 100.0);
}

TEST_F(Creator, WithoutClearingTheTemplateIsAppended) {
    auto tmpl = Sample(L"T");
    CDezudiTmplCreator().LoadTemplate(&cellar, tmpl.get(), false);
    EXPECT_TRUE(dezudi::BuildDezudiByTemplate(&cellar, tmpl.get()));
    // Neither call clears, so the sample's four sections stand in the cellar twice; repeated names
    // are accepted.
    EXPECT_EQ(cellar.GetParts().size(), 8u);
    EXPECT_FALSE(CDezudiTmplCreator().LoadTemplate(&cellar, nullptr, true));
    EXPECT_FALSE(CDezudiTmplCreator().LoadTemplate(nullptr, tmpl.get(), true));
}

TEST_F(Creator, ItemsWithoutAStyleAreSkippedWithTheirSubtrees) {
    auto tmpl = Sample(L"T");
    Node* root = tmpl->tree.Root();
    // Child 1 is section C and child 2 is union U2; with U2 skipped, D goes as well, although its
    // own style is intact.
    root->children[1]->item.ResetSection(nullptr);
    root->children[2]->item.ResetUnion(nullptr);
    CDezudiTmplCreator().LoadTemplate(&cellar, tmpl.get(), true);
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(Creator, AFrozenSectionTakesThePlaceOfANewOneOfTheSameHeadAndHeight) {
    struct Case {
        const wchar_t* title;
        double height;
        bool kept;
    };
    // A frozen section matches when the titles are equal, case included, and the heights agree
    // within a small tolerance: a difference of 1e-7 passes, 0.01 does not.
    for (const Case& c :
         {Case{L"C", 5 + 1e-7, true}, Case{L"C", 5.01, false}, Case{L"c", 5, false}}) {
        CDezudi fresh(kMark, L"2B7", AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0));
        PartStyleInfo info;
        info.title = c.title;
        info.part.height = c.height;
        CDezudi::PartList frozen;
        frozen.push_back(std::make_unique<CPart>(AcGePoint2d(0, -99), 10.0, L"2B7",
                                                 CPartStyle(info), AcGeVector2d(1, 0)));
        // The raw pointer is taken before the list moves into the creator and serves afterwards as
        // the section's identity.
        CPart* kept = frozen.front().get();
        CDezudiTmplCreator creator;
        creator.SetFreezedParts(std::move(frozen));
        auto tmpl = Sample(L"T");
        ASSERT_TRUE(creator.LoadTemplate(&fresh, tmpl.get(), true));
        const bool inTree = fresh.GetParts()[2] == kept;
        EXPECT_EQ(inTree, c.kept) << c.height;
        // The pointer is dereferenced only once the section is known to be in the tree. It has
        // left -99 for the place after A and B, 10 + 15 = 25 down.
        if (inTree) {
            EXPECT_EQ(kept->GetBasePoint(), AcGePoint2d(0, -25));
        }
    }
}

}  // namespace
