#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/testing/RandomUndoSteps.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

// Names that differ in letter case only, and letters beyond ASCII that fold into ASCII ones.
const ACHAR* const kNames[] = {L"Сеть", L"СЕТЬ", L"сеть", L"Net", L"NET", L"ſ",    L"S",
                               L"s",    L"ı",    L"I",    L"Ёж",  L"ёЖ",  L"Other"};

// The answer of a walk over the whole table: the first standing record of the name in the
// table's order, else, when asked for, the last erased one.
AcDbObjectId Walked(const AcDbLayerTable& table, const ACHAR* name, bool includeErased) {
    AcDbObjectId erased;
    for (const AcDbObjectId& id : table.recordIds()) {
        AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForRead, true);
        if (record.openStatus() != Acad::eOk || !platform::db::SameName(record->name(), name))
            continue;
        if (!id.isErased()) return id;
        if (includeErased) erased = id;
    }
    return erased;
}

void ExpectLookUpsAsTheWalk(AcDbDatabase& drawing) {
    AcDbObjectPointer<AcDbLayerTable> layers(drawing.layerTableId(), AcDb::kForRead);
    ASSERT_EQ(layers.openStatus(), Acad::eOk);
    for (const ACHAR* name : kNames) {
        for (const bool includeErased : {false, true}) {
            AcDbObjectId found;
            const Acad::ErrorStatus es = layers->getAt(name, found, includeErased);
            const AcDbObjectId walked = Walked(*layers.object(), name, includeErased);
            EXPECT_EQ(found, walked) << platform::WideToUtf8(name) << " " << includeErased;
            EXPECT_EQ(es, walked.isNull() ? Acad::eKeyNotFound : Acad::eOk);
        }
        EXPECT_EQ(layers->has(name), !Walked(*layers.object(), name, false).isNull());
    }
}

class NameLookupSteps : public dbtest::DrawingTest, public ::testing::WithParamInterface<unsigned> {
protected:
    Acad::ErrorStatus Add(const ACHAR* name, std::vector<AcDbObjectId>& added) {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord;
        Acad::ErrorStatus es = layer->setName(name);
        AcDbObjectId id;
        if (es == Acad::eOk) es = layers->add(id, layer);
        if (es != Acad::eOk) {
            delete layer;
            return es;
        }
        layer->close();
        added.push_back(id);
        return es;
    }
};

// Random adds, renames, erasures, bring-backs, undos and redos: after every step each name,
// in every letter case, is found as a walk over the table finds it; so it is in the drawing
// saved and read back.
TEST_P(NameLookupSteps, EveryStepFindsWhatAWalkOverTheTableFinds) {
    std::vector<AcDbObjectId> added;
    dbtest::RandomUndoSteps steps(GetParam());
    const auto anyName = [&] { return kNames[steps.pick(std::size(kNames))]; };
    steps.run(
        db->undoLog(), 400, 3,
        [&](int) {
            const std::size_t kind = steps.pick(8);
            if (kind <= 2 || added.empty()) {
                Add(anyName(), added);
                return;
            }
            AcDbObjectPointer<AcDbLayerTableRecord> record(added[steps.pick(added.size())],
                                                           AcDb::kForWrite, true);
            if (record.openStatus() != Acad::eOk) return;
            if (kind <= 4)
                record->setName(anyName());
            else
                record->erase(!record->isErased());
        },
        [&] { ExpectLookUpsAsTheWalk(*db); });
    if (HasFailure()) return;
    dbtest::TempFolder folder;
    ASSERT_EQ(db->saveAs(folder.Wide("names.dxf").c_str()), Acad::eOk);
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(folder.Wide("names.dxf").c_str()), Acad::eOk);
    ExpectLookUpsAsTheWalk(read);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NameLookupSteps, ::testing::Values(1u, 2u, 3u, 20261231u));

}  // namespace
