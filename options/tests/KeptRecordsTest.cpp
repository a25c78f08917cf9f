// An option record keeps the layer and line type it found by name; what the drawing does to
// them between two entities, or another drawing, is seen as a look-up would see it.

#include <functional>
#include <memory>

#include "options/records/DeviceOpt.h"
#include "options/records/EntOptItem.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/TextOptItem.h"
#include "options/tests/OptionsTestSupport.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

constexpr const wchar_t* kLayer = L"ВЛ_СЕТЬ";
constexpr const wchar_t* kLinetype = L"KEST_DASH";

// Each call returns a record that has not looked up anything yet, which lets a test use a new one
// as the yardstick for a record already in use.
CEntOptItem NetOptions() {
    CEntOptItem record;
    record.layer = kLayer;
    record.linetype = kLinetype;
    record.linetypeFile = opttest::DataFile("kest.lin").wstring().c_str();
    record.color = 3;
    return record;
}

// A line styled with the record in that drawing, outside it.
std::unique_ptr<AcDbLine> Styled(const CEntOptItem& record, AcDbDatabase& database) {
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. The record
    // is const here, so whatever it remembers from a look-up is kept behind a const interface.
    EXPECT_TRUE(record.ApplyOptions(line.get(), &database));
    return line;
}

// Looks a name up in the table afresh, giving the tests an answer that does not depend on what a
// record remembers. AcDb's getAt passes over erased records by default, so a name that was erased
// and added again leads to the new record.
AcDbObjectId Found(const AcDbObjectId& tableId, const wchar_t* name) {
    AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
}

AcDbObjectId Layer(AcDbDatabase& database) { return Found(database.layerTableId(), kLayer); }
AcDbObjectId Linetype(AcDbDatabase& database) {
    return Found(database.linetypeTableId(), kLinetype);
}

// The id stays live and only the name moves away, so a remembered id is wrong here although
// nothing was erased.
void Rename(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForWrite);
    ASSERT_EQ(record->setName(L"ВЛ_СТАРЫЙ"), Acad::eOk);
}

void Erase(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForWrite);
    ASSERT_EQ(record->erase(), Acad::eOk);
}

// Erases the record and adds a new one of its name to its table.
template <class Record>
void EraseAndAddAgain(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbSymbolTableRecord> erased(id, AcDb::kForWrite);
    // Name and owner are both read while the erased record is still open; it is closed only after
    // its table has been opened.
    const std::wstring name = erased->name();
    ASSERT_EQ(erased->erase(), Acad::eOk);
    AcDbObjectPointer<AcDbSymbolTable> table(erased->ownerId(), AcDb::kForWrite);
    erased.close();
    AcDbObjectPointer<Record> again;
    again.create();
    // The name is set before the record is added, since the table files it by name. Afterwards the
    // table holds two records of this name, one erased and one live, with different ids.
    again->setName(name.c_str());
    ASSERT_EQ(table->add(again.object()), Acad::eOk);
}

// What the drawing does to the records between two entities.
struct Change {
    // Goes into the trace of the loop, so that a failure says which change caused it.
    const char* what;
    std::function<void(AcDbDatabase&)> make;
};

// The first entry changes nothing and covers the plain case of a remembered record used again. The
// others make the remembered layer or line type wrong in three ways: under another name, erased,
// or erased with a successor of the same name.
const Change kChanges[] = {
    {"nothing", [](AcDbDatabase&) {}},
    {"layer renamed", [](AcDbDatabase& d) { Rename(Layer(d)); }},
    {"layer erased", [](AcDbDatabase& d) { Erase(Layer(d)); }},
    {"layer erased and added again",
     [](AcDbDatabase& d) { EraseAndAddAgain<AcDbLayerTableRecord>(Layer(d)); }},
    {"line type renamed", [](AcDbDatabase& d) { Rename(Linetype(d)); }},
    {"line type erased", [](AcDbDatabase& d) { Erase(Linetype(d)); }},
    {"line type erased and added again",
     [](AcDbDatabase& d) { EraseAndAddAgain<AcDbLinetypeTableRecord>(Linetype(d)); }},
};

class KeptRecords : public dbtest::DrawingTest {};

// After each change the record styles an entity as a record that never found anything does:
// on the live layer and line type of its names.
TEST_F(KeptRecords, FollowRenamedErasedAndAddedRecords) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        // A new drawing for every change, so no entry sees what an earlier one did and their order
        // is free.
        AcDbDatabase drawing;
        const CEntOptItem kept = NetOptions();
        // This first styling makes the record find its layer and line type, so that there is
        // something remembered to go stale.
        const std::unique_ptr<AcDbLine> first = Styled(kept, drawing);
        change.make(drawing);
        // The kept record has to come before the new one. The other way round, the new record
        // would already have put a missing layer or line type back, and the kept one would not be
        // tested on a drawing that lacks it.
        const std::unique_ptr<AcDbLine> second = Styled(kept, drawing);
        const std::unique_ptr<AcDbLine> fresh = Styled(NetOptions(), drawing);
        // Take the renamed layer: the old id now answers to ВЛ_СТАРЫЙ and is not erased, so
        // checking for erasure alone would accept it. The line must be on the record that bears
        // the name now.
        EXPECT_EQ(second->layerId(), Layer(drawing));
        EXPECT_EQ(second->linetypeId(), Linetype(drawing));
        EXPECT_EQ(second->layerId(), fresh->layerId());
        EXPECT_EQ(second->linetypeId(), fresh->linetypeId());
        EXPECT_FALSE(second->layerId().isErased());
        EXPECT_FALSE(second->linetypeId().isErased());
    }
}

