/*
 * Creates layer groups with createLayersFilter and reads the drawing's filter tree back to see
 * what was stored. A successful call adds one group below the root and makes it current; a failing
 * one returns a status and leaves the tree as it was. The fixture's read() fetches a fresh tree
 * each time, so tests look at stored data and not at the objects used to create it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/tables/LayerFilter.h"
#include "plinth/database/LayerFilters.h"
#include "plinth/database/Layers.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDB;

class LayerFilterCreation : public DocumentSession {
protected:
    // root owns the whole tree and current is a plain pointer into it, so current is valid only as
    // long as the Tree is kept.
    struct Tree {
        std::unique_ptr<AcLyLayerFilter> root;
        AcLyLayerFilter* current = nullptr;
    };
    // getFilters writes to a raw pointer, so the root is received in a local first and then given
    // to its owner.
    Tree read() {
        AcLyLayerFilter* root = nullptr;
        Tree tree;
        EXPECT_EQ(aclyGetLayerFilterManager(db())->getFilters(root, tree.current), Acad::eOk);
        tree.root.reset(root);
        return tree;
    }
};

TEST_F(LayerFilterCreation, AGroupOfTheLayersBecomesTheCurrentFilter) {
    AcDbObjectId pipes;
    AcDbObjectId axes;
    ASSERT_EQ(createLayer(L"Трубы", pipes), Acad::eOk);
    ASSERT_EQ(createLayer(L"Оси", axes), Acad::eOk);
    AcArray<AcDbObjectId> ids;
    // Listed in the reverse order of creation, so the index checks below show that the list's
    // order is kept.
    ids.append(axes);
    ids.append(pipes);
    ASSERT_EQ(createLayersFilter(ids, L"Сеть"), Acad::eOk);
    const Tree tree = read();
    ASSERT_EQ(tree.root->getNestedFilters().length(), 1);
    const auto* group = dynamic_cast<const AcLyLayerGroup*>(tree.current);
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->name(), L"Сеть");
    EXPECT_EQ(group->parent(), tree.root.get());
    ASSERT_EQ(group->layerIds().length(), 2);
    EXPECT_EQ(group->layerIds()[0], axes);
    EXPECT_EQ(group->layerIds()[1], pipes);
}

TEST_F(LayerFilterCreation, AnEmptyListGivesAnEmptyCurrentGroup) {
    ASSERT_EQ(createLayersFilter(AcArray<AcDbObjectId>(), L"Пустой"), Acad::eOk);
    const Tree tree = read();
    const auto* group = dynamic_cast<const AcLyLayerGroup*>(tree.current);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->layerIds().length(), 0);
}

TEST_F(LayerFilterCreation, FailuresComeBackAsStatusesAndStoreNothing) {
    ASSERT_EQ(createLayersFilter(AcArray<AcDbObjectId>(), L"Сеть"), Acad::eOk);
    EXPECT_EQ(createLayersFilter(AcArray<AcDbObjectId>(), L"Сеть"), Acad::eDuplicateKey);
    EXPECT_EQ(createLayersFilter(AcArray<AcDbObjectId>(), L""), Acad::eInvalidInput);
    AcDbObjectId zero;
    ASSERT_EQ(checkLayer(L"0", zero), Acad::eOk);
    AcArray<AcDbObjectId> twice;
    twice.append(zero);
    twice.append(zero);
    EXPECT_EQ(createLayersFilter(twice, L"Дважды"), Acad::eDuplicateKey);
    // From here the document is not locked, so storing is refused while read() still works.
    acDocManager->unlockDocument(document);
    EXPECT_EQ(createLayersFilter(AcArray<AcDbObjectId>(), L"Без замка"), Acad::eLockViolation);
    // The one filter is the group from the first call; none of the failures added another. This
    // has to be checked before closeAll takes the drawing away.
    EXPECT_EQ(read().root->getNestedFilters().length(), 1);
    acDocManager->closeAll();
    EXPECT_EQ(createLayersFilter(AcArray<AcDbObjectId>(), L"x"), Acad::eNoDatabase);
}

}  // namespace
