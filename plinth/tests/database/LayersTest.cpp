/*
 * Tests finding and creating layers, putting entities on them, and turning a handle into an object
 * id. Most tests create or look up a layer by name, then open the record to compare its properties
 * or count the table to show that nothing was added. Without a database argument the functions use
 * the session's drawing, so several tests close or unlock that drawing to see the failure
 * statuses.
 */
#include <gtest/gtest.h>

#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "plinth/database/Layers.h"
#include "plinth/tests/DocumentSession.h"

namespace {

using namespace cmnAcadDB;

class Layers : public DocumentSession {
protected:
    // Taken before and after a call that must not create anything; an equal count rules out a
    // layer stored under some other name.
    static int LayerCount(AcDbDatabase* database) {
        AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
        return static_cast<int>(table->recordIds().size());
    }
    static std::wstring NameOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        return layer->name();
    }
    static std::wstring LinetypeName(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbLinetypeTableRecord> linetype(id, AcDb::kForRead);
        return linetype->name();
    }
};

// The character | is not allowed in a layer name and becomes _. Creating and checking both convert
// the name in the same way, so the raw form finds the layer it made.
TEST_F(Layers, ARawNameMakesAndFindsTheLayerOfItsValidForm) {
    AcDbObjectId made;
    ASSERT_EQ(createLayer(L"Сети|тепло", made, db(), false), Acad::eOk);
    EXPECT_EQ(NameOf(made), L"Сети_тепло");
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(made, AcDb::kForRead);
        EXPECT_FALSE(layer->isPlottable());
    }
    AcDbObjectId found;
    // A second call under the same raw name finds the existing layer and returns its id.
    ASSERT_EQ(createLayer(L"Сети|тепло", found), Acad::eOk);
    EXPECT_EQ(found, made);
    AcDbObjectId checked;
    EXPECT_EQ(checkLayer(L"Сети|тепло", checked), Acad::eOk);
    EXPECT_EQ(checked, made);
}

TEST_F(Layers, CheckLayerNeverCreates) {
    const int before = LayerCount(db());
    // Starts as a valid id, so the null check below proves that a failed lookup clears the output.
    AcDbObjectId id = db()->layerTableId();
    EXPECT_EQ(checkLayer(L"Нет такого", id, db()), Acad::eKeyNotFound);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(LayerCount(db()), before);
}

TEST_F(Layers, NoDatabaseOrNameIsInvalidInput) {
    AcDbObjectId id;
    // A successful call fills id first; the null after the next call is therefore the work of the
    // failure.
    EXPECT_EQ(createLayer(L"x", id, db(), true), Acad::eOk);
    EXPECT_EQ(createLayer(nullptr, id), Acad::eInvalidInput);
    EXPECT_TRUE(id.isNull());
    acDocManager->closeAll();
    // The default database is the working one, and closing the documents leaves none. Layer x did
    // exist before, so the status is about the database and not the name.
    EXPECT_EQ(createLayer(L"x", id), Acad::eInvalidInput);
    EXPECT_EQ(checkLayer(L"x", id), Acad::eInvalidInput);
    EXPECT_EQ(
        createLayer(id, L"x", L"Continuous", 1, AcDb::kLnWt025, true, false, false, false, false),
        Acad::eInvalidInput);
}

TEST_F(Layers, ADrawingThatMayNotChangeRefusesANewLayer) {
    // Taking the lock away blocks changes only: the layer count can still be read.
    acDocManager->unlockDocument(document);
    const int before = LayerCount(db());
    AcDbObjectId id;
    EXPECT_EQ(createLayer(L"Новый", id), Acad::eLockViolation);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(LayerCount(db()), before);
}

TEST_F(Layers, TheFullFormGivesANewLayerEveryProperty) {
    AcDbObjectId id;
    // The cast selects the AcCmTransparency constructor that takes an alpha byte, not the one that
    // takes a percentage.
    ASSERT_EQ(createLayer(id, L"Трубы", L"Continuous", 3, AcDb::kLnWt050, false, true, true, true,
                          true, db(), AcCmTransparency(static_cast<Adesk::UInt8>(128))),
              Acad::eOk);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    EXPECT_EQ(LinetypeName(layer->linetypeObjectId()), L"Continuous");
    EXPECT_EQ(layer->color().colorIndex(), 3);
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt050);
    EXPECT_FALSE(layer->isPlottable());
    EXPECT_TRUE(layer->isHidden());
    EXPECT_TRUE(layer->isLocked());
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_EQ(layer->transparency().alpha(), 128);
}

