#include <gtest/gtest.h>

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/templates/DezudiTmpl.h"
#include "platform/testing/WideText.h"

namespace {

using kest::testing::Narrow;

const CString kMark = L"KEST_WARMLINE";
const CString kGuid = L"2B7";

CPartStyle Style(const wchar_t* title, double height) {
    PartStyleInfo info;
    info.title = title;
    info.part.height = height;
    return CPartStyle(info);
}

CUnionStyle UnionNamed(const wchar_t* name) {
    UnionStyleInfo info;
    info.name = name;
    return CUnionStyle(info);
}

std::vector<std::string> Names(const std::vector<CPart*>& parts) {
    std::vector<std::string> names;
    for (const CPart* part : parts) names.push_back(Narrow(part->GetHeadName()));
    return names;
}

// U1(A, B), C, U2(D) along the x axis from (0, 0), 100 long.
struct SampleTree {
    SampleTree() : cellar(kMark, kGuid, AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0)) {
        CDezudi::UTreeNode* root = cellar.GetTree().Root();
        u1 = Union(root, L"U1");
        Section(u1, L"A", 10.0);
        Section(u1, L"B", 15.0);
        Section(root, L"C", 5.0);
        u2 = Union(root, L"U2");
        Section(u2, L"D", 20.0);
        cellar.UpdatePositions();
    }

    CDezudi::UTreeNode* Union(CDezudi::UTreeNode* parent, const wchar_t* name) {
        return cellar.AddToTree(
            parent, std::make_unique<CUnion>(kGuid, UnionNamed(name), AcGeVector2d(1, 0)));
    }
    CDezudi::UTreeNode* Section(CDezudi::UTreeNode* parent, const wchar_t* title, double height) {
        return cellar.AddToTree(
            parent, std::make_unique<CPart>(AcGePoint2d(0, 0), 100.0, kGuid, Style(title, height),
                                            AcGeVector2d(1, 0)));
    }

    CDezudi cellar;
    CDezudi::UTreeNode* u1 = nullptr;
    CDezudi::UTreeNode* u2 = nullptr;
};

class CellarTree : public ::testing::Test, public SampleTree {};

std::string NodeName(const CDezudi::UTreeNode* node) {
    if (const CPart* part = node->item.GetSection()) return Narrow(part->GetHeadName());
    return Narrow(node->item.GetUnion()->GetName());
}

TEST(CellarBasics, ANewCellarIsEmptyWithItsDefaults) {
    CDezudi cellar(kMark);
    EXPECT_TRUE(cellar.GetParts().empty());
    EXPECT_TRUE(cellar.GetUnions().empty());
    EXPECT_TRUE(cellar.begin() == cellar.end());
    EXPECT_EQ(cellar.GetNewPartPoint(), AcGePoint2d(0, 0));
    EXPECT_EQ(cellar.GetLength(), -1.0);
    EXPECT_EQ(cellar.GetWorkingRange(), std::make_pair(-1.0, -1.0));
    EXPECT_TRUE(cellar.GetShowDezudiHead());
    EXPECT_FALSE(cellar.GetShowDezudiUnion());
    EXPECT_EQ(cellar.GetScale(), 1.0);
}

TEST(CellarBasics, GeometrySettersScaleOrderAndNormalise) {
    CDezudi cellar(kMark);
    cellar.SetScale(0.002);
    cellar.SetLength(120);
    EXPECT_DOUBLE_EQ(cellar.GetLength(), 240.0);
    cellar.SetScale(1.0);
    cellar.SetLength(0.04);
    struct Case {
        std::pair<double, double> given, stored;
    };
    for (const Case& c : {Case{{50, 10}, {10, 40}}, Case{{-5, 20}, {0, 20}}}) {
        cellar.SetWorkingPair(c.given);
        EXPECT_DOUBLE_EQ(cellar.GetWorkingRange().first, c.stored.first);
        EXPECT_DOUBLE_EQ(cellar.GetWorkingRange().second, c.stored.second);
    }
    cellar.SetDirectX(AcGeVector2d(0, 2));
    EXPECT_EQ(cellar.GetDirectX(), AcGeVector2d(0, 1));
}

TEST(CellarBasics, AMoveIsRecordedOnlyOnceTheCellarIsDrawn) {
    CDezudi cellar(kMark);
    cellar.SetBasePnt(AcGePoint2d(10, 20), true);
    EXPECT_EQ(cellar.GetBasePoint(), AcGePoint2d(10, 20));
    EXPECT_EQ(cellar.GetDisplacement(), AcGeVector2d(0, 0));
}

TEST(CellarBasics, SectionsAppendBelowEachOther) {
    CDezudi cellar(kMark);
    cellar.SetScale(1.0);
    cellar.SetLength(0.1);
    cellar.AddPart(L"A", 10.0);
    cellar.AddPart(L"B", 15.0);
    EXPECT_EQ(cellar.GetNewPartPoint(), AcGePoint2d(0, -25));
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(cellar.GetPart(L"B")->GetBasePoint(), AcGePoint2d(0, -10));
    EXPECT_EQ(cellar.GetPart(L"b"), nullptr);
}

