/*
 * Selects entities from the whole drawing with acedSSGet mode "_X" and checks which ones a result
 * buffer filter lets through. The fixture places a line and a circle in model space and a second
 * line in paper space, differing in type, layer and attached application. The select helper turns
 * the resulting set into ids in set order and frees it, so the tests can compare plain vectors and
 * check that no set stays open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

class SelectionGet : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        acDocManager->lockDocument(document);
        platform::db::testing::AddLayer(*database(), L"Сеть");
        // Three entities that differ in several properties let a filter single out one of them:
        // this line alone has the layer Сеть and the application KEST.
        line =
            add(database()->modelSpaceId(), new AcDbLine({0, 0, 0}, {1, 0, 0}), L"Сеть", L"KEST");
        circle =
            add(database()->modelSpaceId(), new AcDbCircle({0, 0, 0}, {0, 0, 1}, 1), L"0", nullptr);
        paperLine =
            add(database()->paperSpaceId(), new AcDbLine({0, 0, 0}, {2, 0, 0}), L"0", L"OTHER");
    }

    AcDbObjectId add(AcDbObjectId space, AcDbEntity* entity, const wchar_t* layer,
                     const wchar_t* application) {
        std::vector<const wchar_t*> applications;
        // A null name means no attached application, leaving the list empty.
        if (application != nullptr) applications.push_back(application);
        return platform::db::testing::AddEntity(*database(), space, entity, layer, applications);
    }

    // The ids of an "_X" selection under the filter, or RTERROR's empty answer.
    std::vector<AcDbObjectId> select(const resbuf* filter, int expected = RTNORM) {
        ads_name set = {0, 0};
        std::vector<AcDbObjectId> ids;
        EXPECT_EQ(acedSSGet(L"_X", nullptr, nullptr, filter, set), expected);
        // A failed selection yields no set, so there is nothing to read or free.
        if (expected != RTNORM) return ids;
        Adesk::Int32 length = 0;
        acedSSLength(set, &length);
        for (Adesk::Int32 i = 0; i < length; ++i) {
            ads_name entity;
            AcDbObjectId id;
            acedSSName(set, i, entity);
            acdbGetObjectId(id, entity);
            ids.push_back(id);
        }
        // The ids are already copied out, so the set can go; leaving it open would spoil the
        // counts checked by the tests.
        EXPECT_EQ(acedSSFree(set), RTNORM);
        return ids;
    }

    // Takes the chain by value so that a filter built inside the call lives until the selection is
    // done and is then released.
    std::vector<AcDbObjectId> select(ResBufChain filter, int expected = RTNORM) {
        return select(filter.get(), expected);
    }

    AcDbObjectId line, circle, paperLine;
};

TEST_F(SelectionGet, WithoutFilterTakesModelSpaceThenLayouts) {
    // The order counts in this comparison: model space entities first, in the order added, then
    // those of paper space.
    EXPECT_EQ(select(nullptr), (std::vector<AcDbObjectId>{line, circle, paperLine}));
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

// A named block's and an anonymous block's entities are no layout's.
TEST_F(SelectionGet, TakesNoEntityOfABlockThatIsNoLayout) {
    for (const wchar_t* name : {L"ОПОРА", L"*U"}) {
        AcDbObjectPointer<AcDbBlockTable> table(database()->blockTableId(), AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord;
        block->setName(name);
        AcDbObjectId id;
        ASSERT_EQ(table->add(id, block), Acad::eOk);
        // The new block record is still open after being added and must be closed, as the helper
        // below opens it again to append the line.
        block->close();
        table->close();
        add(id, new AcDbLine({0, 0, 0}, {3, 0, 0}), L"0", nullptr);
    }
    EXPECT_EQ(select(nullptr), (std::vector<AcDbObjectId>{line, circle, paperLine}));
}

TEST_F(SelectionGet, GroupsAndOperators) {
    using Ids = std::vector<AcDbObjectId>;
    // RTDXF0 stands for group 0, because a plain 0 ends the list passed to acutBuildList. Type
    // names are matched without regard to case.
    EXPECT_EQ(select(ResBufChain(acutBuildList(RTDXF0, L"line", 0))), (Ids{line, paperLine}));
    EXPECT_EQ(select(ResBufChain(acutBuildList(RTDXF0, L"CIRCLE", 0))), (Ids{circle}));
    // Wildcards work on layer names, and the lower-case Cyrillic letter matches the capital in
    // Сеть.
    EXPECT_EQ(select(ResBufChain(acutBuildList(8, L"с*", 0))), (Ids{line}));
    EXPECT_EQ(select(ResBufChain(acutBuildList(1001, L"KEST", 0))), (Ids{line}));
    // Items side by side must all hold. The first line fails on its layer and the circle on its
    // type.
    EXPECT_EQ(select(ResBufChain(acutBuildList(RTDXF0, L"LINE", 8, L"0", 0))), (Ids{paperLine}));
    // The line qualifies by its application and the circle by its type, so one true operand is
    // enough.
    EXPECT_EQ(select(ResBufChain(
                  acutBuildList(-4, L"<OR", 1001, L"KEST", RTDXF0, L"CIRCLE", -4, L"OR>", 0))),
              (Ids{line, circle}));
    // No entity carries both applications. An empty result is reported as RTERROR and not as an
    // empty set.
    EXPECT_EQ(select(ResBufChain(
                         acutBuildList(-4, L"<and", 1001, L"KEST", 1001, L"OTHER", -4, L"and>", 0)),
                     RTERROR),
              Ids{});
    EXPECT_EQ(select(ResBufChain(acutBuildList(-4, L"<Not", RTDXF0, L"LINE", -4, L"NOT>", 0))),
              (Ids{circle}));
    // The inner AND is a single operand of the outer OR: the first line enters by layer, the paper
    // space line by type and application pattern.
    EXPECT_EQ(select(ResBufChain(acutBuildList(-4, L"<OR", 8, L"Сеть", -4, L"<AND", RTDXF0, L"LINE",
                                               1001, L"OTH*", -4, L"AND>", -4, L"OR>", 0))),
              (Ids{line, paperLine}));
}

TEST_F(SelectionGet, MalformedFiltersAndOtherModesAreRefused) {
    // The chains are built one by one in a lambda, since an initializer list would have to copy
    // its elements into the vector.
    const std::vector<ResBufChain> filters = [] {
        std::vector<ResBufChain> made;
        // The group faults come first: one never closed, one never opened, one closed by another
        // operator, and a NOT around two operands.
        made.emplace_back(acutBuildList(-4, L"<OR", RTDXF0, L"LINE", 0));
        made.emplace_back(acutBuildList(RTDXF0, L"LINE", -4, L"OR>", 0));
        made.emplace_back(acutBuildList(-4, L"<OR", RTDXF0, L"LINE", -4, L"AND>", 0));
        made.emplace_back(acutBuildList(-4, L"<NOT", RTDXF0, L"LINE", 8, L"0", -4, L"NOT>", 0));
        // Next come operator words that are unknown, misspelt or empty, lack their bracket, or
        // contain a space.
        made.emplace_back(acutBuildList(-4, L"<XOR", RTDXF0, L"LINE", -4, L"XOR>", 0));
        made.emplace_back(acutBuildList(-4, L"<ORX", RTDXF0, L"LINE", -4, L"ORX>", 0));
        made.emplace_back(acutBuildList(-4, L"<", RTDXF0, L"LINE", -4, L">", 0));
        made.emplace_back(acutBuildList(-4, L"OR", RTDXF0, L"LINE", -4, L"OR>", 0));
        made.emplace_back(acutBuildList(-4, L"<or", RTDXF0, L"LINE", -4, L"or >", 0));
        // Group 62 is not accepted in a filter, however well formed the item is.
        made.emplace_back(acutBuildList(62, 1, 0));
        // Faults past an item that settles the answer for every entity.
        made.emplace_back(acutBuildList(RTDXF0, L"ARC", 62, 1, 0));
        // The "*" already makes the OR true, yet the unknown operator behind it must still be
        // noticed.
        made.emplace_back(acutBuildList(-4, L"<OR", RTDXF0, L"*", -4, L"<XOR", RTDXF0, L"LINE", -4,
                                        L"XOR>", -4, L"OR>", 0));
        // No entity is an ARC, so evaluation alone could stop at the first item and miss the wrong
        // closing operator.
        made.emplace_back(
            acutBuildList(RTDXF0, L"ARC", -4, L"<OR", RTDXF0, L"LINE", -4, L"AND>", 0));
        return made;
    }();
    for (const ResBufChain& filter : filters) select(filter.get(), RTERROR);
    ads_name set = {0, 0};
    // An unknown mode and a null result are refused as well, and none of the failures may leave a
    // set open.
    EXPECT_EQ(acedSSGet(L"_Q", nullptr, nullptr, nullptr, set), RTERROR);
    EXPECT_EQ(acedSSGet(L"_X", nullptr, nullptr, nullptr, nullptr), RTERROR);
    EXPECT_EQ(platform::ed::openSelectionSets(), 0u);
}

}  // namespace
