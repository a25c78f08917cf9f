/*
 * Checks that symbol table names are unique and found regardless of letter case, and that lookups
 * by name stay true through adds, renames, cancels and a second drawing. The fixture's tests share
 * a drawing, `db`, and mostly fill it through `AddLayer`, then reopen the layer table to ask what
 * it finds. A table or record opened through `AcDbObjectPointer` is released at the end of its
 * scope, so the braces and helper lambdas decide when an object is free to be opened again. Where
 * a test cancels, it opens a raw pointer instead, and `cancel` takes the place of `close`.
 */
#include <utility>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/db/tests/SampleDrawing.h"
#include "platform/testing/TableRow.h"

namespace {

// ASCII letters are folded without the locale; the answer stays the locale's, letters beyond
// ASCII that fold into ASCII ones included.
TEST(SameName, FoldsLetterCaseAsTheLocaleDoes) {
    // The reference answer: equal lengths, then each pair of characters compared after
    // upper-casing by the locale. Unequal lengths are refused first, which also keeps `b[i]`
    // within range.
    const auto byLocale = [](std::wstring_view a, std::wstring_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (KestToUpper(a[i]) != KestToUpper(b[i])) return false;
        return true;
    };
    // The last four rows are edges. `[` is 0x5B and `{` is 0x7B, 0x20 apart just as `A` and `a`
    // are, so a fold that merely masks that bit would wrongly match `a[` with `A{`. `x` against
    // `xy` differs in length alone, and two empty names match.
    const std::pair<const wchar_t*, const wchar_t*> pairs[] = {{L"ByLayer", L"BYLAYER"},
                                                               {L"*Model_Space", L"*Paper_Space"},
                                                               {L"abc", L"abd"},
                                                               {L"Сети_Тепло", L"СЕТИ_ТЕПЛО"},
                                                               {L"ı", L"I"},
                                                               {L"ſ", L"s"},
                                                               {L"a[", L"A{"},
                                                               {L"x", L"xy"},
                                                               {L"", L""}};
    for (const auto& [a, b] : pairs)
        EXPECT_EQ(platform::db::SameName(a, b), byLocale(a, b)) << a << " / " << b;
    // These two state the answer outright, so they hold even if the reference and `SameName` were
    // to be wrong in the same way.
    EXPECT_TRUE(platform::db::SameName(L"ByLayer", L"bylayer"));
    EXPECT_FALSE(platform::db::SameName(L"a[", L"A{"));
}

class SymbolTables : public dbtest::DrawingTest {
protected:
    // Names the layer before adding it, and returns the first refusal, whichever of the two steps
    // it came from. A layer the table took is closed, since the drawing then owns it; a refused
    // one still belongs to the caller and is deleted.
    Acad::ErrorStatus AddLayer(const ACHAR* name, AcDbObjectId* id = nullptr) {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord;
        Acad::ErrorStatus es = layer->setName(name);
        AcDbObjectId added;
        if (es == Acad::eOk) es = layers->add(added, layer);
        if (es == Acad::eOk)
            layer->close();
        else
            delete layer;
        // Written on failure too: when `setName` refuses, the caller's id is overwritten with a
        // default one, not left as it was.
        if (id != nullptr) *id = added;
        return es;
    }
};

TEST_F(SymbolTables, NamesAreFoundWithoutRegardToLetterCase) {
    AcDbObjectId id;
    ASSERT_EQ(AddLayer(L"Сети_Тепло", &id), Acad::eOk);
    AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
    // The spelling as stored, all capitals and all small letters must lead to the same id.
    for (const ACHAR* name : {L"Сети_Тепло", L"СЕТИ_ТЕПЛО", L"сети_тепло"}) {
        AcDbObjectId found;
        EXPECT_EQ(layers->getAt(name, found), Acad::eOk);
        EXPECT_EQ(found, id);
    }
    AcDbObjectId missing;
    EXPECT_EQ(layers->getAt(L"Сети_Холод", missing), Acad::eKeyNotFound);
    EXPECT_TRUE(missing.isNull());
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(layers->getAt(L"сети_тепло", record, AcDb::kForRead), Acad::eOk);
    // Folding serves the comparison alone: a record found by its small-letter name still gives
    // back the spelling it was added with.
    const ACHAR* stored = nullptr;
    record->getName(stored);
    EXPECT_STREQ(stored, L"Сети_Тепло");
    record->close();
}

TEST_F(SymbolTables, AddAndRenameRefuseBadAndTakenNames) {
    // The rows run in order on one drawing, and the second depends on the first: `трубы` is
    // refused because `Трубы` was just added. An asterisk is accepted at the start of a name but
    // refused in `a*`.
    const struct {
        const ACHAR* name;
        Acad::ErrorStatus expected;
    } cases[] = {
        {L"Трубы", Acad::eOk},
        {L"трубы", Acad::eDuplicateRecordName},
        {L"", Acad::eInvalidSymbolTableName},
        {L"a|b", Acad::eInvalidSymbolTableName},
        {L"a<b", Acad::eInvalidSymbolTableName},
        {L"a*", Acad::eInvalidSymbolTableName},
        {L"*Лишний", Acad::eOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(AddLayer(c.name), c.expected) << platform::WideToUtf8(c.name);
    }
    AcDbObjectId other;
    ASSERT_EQ(AddLayer(L"Other", &other), Acad::eOk);
    AcDbObjectPointer<AcDbLayerTableRecord> record(other, AcDb::kForWrite);
    // `TRUBY` is in Latin letters, so it doesn't clash with the Cyrillic `Трубы`, while `ТРУБЫ`
    // differs from it by case alone and is refused. The record can then take `Other` again, its
    // own earlier name, because the first rename released it.
    EXPECT_EQ(record->setName(L"TRUBY"), Acad::eOk);
    EXPECT_EQ(record->setName(L"ТРУБЫ"), Acad::eDuplicateRecordName);
    EXPECT_EQ(record->setName(L"Other"), Acad::eOk);
}

// Lookups go through an index by name; each way a name changes must reach it.
TEST_F(SymbolTables, ARecordIsFoundByTheNameItHasNow) {
    AcDbObjectId id;
    ASSERT_EQ(AddLayer(L"Старый", &id), Acad::eOk);
    // Opens the table afresh for each question and turns a failed lookup into the null id, so
    // results can be compared directly.
    const auto found = [&](const ACHAR* name) {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
        AcDbObjectId at;
        return layers->getAt(name, at) == Acad::eOk ? at : AcDbObjectId::kNull;
    };
    // Asked before the rename to show that the old name did resolve; without this the null result
    // after the rename would prove little.
    ASSERT_EQ(found(L"старый"), id);
    {
        AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
        ASSERT_EQ(record->setName(L"Новый"), Acad::eOk);
    }
    EXPECT_TRUE(found(L"Старый").isNull());
    EXPECT_EQ(found(L"НОВЫЙ"), id);
    {
        // A rename that is cancelled must leave the index as it was before the open: the cancelled
        // name finds nothing and `Новый` finds the record again.
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(record->setName(L"Отменённый"), Acad::eOk);
        ASSERT_EQ(record->cancel(), Acad::eOk);
    }
    EXPECT_TRUE(found(L"Отменённый").isNull());
    EXPECT_EQ(found(L"Новый"), id);
    // Adding goes by current names as well: the abandoned `Старый` is free for a new layer, while
    // `Новый` is taken.
    EXPECT_EQ(AddLayer(L"Старый"), Acad::eOk);
    EXPECT_EQ(AddLayer(L"Новый"), Acad::eDuplicateRecordName);
}

// Each drawing's index follows the renames in that drawing, whichever drawing renamed last.
TEST_F(SymbolTables, EachDrawingFindsItsRecordsByTheirNamesWhileAnotherRenamesItsOwn) {
    // A second drawing beside the fixture's. Both get a layer of the same name, which is allowed
    // because names are unique within a table, not across drawings.
    AcDbDatabase other;
    const auto add = [](AcDbDatabase& drawing, const ACHAR* name) {
        AcDbObjectPointer<AcDbLayerTable> layers(drawing.layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        AcDbObjectId id;
        if (layers->add(id, layer) == Acad::eOk) layer->close();
        return id;
    };
    const auto found = [](AcDbDatabase& drawing, const ACHAR* name) {
        AcDbObjectPointer<AcDbLayerTable> layers(drawing.layerTableId(), AcDb::kForRead);
        AcDbObjectId at;
        return layers->getAt(name, at) == Acad::eOk ? at : AcDbObjectId::kNull;
    };
    const auto rename = [](const AcDbObjectId& id, const ACHAR* name) {
        AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
        return record->setName(name);
    };
    const AcDbObjectId mine = add(*db, L"Общий");
    const AcDbObjectId theirs = add(other, L"Общий");
    ASSERT_FALSE(mine.isNull());
    ASSERT_FALSE(theirs.isNull());
    // Both drawings are asked before either rename, so each has answered for the shared name by
    // the time the other one changes.
    ASSERT_EQ(found(*db, L"Общий"), mine);
    ASSERT_EQ(found(other, L"Общий"), theirs);
    ASSERT_EQ(rename(theirs, L"Чужой"), Acad::eOk);
    EXPECT_EQ(found(*db, L"Общий"), mine);
    EXPECT_TRUE(found(*db, L"Чужой").isNull());
    // Now the renames have happened in both drawings, the fixture's last. Each must find its own
    // new name, and neither the shared old name nor, in the other drawing, the name given here.
    ASSERT_EQ(rename(mine, L"Свой"), Acad::eOk);
    EXPECT_EQ(found(*db, L"Свой"), mine);
    EXPECT_TRUE(found(*db, L"Общий").isNull());
    EXPECT_EQ(found(other, L"Чужой"), theirs);
    EXPECT_TRUE(found(other, L"Свой").isNull());
    EXPECT_TRUE(found(other, L"Общий").isNull());
}

// A cancelled table keeps the records it held when it was opened, in their order, and
// no longer finds those added since.
TEST_F(SymbolTables, ACancelledTableLosesTheRecordsAddedSinceItWasOpened) {
    AcDbObjectId first, second;
    ASSERT_EQ(AddLayer(L"Первый", &first), Acad::eOk);
    ASSERT_EQ(AddLayer(L"Второй", &second), Acad::eOk);
    // Collects the ids in the iterator's order. `newIterator` hands the iterator to the caller,
    // hence the `delete`.
    const auto listed = [&] {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
        std::vector<AcDbObjectId> ids;
        AcDbLayerTableIterator* iterator = nullptr;
        layers->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbObjectId id;
            iterator->getRecordId(id);
            ids.push_back(id);
        }
        delete iterator;
        return ids;
    };
    // Three ids here: layer `0`, which a new drawing already has, then `Первый` and `Второй`. The
    // table holds five while it is open below, and must be back to these three after the cancel.
    const std::vector<AcDbObjectId> before = listed();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(acdbOpenObject(layers, db->layerTableId(), AcDb::kForWrite), Acad::eOk);
    for (const ACHAR* name : {L"Третий", L"Четвёртый"}) {
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(name);
        ASSERT_EQ(layers->add(layer), Acad::eOk);
        layer->close();
    }
    // Shows that the new names can be found before the cancel, so the failed lookups afterwards
    // are the cancel's doing.
    EXPECT_TRUE(layers->has(L"третий"));
    ASSERT_EQ(layers->cancel(), Acad::eOk);
    EXPECT_EQ(listed(), before);
    AcDbObjectPointer<AcDbLayerTable> read(db->layerTableId(), AcDb::kForRead);
    AcDbObjectId found;
    EXPECT_EQ(read->getAt(L"Третий", found), Acad::eKeyNotFound);
    EXPECT_EQ(read->getAt(L"Четвёртый", found), Acad::eKeyNotFound);
    // The lookup by name must still work for a record older than the open, not just forget the
    // newer ones.
    EXPECT_EQ(read->getAt(L"второй", found), Acad::eOk);
    EXPECT_EQ(found, second);
}

// Each record has one thing wrong, so each error code has a single cause. The records live on the
// stack, which works because a refused `add` leaves them with the caller.
TEST_F(SymbolTables, AddRefusesATableNotOpenForWriteAndARecordOfAnotherKind) {
    AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
    AcDbLayerTableRecord layer;
    layer.setName(L"X");
    EXPECT_EQ(layers->add(&layer), Acad::eNotOpenForWrite);
    // From here the table is open for write, so the next two refusals come from the record itself:
    // first its kind, then its missing name.
    layers->upgradeOpen();
    AcDbRegAppTableRecord app;
    app.setName(L"Y");
    EXPECT_EQ(layers->add(&app), Acad::eWrongObjectType);
    AcDbLayerTableRecord unnamed;
    EXPECT_EQ(layers->add(&unnamed), Acad::eInvalidInput);
}

TEST_F(SymbolTables, TheDefaultDrawingHoldsWhatEveryDrawingHolds) {
    using platform::db::TableKind;
    // Each row must give a non-null id from `FindRecord` in a drawing to which the test has added
    // nothing.
    const struct {
        TableKind table;
        const ACHAR* name;
    } records[] = {{TableKind::kLayer, L"0"},
                   {TableKind::kLinetype, L"ByBlock"},
                   {TableKind::kLinetype, L"ByLayer"},
                   {TableKind::kLinetype, L"Continuous"},
                   {TableKind::kTextStyle, L"Standard"},
                   {TableKind::kRegApp, L"ACAD"},
                   {TableKind::kDimStyle, L"Standard"},
                   {TableKind::kViewport, L"*Active"},
                   {TableKind::kBlock, ACDB_MODEL_SPACE},
                   {TableKind::kBlock, ACDB_PAPER_SPACE}};
    for (const auto& r : records)
        EXPECT_FALSE(platform::db::FindRecord(db.get(), r.table, r.name).isNull())
            << platform::WideToUtf8(r.name);
    EXPECT_EQ(db->clayer(), platform::db::FindRecord(db.get(), TableKind::kLayer, L"0"));
    EXPECT_TRUE(db->groupDictionaryId().isValid());
    EXPECT_TRUE(db->layoutDictionaryId().isValid());
    AcDbObjectPointer<AcDbBlockTableRecord> model(db->modelSpaceId());
    EXPECT_TRUE(model->isLayout());
    AcDbObjectPointer<AcDbViewportTableRecord> active(
        platform::db::FindRecord(db.get(), TableKind::kViewport, L"*Active"));
    EXPECT_EQ(active->number(), 2);
}

TEST_F(SymbolTables, IteratorsGoBothWaysAndTypedAccessOpensTheRecordKind) {
    ASSERT_EQ(AddLayer(L"A"), Acad::eOk);
    ASSERT_EQ(AddLayer(L"B"), Acad::eOk);
    AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
    AcDbLayerTableIterator* iterator = nullptr;
    // `false` here starts the walk at the last record, and `step(false)` moves it towards the
    // first; the two have to agree for the walk to cover the table.
    layers->newIterator(iterator, false);
    std::vector<std::wstring> names;
    for (; !iterator->done(); iterator->step(false)) {
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(iterator->getRecord(layer, AcDb::kForRead), Acad::eOk);
        // The name is copied into the vector before the layer is closed, so the list doesn't
        // depend on the record staying open.
        names.push_back(layer->name());
        layer->close();
    }
    delete iterator;
    // The reverse of the order of adding: `0` came with the drawing, then `A`, then `B`.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"B", L"A", L"0"}));
}

}  // namespace