TEST(CellarBasics, AddedPartsSkipAFrozenPlaceAndFillTheTemplatesUnion) {
    CDezudi cellar(kMark, kGuid, AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0));
    cellar.AddPart(L"A", 10.0)->SetFreezed(true);
    PartStyleInfo first = Style(L"X", 10.0).info;
    first.work.border.layer = L"РЕЛ_НВК_ПОДВАЛ";
    first.workObject.textOpt.layer = L"РЕЛ_НВК_ПОДВАЛ_ДАННЫЕ";
    DezudiTmpl tmpl;
    tmpl.name = L"Т";
    ASSERT_TRUE(cellar.AddParts({first, Style(L"Y", 15.0).info}, &tmpl, true));
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"A", "Y"}));
    EXPECT_EQ(cellar.GetPart(L"Y")->GetBasePoint(), AcGePoint2d(0, -10));
    CUnion* owner = cellar.GetUnion(L"Т");
    ASSERT_NE(owner, nullptr);
    EXPECT_DOUBLE_EQ(owner->GetHeight(), 15.0);
    EXPECT_EQ(owner->GetStyle().info.cell.border.layer, L"РЕЛ_НВК_ПОДВАЛ");
}

TEST_F(CellarTree, PreOrderVisitsUnionsBeforeTheirMembers) {
    std::vector<std::string> visited;
    for (CDezudi::UTreeNode* node : cellar) visited.push_back(NodeName(node));
    EXPECT_EQ(visited, (std::vector<std::string>{"U1", "A", "B", "C", "U2", "D"}));
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_EQ(cellar.GetUnions().size(), 2u);
    EXPECT_EQ(cellar.GetUnions()[1], cellar.GetUnion(L"U2"));
}

TEST_F(CellarTree, PartsInOrderTakeTheRootsOrTheFirstUnionsSections) {
    const auto alone = cellar.GetPartsInOrder(false);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(NodeName(alone[0]), "C");
    // Laid out A on top: B is farther from the base point.
    std::swap(u1->children[0], u1->children[1]);
    const auto inUnion = cellar.GetPartsInOrder(true);
    ASSERT_EQ(inUnion.size(), 2u);
    EXPECT_EQ(NodeName(inUnion[0]), "A");
    EXPECT_EQ(NodeName(inUnion[1]), "B");
}

TEST_F(CellarTree, UnionsStandAsHighAsTheirMembersBesideTheFirst) {
    CUnion* first = cellar.GetUnion(L"U1");
    EXPECT_DOUBLE_EQ(first->GetHeight(), 25.0);
    EXPECT_EQ(cellar.GetPart(L"B")->GetBasePoint(), AcGePoint2d(0, -10));
    EXPECT_EQ(cellar.GetPart(L"D")->GetBasePoint(), AcGePoint2d(0, -30));
    EXPECT_DOUBLE_EQ(cellar.GetUnion(L"U2")->GetHeight(), 20.0);
    CUnion moved = *first;
    moved.SetBasePoint(cellar.GetPart(L"A")->GetHeadBasePoint());
    EXPECT_EQ(first->GetBasePoint(), moved.GetBasePoint());
}

TEST_F(CellarTree, AWalkStopsAtTheFirstRefusal) {
    int calls = 0;
    const auto refuseSecond = [](CDezudi::UTreeNode*&, void* user) {
        return ++*static_cast<int*>(user) != 2;
    };
    EXPECT_FALSE(cellar.WalkTree(refuseSecond, &calls));
    EXPECT_EQ(calls, 2);
    CDezudi::UTreeNode* deepest = u2->children[0].get();
    int climbed = 0;
    const auto count = [](CDezudi::UTreeNode*&, CDezudi::UTreeNode*&, void* user) {
        ++*static_cast<int*>(user);
        return true;
    };
    EXPECT_TRUE(cellar.WalkTreeUp(deepest, count, &climbed));
    EXPECT_EQ(climbed, 2);
}

TEST_F(CellarTree, DeletingANodeHandsItOverWithItsSubtree) {
    auto taken = cellar.Delete(u1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->children.size(), 2u);
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(cellar.Delete(cellar.GetTree().Root()), nullptr);
    EXPECT_EQ(cellar.Delete(taken.get()), nullptr);
}

TEST_F(CellarTree, WithoutFrozenSectionsTheTextIsEmptyAndNothingIsFrozenAtAPoint) {
    EXPECT_EQ(cellar.GetFreezedParts(), L"");
    EXPECT_FALSE(cellar.isFreezedPart(AcGePoint2d(0, 0)));
}