// The call names no file and the type is not loaded beforehand; finding it on the new layer means
// that createLayer loaded it.
TEST_F(Layers, TheFullFormLoadsAMissingLineTypeFromTheSessionsFile) {
    AcDbObjectId id;
    ASSERT_EQ(createLayer(id, L"Оси", L"ACAD_ISO10W100", 1, AcDb::kLnWt018, true, false, false,
                          false, false),
              Acad::eOk);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    EXPECT_EQ(LinetypeName(layer->linetypeObjectId()), L"ACAD_ISO10W100");
}

TEST_F(Layers, TheFullFormLeavesAnExistingLayerUnchanged) {
    AcDbObjectId first;
    ASSERT_EQ(createLayer(L"Трубы", first), Acad::eOk);
    AcDbObjectId again;
    // The line type does not exist, yet the call succeeds: an existing layer is returned without
    // its line type being looked for or its properties applied.
    ASSERT_EQ(createLayer(again, L"Трубы", L"NO_SUCH_TYPE", 5, AcDb::kLnWt100, false, true, true,
                          true, true),
              Acad::eOk);
    EXPECT_EQ(again, first);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(first, AcDb::kForRead);
    EXPECT_NE(layer->color().colorIndex(), 5);
    EXPECT_FALSE(layer->isLocked());
    EXPECT_TRUE(layer->isPlottable());
}

TEST_F(Layers, AnUnknownLineTypeMakesNoLayer) {
    const int before = LayerCount(db());
    AcDbObjectId id;
    // The line type is settled before the layer is added, so failing here leaves no half-made
    // layer behind, and the command line names the missing type.
    EXPECT_EQ(createLayer(id, L"Призрак", L"NO_SUCH_TYPE", 1, AcDb::kLnWt025, true, false, false,
                          false, false),
              Acad::eUndefinedLineType);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(LayerCount(db()), before);
    EXPECT_NE(platform::ed::commandLineText().find(L"NO_SUCH_TYPE"), std::wstring::npos);
}

TEST_F(Layers, AnEntityIsPutOnALayerOfItsOwnDrawing) {
    // Declared before the entity pointer, so the entity is closed before its database is
    // destroyed.
    AcDbDatabase side;
    const AcDbObjectId line = addLine(&side);
    AcDbObjectPointer<AcDbEntity> entity(line, AcDb::kForWrite);
    // The layer is made in the entity's own drawing even though another one is current. The
    // lookups below find it in side and not in the working drawing.
    ASSERT_EQ(setEntityLayer(entity, L"Боковой:слой"), Acad::eOk);
    AcDbObjectId inSide;
    EXPECT_EQ(checkLayer(L"Боковой_слой", inSide, &side), Acad::eOk);
    EXPECT_EQ(entity->layerId(), inSide);
    AcDbObjectId inWorking;
    EXPECT_EQ(checkLayer(L"Боковой_слой", inWorking, db()), Acad::eKeyNotFound);
}

TEST_F(Layers, AnEntityOutsideAnyDrawingGetsALayerOfTheWorkingOne) {
    // This line belongs to no database, so the working drawing has to supply the layer.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(setEntityLayer(&line, L"Новые"), Acad::eOk);
    AcDbObjectId layer;
    ASSERT_EQ(checkLayer(L"Новые", layer), Acad::eOk);
    EXPECT_EQ(line.layerId(), layer);
    EXPECT_EQ(setEntityLayer(nullptr, L"Новые"), Acad::eNullObjectPointer);
}

TEST_F(Layers, AStoredHandleGivesItsObjectBack) {
    const AcDbObjectId line = addLine(db());
    AcDbObjectId id;
    EXPECT_EQ(getObjectId(line.handle(), id), Acad::eOk);
    EXPECT_EQ(id, line);
    // The seed is the next handle to be given out, so no object has it yet.
    const AcDbHandle unused = db()->handseed();
    EXPECT_EQ(getObjectId(unused, id), Acad::eUnknownHandle);
    acDocManager->closeAll();
    EXPECT_EQ(getObjectId(unused, id), Acad::eNoDatabase);
}

}  // namespace
