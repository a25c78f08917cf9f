/*
 * Checks that HoldsDefaults notices when an entity differs from the drawing's defaults, and that
 * setDatabaseDefaults makes it agree again. The main test runs each change of a property against
 * each kind of entity; the second covers a text whose height was never set. A property added to
 * the defaults needs a row among the changes to be covered here.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/entities/EntityDefaults.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

class EntityDefaults : public dbtest::DrawingTest {
protected:
    AcDbObjectId AddLayer(const ACHAR* name) {
        return addRecord<AcDbLayerTableRecord>(db->layerTableId(), name);
    }

    AcDbObjectId AddStyle(const ACHAR* name) {
        return addRecord<AcDbTextStyleTableRecord>(db->textStyleTableId(), name);
    }

    // The defaults are taken from the drawing anew at each call, so the answer always refers to
    // its present settings.
    bool Holds(const AcDbEntity& entity) {
        return platform::db::HoldsDefaults(entity, platform::db::DatabaseDefaults(*db), *db);
    }
};

// Each change of a property the defaults set is seen, and setting the defaults again is held.
TEST_F(EntityDefaults, EveryPropertyTheDefaultsSetIsCompared) {
    // The new layer and text style are never made current, so giving them to an entity must count
    // as a departure from the defaults.
    const AcDbObjectId layer = AddLayer(L"Другой");
    const AcDbObjectId style = AddStyle(L"Другой");
    AcDbObjectId continuous;
    {
        AcDbObjectPointer<AcDbLinetypeTable> linetypes(db->linetypeTableId(), AcDb::kForRead);
        ASSERT_EQ(linetypes->getAt(L"Continuous", continuous), Acad::eOk);
    }
    const AcDbObjectId global = platform::db::FindMaterial(db.get(), L"Global");
    ASSERT_FALSE(global.isNull());
    // If Continuous were the current line type, setting it would change nothing and the check
    // further down would fail for the wrong reason.
    ASSERT_NE(continuous, db->celtype());
    struct Kind {
        const char* name;
        std::function<AcDbEntity*()> make;
        bool text;
    };
    const std::vector<Kind> kinds = {
        {"line",
         [] {
             return new AcDbLine({0, 0, 0}, {1, 0, 0});
         },
         false},
        {"text",
         [] {
             return new AcDbText({0, 0, 0}, L"T", AcDbObjectId::kNull, 2.5);
         },
         true},
        {"multiline text",
         [] {
             auto* mtext = new AcDbMText;
             mtext->setContents(L"M");
             mtext->setTextHeight(2.5);
             return mtext;
         },
         true},
    };
    struct Change {
        const char* name;
        std::function<Acad::ErrorStatus(AcDbEntity&)> apply;
        bool textOnly;
    };
    const std::vector<Change> changes = {
        {"layer", [&](AcDbEntity& e) { return e.setLayer(layer); }, false},
        {"line type", [&](AcDbEntity& e) { return e.setLinetype(continuous); }, false},
        {"colour", [](AcDbEntity& e) { return e.setColorIndex(1); }, false},
        {"companion index",
         [](AcDbEntity& e) {
             AcCmColor color;
             color.setCompanionIndex(3);
             return e.setColor(color);
         },
         false},
        {"line weight", [](AcDbEntity& e) { return e.setLineWeight(AcDb::kLnWt030); }, false},
        {"line-type scale", [](AcDbEntity& e) { return e.setLinetypeScale(2.0); }, false},
        {"material", [&](AcDbEntity& e) { return e.setMaterial(global); }, false},
        {"text style",
         [&](AcDbEntity& e) {
             // A multiline text is not a kind of AcDbText, so the first cast gives null for it and
             // the second one applies. Rows marked textOnly are skipped for a line, so one of the
             // two casts always fits.
             if (auto* text = AcDbText::cast(&e)) return text->setTextStyle(style);
             return AcDbMText::cast(&e)->setTextStyle(style);
         },
         true},
    };
    for (const Kind& kind : kinds) {
        const AcDbObjectId id = add(kind.make());
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        entity->setDatabaseDefaults(db.get());
        EXPECT_TRUE(Holds(*entity)) << kind.name;
        for (const Change& change : changes) {
            if (change.textOnly && !kind.text) continue;
            ASSERT_EQ(change.apply(*entity), Acad::eOk) << kind.name << ", " << change.name;
            EXPECT_FALSE(Holds(*entity)) << kind.name << ", " << change.name;
            // Puts the entity back before the next change, so each change is tested alone. Without
            // it the first difference would remain and hide a later property that is not compared.
            entity->setDatabaseDefaults(db.get());
            EXPECT_TRUE(Holds(*entity)) << kind.name << ", " << change.name;
        }
    }
}

// A text with no height takes the drawing's: until then it does not hold the defaults.
TEST_F(EntityDefaults, ATextWithoutHeightDoesNotHoldThem) {
    AcDbText text({0, 0, 0}, L"T", db->textstyle(), 0.0);
    text.setDatabaseDefaults(db.get());
    EXPECT_DOUBLE_EQ(text.height(), db->textsize());
    EXPECT_TRUE(Holds(text));
    AcDbText bare({0, 0, 0}, L"T", db->textstyle(), 0.0);
    // Copies the general properties, such as layer and colour, from a text that holds the
    // defaults, but not the height. The style was given at construction, so the height of 0 is the
    // difference left to find.
    ASSERT_EQ(bare.setPropertiesFrom(&text), Acad::eOk);
    EXPECT_FALSE(Holds(bare));
}

}  // namespace