TEST_F(CellarTree, AFrozenSectionIsFoundAtItsBasePointOnlyStrictlyWithinTheTolerance) {
    CPart* a = cellar.GetPart(L"A");
    a->SetFreezed(true);
    struct Case {
        double dy;
        bool frozen;
    };
    for (const Case& c : {Case{0.0, true}, Case{0.5e-4, true}, Case{1e-4, false}}) {
        EXPECT_EQ(cellar.isFreezedPart(AcGePoint2d(0, c.dy)), c.frozen) << c.dy;
    }
    EXPECT_FALSE(cellar.isFreezedPart(AcGePoint2d(0, -10)));
    EXPECT_EQ(cellar.GetFreezedPartPtrs(), std::vector<CPart*>{a});
}

TEST_F(CellarTree, ChangingTheUnionDisplayUnfreezesAndKeepingItDoesNot) {
    cellar.GetPart(L"C")->SetFreezed(true);
    cellar.SetShowDezudiUnion(false);
    EXPECT_TRUE(cellar.GetPart(L"C")->IsFreezed());
    cellar.SetShowDezudiUnion(true);
    EXPECT_FALSE(cellar.GetPart(L"C")->IsFreezed());
}

TEST_F(CellarTree, ReplacingCellsTakesALoadedSectionOfTheSameHeadAndHeight) {
    struct Case {
        const wchar_t* title;
        double heightDifference;
        bool taken;
    };
    for (const Case& c :
         {Case{L"C", 1e-7, true}, Case{L"C", 1e-5, false}, Case{L"c", 0.0, false}}) {
        SampleTree fresh;
        CDezudi::PartList loaded;
        loaded.push_back(std::make_unique<CPart>(AcGePoint2d(7, 7), 50.0, kGuid,
                                                 Style(c.title, 5.0 + c.heightDifference),
                                                 AcGeVector2d(1, 0)));
        CPart* loadedPart = loaded.front().get();
        CDezudi::UnionList noUnions;
        EXPECT_TRUE(fresh.cellar.ReplaceCells(noUnions, loaded)) << c.heightDifference;
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(fresh.cellar.GetPart(L"C") == loadedPart, c.taken) << c.heightDifference;
        if (c.taken) {
            EXPECT_EQ(loadedPart->GetBasePoint(), AcGePoint2d(0, -25));
            EXPECT_DOUBLE_EQ(loadedPart->GetWorkingLength(), 100.0);
        }
    }
}

TEST_F(CellarTree, ReplacingCellsTakesAUnionOfTheSameNameAndHeight) {
    CDezudi::UnionList loaded;
    loaded.push_back(std::make_unique<CUnion>(kGuid, UnionNamed(L"U2"), AcGeVector2d(1, 0)));
    loaded.front()->SetHeight(20.0);
    CUnion* loadedUnion = loaded.front().get();
    CDezudi::PartList noParts;
    EXPECT_TRUE(cellar.ReplaceCells(loaded, noParts));
    EXPECT_EQ(cellar.GetUnion(L"U2"), loadedUnion);
}

TEST_F(CellarTree, InsertingPutsTheNodeAfterTheGivenChildAndRelaysTheSections) {
    auto taken = cellar.Delete(cellar.GetTree().Root()->children[1].get());
    cellar.InsertItem(std::move(taken), nullptr, nullptr);
    EXPECT_EQ(Names(cellar.GetParts()), (std::vector<std::string>{"C", "A", "B", "D"}));
    EXPECT_EQ(cellar.GetPart(L"A")->GetBasePoint(), AcGePoint2d(0, -5));
}

TEST_F(CellarTree, AddingToANamedUnionMakesItOnce) {
    CDezudi other(kMark, kGuid, AcGePoint2d(0, 0), 100.0, AcGeVector2d(1, 0));
    other.AddPart(L"Группа", Style(L"A", 10));
    other.AddPart(L"Группа", Style(L"B", 10));
    ASSERT_EQ(other.GetUnions().size(), 1u);
    EXPECT_EQ(other.GetTree().Root()->children.size(), 1u);
    EXPECT_EQ(other.GetTree().Root()->children[0]->children.size(), 2u);
}

TEST_F(CellarTree, ThePointIsInTheCellarWhereASectionsWorkingAreaIs) {
    EXPECT_TRUE(cellar.IsPointInExtents(AcGePoint2d(50, -12)));
    EXPECT_FALSE(cellar.IsPointInExtents(AcGePoint2d(150, -12)));
    CPart::Extents extents{};
    cellar.GetWorkingExtents(extents);
    EXPECT_EQ(extents.lowerStart, AcGePoint2d(0, -50));
    EXPECT_EQ(extents.upperEnd, AcGePoint2d(100, 0));
}

TEST_F(CellarTree, UpdatingTheKeySetsOnlyTheSectionsUnderTheRoot) {
    const CString inUnion = cellar.GetPart(L"A")->GetKey();
    cellar.SetGUID(L"9F");
    cellar.UpdateKey();
    EXPECT_EQ(cellar.GetPart(L"C")->GetKey(), L"9F");
    EXPECT_EQ(cellar.GetPart(L"C")->GetDezudiGuid(), L"9F");
    EXPECT_EQ(cellar.GetPart(L"A")->GetKey(), inUnion);
}

}  // namespace
