#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/RandomUndoSteps.h"

namespace {

using Ids = std::vector<AcDbObjectId>;

// Model space's entities or the layer table's records.
struct Container {
    const char* name;
    bool records;
};

// The two containers' faces, alike.
const Ids& MembersOf(const AcDbLayerTable& table) { return table.recordIds(); }
const Ids& MembersOf(const AcDbBlockTableRecord& block) { return block.entityIds(); }
const Ids& StandingOf(const AcDbLayerTable& table) { return table.standingRecordIds(); }
const Ids& StandingOf(const AcDbBlockTableRecord& block) { return block.standingEntityIds(); }
template <class Container>
struct IteratorOf;
template <>
struct IteratorOf<AcDbLayerTable> {
    using type = AcDbLayerTableIterator;
};
template <>
struct IteratorOf<AcDbBlockTableRecord> {
    using type = AcDbBlockTableRecordIterator;
};
Acad::ErrorStatus IdOf(AcDbLayerTableIterator& iterator, AcDbObjectId& id) {
    return iterator.getRecordId(id);
}
Acad::ErrorStatus IdOf(AcDbBlockTableRecordIterator& iterator, AcDbObjectId& id) {
    return iterator.getEntityId(id);
}

class StandingIds : public dbtest::DrawingTest,
                    public ::testing::WithParamInterface<std::tuple<Container, unsigned>> {
protected:
    bool records() const { return std::get<0>(GetParam()).records; }

    // What `read` finds in the container, open for read.
    template <class Read>
    auto read(Read read) {
        if (records()) {
            AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
            return read(*table);
        }
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        return read(*space);
    }
    Ids members() {
        return read([](const auto& container) { return MembersOf(container); });
    }
    Ids standing() {
        return read([](const auto& container) { return StandingOf(container); });
    }
    // What a walk of the whole list finds, skipping the erased ones or not.
    Ids walked(bool skipErased = true) {
        Ids ids;
        for (const AcDbObjectId& id : members())
            if (id.isValid() && !(skipErased && id.isErased())) ids.push_back(id);
        return ids;
    }
    // What the container's iterator finds: from the start skipping the erased ones, and from
    // the `widenAt`th on taking them too.
    Ids iterated(std::size_t widenAt) {
        return read([&](const auto& container) {
            Ids ids;
            using Iterator = typename IteratorOf<std::remove_cvref_t<decltype(container)>>::type;
            Iterator* raw = nullptr;
            EXPECT_EQ(container.newIterator(raw, true, widenAt > 0), Acad::eOk);
            const std::unique_ptr<Iterator> iterator(raw);
            for (; !iterator->done(); iterator->step(true, ids.size() < widenAt)) {
                AcDbObjectId id;
                EXPECT_EQ(IdOf(*iterator, id), Acad::eOk);
                ids.push_back(id);
            }
            return ids;
        });
    }
    // Where a walk that skips erased members stands after a seek of the member, erased or not.
    AcDbObjectId sought(const AcDbObjectId& member) {
        return read([&](const auto& container) {
            using Iterator = typename IteratorOf<std::remove_cvref_t<decltype(container)>>::type;
            Iterator* raw = nullptr;
            EXPECT_EQ(container.newIterator(raw), Acad::eOk);
            const std::unique_ptr<Iterator> iterator(raw);
            AcDbObjectId id;
            if (iterator->seek(member) == Acad::eOk) IdOf(*iterator, id);
            return id;
        });
    }
    // The walk skipping erased ones up to the `widenAt`th, then taking every one after it.
    Ids widenedWalk(std::size_t widenAt) {
        if (widenAt == 0) return walked(false);
        const Ids skipping = walked(true);
        if (widenAt > skipping.size()) return skipping;
        Ids ids(skipping.begin(), skipping.begin() + static_cast<std::ptrdiff_t>(widenAt));
        const Ids all = walked(false);
        const auto last = std::find(all.begin(), all.end(), ids.back());
        ids.insert(ids.end(), last + 1, all.end());
        return ids;
    }
    AcDbObjectId addMember(int step) {
        if (!records()) return add(new AcDbLine(AcGePoint3d(step, 1, 0), {}));
        const std::wstring name = L"L" + std::to_wstring(++m_layers);
        return addRecord<AcDbLayerTableRecord>(db->layerTableId(), name.c_str());
    }
    static Acad::ErrorStatus Erase(const AcDbObjectId& id, bool erasing) {
        AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite, true);
        return object->erase(erasing);
    }

private:
    int m_layers = 0;
};

// Adds, erasures, members brought back, undo and redo in random groups, with the standing
// members asked between some of them: they are always those a whole walk finds, in order, and
// so are those an iterator finds, however far it skips the erased ones; it seeks any member.
TEST_P(StandingIds, AreThoseAWholeWalkFindsAfterEveryStep) {
    Ids all;
    for (int i = 0; i < 8; ++i) all.push_back(addMember(i));
    dbtest::RandomUndoSteps steps(std::get<1>(GetParam()));
    const auto check = [&] {
        ASSERT_EQ(standing(), walked());
        const std::size_t widenAt = steps.pick(walked().size() + 2);
        ASSERT_EQ(iterated(widenAt), widenedWalk(widenAt)) << "widened at " << widenAt;
        const Ids all = walked(false);
        const AcDbObjectId member = all[steps.pick(all.size())];
        ASSERT_EQ(sought(member), member);
    };
    steps.run(
        db->undoLog(), 600, 4,
        [&](int step) {
            const Ids now = walked();
            const std::size_t kind = steps.pick(4);
            if (kind == 0 || now.size() < 3) {
                all.push_back(addMember(step));
            } else if (kind == 1) {
                const AcDbObjectId& id = all[steps.pick(all.size())];
                if (id.isErased()) {
                    ASSERT_EQ(Erase(id, false), Acad::eOk);
                }
            } else {
                // The first layer, "0", is not the user's to erase.
                const std::size_t first = records() ? 1 : 0;
                ASSERT_EQ(Erase(now[first + steps.pick(now.size() - first)], true), Acad::eOk);
            }
            if (steps.pick(3) == 0) check();
        },
        check);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StandingIds,
                         ::testing::Combine(::testing::Values(Container{"entities", false},
                                                              Container{"records", true}),
                                            ::testing::Values(1u, 2u, 20270101u)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