TEST_F(KeptRecords, AnEntityOfAnotherDrawingTakesThatDrawingsRecords) {
    const CEntOptItem kept = NetOptions();
    const std::unique_ptr<AcDbLine> here = Styled(kept, *db);
    // Two passes, so that the second drawing may stand where the first one stood. A record that
    // told drawings apart by address alone would then hand out ids of the deleted one.
    for (int i = 0; i < 2; ++i) {
        // A drawing made after another was deleted may take its address.
        AcDbDatabase other;
        const std::unique_ptr<AcDbLine> there = Styled(kept, other);
        EXPECT_EQ(there->layerId(), Layer(other));
        EXPECT_EQ(there->linetypeId(), Linetype(other));
        // The id itself must belong to the other drawing; an equal layer name would not show that.
        EXPECT_EQ(there->layerId().database(), &other);
    }
    // Going back to the first drawing must lead to the same ids as before, not to a second layer
    // or line type.
    const std::unique_ptr<AcDbLine> back = Styled(kept, *db);
    EXPECT_EQ(back->layerId(), here->layerId());
    EXPECT_EQ(back->linetypeId(), here->linetypeId());
}

// What the entity steps put on an entity, field by field.
struct CommonFields {
    AcDbObjectId layer, linetype, material;
    Adesk::UInt16 color;
    AcDb::LineWeight weight;
    double scale;

    // The values are copied out of the entity, so two entities can be compared in one step.
    explicit CommonFields(const AcDbEntity& entity)
        : layer(entity.layerId()),
          linetype(entity.linetypeId()),
          material(entity.materialId()),
          color(entity.colorIndex()),
          weight(entity.lineWeight()),
          scale(entity.linetypeScale()) {}
    // The defaulted comparison covers every member, so a field added to this struct is compared
    // without further work.
    bool operator==(const CommonFields&) const = default;
};

// Both types have to be named at the call, because they cannot be deduced from a lambda passed as
// a std::function.
template <class Record, class Entity>
void ExpectKeptStylesAsFresh(AcDbDatabase& database, std::function<void(Record&)> set) {
    Record kept;
    set(kept);
    // The second entity is the one of interest: it is styled from what the record found for the
    // first. The new record gets the same settings through the same function, so any difference
    // comes from what was remembered.
    Entity first, second, fresh;
    ASSERT_TRUE(kept.ApplyOptions(&first, &database));
    ASSERT_TRUE(kept.ApplyOptions(&second, &database));
    Record never;
    set(never);
    ASSERT_TRUE(never.ApplyOptions(&fresh, &database));
    EXPECT_EQ(CommonFields(second), CommonFields(fresh));
    // The first styling is compared too, so a wrong first look-up is told apart from a wrong
    // reuse.
    EXPECT_EQ(CommonFields(first), CommonFields(fresh));
}

TEST_F(KeptRecords, EveryKindStylesAsARecordThatFoundNothing) {
    const CString file = opttest::DataFile("kest.lin").wstring().c_str();
    // Takes the base record by reference, so the same settings serve every kind of record below.
    const auto common = [&](CEntOptItem& r) {
        r.layer = L"ВЛ_ПРОФИЛЬ";
        r.linetype = kLinetype;
        r.linetypeFile = file;
        r.color = 5;
        r.lineWeight = 25;
        r.linetypeScale = 2.0;
    };
    ExpectKeptStylesAsFresh<CEntOptItem, AcDbLine>(*db, common);
    ExpectKeptStylesAsFresh<CPolyOptItem, AcDbPolyline>(*db, [&](CPolyOptItem& r) {
        common(r);
        // The width, like the hatch pattern further down, makes the record's own step run along
        // with the shared ones. CommonFields does not compare either of them.
        r.globalWidth = 0.5;
    });
    ExpectKeptStylesAsFresh<CTextOptItem, AcDbText>(*db, [&](CTextOptItem& r) { common(r); });
    ExpectKeptStylesAsFresh<CMTextOptItem, AcDbMText>(*db, [&](CMTextOptItem& r) { common(r); });
    ExpectKeptStylesAsFresh<CHatchOptItem, AcDbHatch>(*db, [&](CHatchOptItem& r) {
        common(r);
        r.patternName = L"ANSI31";
    });
    ExpectKeptStylesAsFresh<CDeviceOpt, AcDbLine>(*db, [&](CDeviceOpt& r) {
        common(r);
        // The only kind here that is given a material, so this is where the material field of the
        // comparison has something to show.
        r.materialName = L"Global";
        r.materialByName = true;
    });
}

}  // namespace
