/*
 * Applies option records to drawing entities and reads the result back from the entity itself. A
 * record is filled in by hand and handed an open entity, with the drawing passed alongside where
 * the entity is not yet in one. The entity's getters then show what was written, what was left
 * alone and which kinds of entity were refused. Entities that live in the drawing are reached
 * through scoped pointers, and the point where such a scope closes matters to several checks.
 */
#include <functional>

#include "notes/KestSection/KestSection.h"
#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/ObjectIterator.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/testing/BlockDrawing.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/rx/DynamicLinker.h"

namespace {

class ApplyRecords : public dbtest::DrawingTest {};

TEST_F(ApplyRecords, PolylineOptionsSetGenerationAndAWidthOnlyAboveNothing) {
    CPolyOptItem record;
    record.layer = L"ВЛ_КОНТУР";
    // The record asks for the opposite of what the polyline is given below, so the false read back
    // must have been written by the record and is not a default.
    record.plinegen = false;
    record.globalWidth = 0.5;
    AcDbPolyline polyline;
    polyline.addVertexAt(0, {0, 0});
    polyline.addVertexAt(1, {5, 0});
    polyline.setPlinegen(true);
    ASSERT_TRUE(record.ApplyOptions(&polyline, db.get()));
    EXPECT_FALSE(polyline.hasPlinegen());
    double width = 0.0;
    ASSERT_EQ(polyline.getConstantWidth(width), Acad::eOk);
    EXPECT_EQ(width, 0.5);
    EXPECT_EQ(std::wstring(polyline.layer().kwszPtr()), L"ВЛ_КОНТУР");
    // Above zero, yet small enough to count as no width: the generation is still written, while
    // the constant width stays at the 0.5 of the first call instead of becoming 1e-7.
    record.globalWidth = 1e-7;
    record.plinegen = true;
    ASSERT_TRUE(record.ApplyOptions(&polyline, db.get()));
    polyline.getConstantWidth(width);
    EXPECT_EQ(width, 0.5);
    EXPECT_TRUE(polyline.hasPlinegen());
    AcDbLine line({0, 0, 0}, {1, 0, 0});
    // A record refuses an entity of another kind by returning false, here a line given to a
    // polyline record and to a hatch record.
    EXPECT_FALSE(record.ApplyOptions(&line, db.get()));
    EXPECT_FALSE(CHatchOptItem().ApplyOptions(&line, db.get()));
}

// A polyline drawn with its options and opened again is not changed; a width or generation
// it lost is put back, and a width that differs on one vertex only.
TEST_F(ApplyRecords, APolylineHoldingItsOptionsIsLeftUnchanged) {
    CPolyOptItem record;
    record.layer = L"ВЛ_КОНТУР";
    record.plinegen = true;
    record.globalWidth = 0.5;
    auto* made = new AcDbPolyline;
    made->addVertexAt(0, {0, 0});
    made->addVertexAt(1, {5, 0});
    made->addVertexAt(2, {5, 5});
    const AcDbObjectId id = add(made);
    {
        // The scope closes the polyline after its first styling. Opened again below, it starts
        // unmodified, so isModified() tells about the second ApplyOptions alone.
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(polyline.object()));
    }
    AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
    ASSERT_TRUE(record.ApplyOptions(polyline.object()));
    EXPECT_FALSE(polyline->isModified());
    const std::function<void(AcDbPolyline&)> changes[] = {
        [](AcDbPolyline& p) { p.setPlinegen(false); },
        [](AcDbPolyline& p) { p.setConstantWidth(0.25); },
        [](AcDbPolyline& p) { p.setWidthsAt(1, 0.5, 0.75); },
    };
    // The polyline stays open and the changes run one after another, each starting from the state
    // the previous pass restored. After the last one vertex 1 runs from 0.5 to 0.75, so there is
    // no constant width to read until the record has evened it out; the eOk below proves that it
    // did.
    for (const auto& change : changes) {
        change(*polyline);
        ASSERT_TRUE(record.ApplyOptions(polyline.object()));
        EXPECT_TRUE(polyline->hasPlinegen());
        double width = 0.0;
        ASSERT_EQ(polyline->getConstantWidth(width), Acad::eOk);
        EXPECT_EQ(width, 0.5);
    }
}

