/*
 * Builds trees of layer filters, stores them in a drawing through the layer filter manager and
 * reads them back, from the same database or from a saved file. Read and Group do the tree work,
 * while editStoredGroups goes beneath the manager to the record in the layer table's extension
 * dictionary, so a test can change the stored groups directly. A tree is a separate copy of what
 * is stored: changing it has no effect on the drawing until setFilters is called, and it is owned
 * by the caller before and after that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerFilter.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Xrecord.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class LayerFilters : public dbtest::DrawingTest {
protected:
    AcDbObjectId addLayer(const wchar_t* name) {
        return addRecord<AcDbLayerTableRecord>(db->layerTableId(), name);
    }

    // The stored groups of the first filter under the root.
    std::vector<platform::db::GroupValue> storedGroups() {
        // An edit that does nothing makes this a read, though the record is still opened for write
        // and set to the same groups.
        return editStoredGroups([](std::vector<platform::db::GroupValue>&) {});
    }
    // Follows the layer table's extension dictionary to the record F00000, turns its chain into
    // values, lets the edit change them and writes them back. A filter must have been stored under
    // the root before, or the lookups on the way fail. The checks are EXPECT because a function
    // that returns a value cannot use ASSERT. The edited groups are returned, so a test can
    // compare them with a later reading.
    template <class Edit>
    std::vector<platform::db::GroupValue> editStoredGroups(Edit edit) {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
        AcDbObjectPointer<AcDbDictionary> extension(layers->extensionDictionary(), AcDb::kForRead);
        AcDbObjectId filtersId;
        EXPECT_EQ(extension->getAt(L"ACLYDICTIONARY", filtersId), Acad::eOk);
        AcDbObjectPointer<AcDbDictionary> filters(filtersId, AcDb::kForRead);
        AcDbObjectId recordId;
        EXPECT_EQ(filters->getAt(L"F00000", recordId), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
        resbuf* data = nullptr;
        record->rbChain(&data);
        const ResBufChain chain(data);
        std::vector<platform::db::GroupValue> groups;
        for (const resbuf* item = data; item != nullptr; item = item->rbnext)
            EXPECT_TRUE(platform::db::FromResBuf(*item, groups.emplace_back()));
        edit(groups);
        EXPECT_EQ(record->setFromRbChain(*platform::db::ToResBufChain(groups)), Acad::eOk);
        return groups;
    }

    // The root owns the whole tree; current only points into it and is valid no longer than root
    // is.
    struct Tree {
        std::unique_ptr<AcLyLayerFilter> root;
        AcLyLayerFilter* current = nullptr;
    };
    static Tree Read(AcDbDatabase& database) {
        AcLyLayerFilter* root = nullptr;
        Tree tree;
        EXPECT_EQ(aclyGetLayerFilterManager(&database)->getFilters(root, tree.current), Acad::eOk);
        // getFilters hands out a raw root, which is adopted here so that the tree is deleted with
        // the Tree.
        tree.root.reset(root);
        return tree;
    }
    // The parent takes over the new group once addNested succeeds, so the returned pointer is for
    // use only and must not be deleted while the group is nested.
    static AcLyLayerGroup* Group(const wchar_t* name, AcLyLayerFilter* parent) {
        auto* group = new AcLyLayerGroup;
        group->setName(name);
        EXPECT_EQ(parent->addNested(group), Acad::eOk);
        return group;
    }
};

TEST_F(LayerFilters, AFreshDrawingHasOnlyTheRootAndItIsCurrent) {
    const Tree tree = Read(*db);
    EXPECT_STREQ(tree.root->name(), L"All");
    EXPECT_FALSE(tree.root->allowRename());
    EXPECT_EQ(tree.root->setName(L"Other"), Acad::eInvalidInput);
    EXPECT_EQ(tree.current, tree.root.get());
    EXPECT_EQ(tree.root->getNestedFilters().length(), 0);
    EXPECT_EQ(aclyGetLayerFilterManager(nullptr), nullptr);
}

TEST_F(LayerFilters, ATreeOfGroupsIsStoredWithItsCurrentFilterAndSurvivesAFile) {
    const AcDbObjectId pipes = addLayer(L"Трубы");
    const AcDbObjectId axes = addLayer(L"Оси");
    {
        Tree tree = Read(*db);
        AcLyLayerGroup* network = Group(L"Сеть", tree.root.get());
        network->addLayerId(pipes);
        network->addLayerId(axes);
        AcLyLayerGroup* inner = Group(L"Оси сети", network);
        inner->addLayerId(axes);
        Group(L"Пустая", tree.root.get());
        // The tree is deleted at the end of this block, so what is read later can come only from
        // what was stored in the drawing.
        ASSERT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(tree.root.get(), inner),
                  Acad::eOk);
    }
    dbtest::TempFolder folder;
    const auto path = folder / "filters.dxf";
    ASSERT_EQ(db->saveAs(dbtest::Wide(path).c_str()), Acad::eOk);
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDwgFile(dbtest::Wide(path).c_str()), Acad::eOk);
    const Tree tree = Read(read);
    const AcArray<AcLyLayerFilter*>& top = tree.root->getNestedFilters();
    ASSERT_EQ(top.length(), 2);
    EXPECT_STREQ(top[0]->name(), L"Сеть");
    EXPECT_STREQ(top[1]->name(), L"Пустая");
    const auto* network = dynamic_cast<const AcLyLayerGroup*>(top[0]);
    ASSERT_NE(network, nullptr);
    ASSERT_EQ(network->layerIds().length(), 2);
    // Compared by handle because the two layers belong to different databases, and an id is good
    // for its own database only.
    EXPECT_EQ(network->layerIds()[0].handle(), pipes.handle());
    ASSERT_EQ(network->getNestedFilters().length(), 1);
    // The current filter is found two levels down, as the very object in the tree and not a copy
    // of it.
    EXPECT_EQ(tree.current, network->getNestedFilters()[0]);
    EXPECT_EQ(tree.current->parent(), network);
}

TEST_F(LayerFilters, GroupsOfNoMeaningHereStayInTheirPlaceWhenTheTreeIsStoredAgain) {
    {
        Tree tree = Read(*db);
        Group(L"Сеть", tree.root.get());
        ASSERT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(tree.root.get(), nullptr),
                  Acad::eOk);
    }
    using platform::db::GroupValue;
    const std::vector<GroupValue> edited = editStoredGroups([](std::vector<GroupValue>& groups) {
        // Element 1 holds the filter's name, so this group lands right after the name and the next
        // one at the very end: one place amid the known groups and one behind them.
        groups.insert(groups.begin() + 2, GroupValue{91, Adesk::Int32(7)});
        groups.push_back({40, 2.5});
    });
    {
        Tree tree = Read(*db);
        ASSERT_EQ(tree.root->getNestedFilters().length(), 1);
        ASSERT_EQ(tree.root->getNestedFilters()[0]->setName(L"Сети"), Acad::eOk);
        ASSERT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(tree.root.get(), nullptr),
                  Acad::eOk);
    }
    std::vector<GroupValue> expected = edited;
    // Only the name may differ after the rename; the two foreign groups must keep both their
    // values and their positions.
    expected[1].value = std::wstring(L"Сети");
    EXPECT_EQ(storedGroups(), expected);
}

TEST_F(LayerFilters, StoringAgainReplacesTheTree) {
    {
        Tree tree = Read(*db);
        Group(L"Первая", tree.root.get());
        Group(L"Вторая", tree.root.get());
        ASSERT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(tree.root.get(), nullptr),
                  Acad::eOk);
    }
    {
        Tree tree = Read(*db);
        AcLyLayerFilter* first = tree.root->getNestedFilters()[0];
        ASSERT_EQ(tree.root->removeNested(first), Acad::eOk);
        // removeNested gives the filter back to the caller, who has to delete it.
        delete first;
        ASSERT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(tree.root.get(), tree.root.get()),
                  Acad::eOk);
    }
    const Tree tree = Read(*db);
    // Two filters were stored first and one the second time, so anything left of the old tree
    // would make this 2.
    ASSERT_EQ(tree.root->getNestedFilters().length(), 1);
    EXPECT_STREQ(tree.root->getNestedFilters()[0]->name(), L"Вторая");
    EXPECT_EQ(tree.current, tree.root.get());
}

TEST_F(LayerFilters, RefusalsOfTheTreeAndTheManager) {
    Tree tree = Read(*db);
    AcLyLayerGroup* group = Group(L"Сеть", tree.root.get());
    // Kept in a unique_ptr because a refused addNested leaves the filter with the caller.
    auto twin = std::make_unique<AcLyLayerGroup>();
    twin->setName(L"Сеть");
    EXPECT_EQ(tree.root->addNested(twin.get()), Acad::eDuplicateKey);
    // The group's own name is taken under this parent too, yet being nested already is what gets
    // reported, not the duplicate name.
    EXPECT_EQ(tree.root->addNested(group), Acad::eInvalidInput);
    EXPECT_EQ(tree.root->addNested(nullptr), Acad::eInvalidInput);
    EXPECT_EQ(group->addLayerId(AcDbObjectId()), Acad::eNullObjectId);
    const AcDbObjectId layer = addLayer(L"Трубы");
    EXPECT_EQ(group->addLayerId(layer), Acad::eOk);
    EXPECT_EQ(group->addLayerId(layer), Acad::eDuplicateKey);
    EXPECT_EQ(group->removeLayerId(layer), Acad::eOk);
    EXPECT_EQ(group->removeLayerId(layer), Acad::eKeyNotFound);
    // The twin was never nested, so it cannot be the current filter of this tree.
    EXPECT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(tree.root.get(), twin.get()),
              Acad::eInvalidInput);
    EXPECT_EQ(aclyGetLayerFilterManager(db.get())->setFilters(nullptr, nullptr),
              Acad::eInvalidInput);
}

}  // namespace