TEST_F(ApplyRecords, SectionOptionsReachTheMarkAndNothingElse) {
    // The mark's class lives in this module, so it is loaded before a mark is made. The inner
    // block ends the life of the mark and of the opened style before the module is unloaded.
    ASSERT_TRUE(acrxLoadModule(L"KestSection.dbx", false));
    {
        CSecOptItem record;
        record.layer = L"ВЛ_СХЕМА_СЕЧЕНИЕ";
        record.styleName = L"ВЛ_НАДПИСЬ";
        record.height = 3.0;
        record.sizes.shelfLength = 7.0;
        KestSection mark(L"1", {0, 0}, 0.0, 2.5, 18.0, 2.5, 0.15, 5.0, 10.0, 0.25, 1.5, 2.5,
                         AcDbObjectId::kNull);
        ASSERT_TRUE(record.ApplyOptions(&mark, db.get()));
        EXPECT_EQ(mark.GetSizes().shelfLength, 7.0);
        EXPECT_EQ(mark.GetSizes().shelfDistance, 6.0);
        EXPECT_EQ(mark.height(), 3.0);
        EXPECT_EQ(std::wstring(mark.layer().kwszPtr()), L"ВЛ_СХЕМА_СЕЧЕНИЕ");
        // The mark holds its text style by id, so opening that id proves that the record's style
        // name led to a real style record in the drawing.
        AcDbObjectPointer<AcDbTextStyleTableRecord> style(mark.textStyle(), AcDb::kForRead);
        ASSERT_EQ(style.openStatus(), Acad::eOk);
        AcDbText text({0, 0, 0}, L"1");
        EXPECT_FALSE(record.ApplyOptions(&text, db.get()));
        // A vertical bar is not allowed in an ordinary symbol name, so the layer cannot be set and
        // the call fails. The shelf length must then still be 7.0 and not 1.0: a refused record
        // leaves its sizes off the mark.
        record.layer = L"bad|layer";
        record.sizes.shelfLength = 1.0;
        EXPECT_FALSE(record.ApplyOptions(&mark, db.get()));
        EXPECT_EQ(mark.GetSizes().shelfLength, 7.0);
    }
    acrxUnloadModule(L"KestSection.dbx");
}

TEST_F(ApplyRecords, DeviceOptionsGoToTheBlockByDefault) {
    CDeviceOpt record;
    record.layer = L"СЛОЙ_ДЛЯ_ТЕСТИРОВАНИЯ_ИЗДЕЛИЙ";
    AcDbLine line({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(record.ApplyOptions(&line, db.get()));
    // The record was given only a layer, so these are its defaults. Colour index 0 means ByBlock,
    // as do the weight and line type below it.
    EXPECT_EQ(line.colorIndex(), 0);
    EXPECT_EQ(line.lineWeight(), AcDb::kLnWtByBlock);
    EXPECT_EQ(std::wstring(line.linetype().kwszPtr()), L"ByBlock");
    CDeviceOpt loaded;
    ASSERT_TRUE(loaded.LoadByObject(&line));
    EXPECT_EQ(loaded.layer, CString(L"СЛОЙ_ДЛЯ_ТЕСТИРОВАНИЯ_ИЗДЕЛИЙ"));
    EXPECT_EQ(loaded.color, 0);
    EXPECT_FALSE(loaded.LoadByObject(nullptr));
}

TEST_F(ApplyRecords, DeviceOptionsReachTheAttributesWhenAsked) {
    const dbtest::BlockDrawing drawing = dbtest::BuildBlockDrawing(*db);
    CDeviceOpt record;
    record.layer = L"ВЛ_ИЗДЕЛИЯ";
    record.color = 4;
    record.toSubEntities = true;
    {
        // The reference is closed again at the end of this scope; it could not be opened for read
        // below while still open for write.
        AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(reference.object()));
    }
    AcDbObjectPointer<AcDbBlockReference> reference(drawing.reference, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
    int seen = 0;
    for (; !attributes->done(); attributes->step(), ++seen) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
        EXPECT_EQ(std::wstring(attribute->layer().kwszPtr()), L"ВЛ_ИЗДЕЛИЯ");
        EXPECT_EQ(attribute->colorIndex(), 4);
    }
    // Without this count a reference with no attributes would pass, since the loop's checks would
    // not run at all.
    EXPECT_GT(seen, 0);
}

}  // namespace
