// A dimension drawn again replaces its picture block, and leaves the block of a copy that
// still draws with it. An erased dimension's picture stays in the drawing for an undo, and is
// saved only while something live draws with it.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/IdMapping.h"
#include "platform/db/objects/Transaction.h"
#include "platform/db/objects/UndoLog.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/tables/Material.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

// Each append and change the database tells: the class, and for a block its parts then.
class Notices : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
        note("appended ", object);
    }
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
        note("modified ", object);
    }
    // Grows by one line for each notice, in the order they come. A test compares the whole text,
    // so an extra, missing or swapped notice shows; it clears the text to start a new stretch.
    std::string told;

private:
    // The parts are counted at the moment of the notice, not later. That is how a test can tell a
    // block announced while empty from the same block closed with its parts.
    void note(const char* what, const AcDbObject* object) {
        told += what + platform::WideToUtf8(object->isA()->name());
        if (const auto* block = AcDbBlockTableRecord::cast(object))
            told += " of " + std::to_string(block->entityIds().size());
        told += "\n";
    }
};

// A test adds dimensions, draws, copies or erases them through the helpers, and then compares what
// savedBlocks() reports: a line for each dimension with the number of parts in its picture, then
// the number of picture blocks saved. The helpers close what they open before they return, so they
// can be called one after another on the same dimension.
class DimensionPicture : public dbtest::DrawingTest {
protected:
    // From (0, 0) to (30, 0), the dimension line through (0, 10): its picture has 4 parts.
    AcDbObjectId addDimension() {
        return add(new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0),
                                            AcGePoint3d(0, 10, 0)));
    }

    // All the drawing happens in one opening for writing, so a picture is replaced by the next
    // while the dimension is still open. The helper returns nothing because ASSERT_EQ needs a void
    // function; a failure ends the helper and not the calling test.
    void redraw(const AcDbObjectId& id, int times = 1) {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        for (int i = 0; i < times; ++i) ASSERT_EQ(dimension->recomputeDimensionBlock(), Acad::eOk);
    }

    // The clone carries the name of the picture block with it, so after this two dimensions draw
    // with one block, until one of them is drawn again.
    AcDbObjectId addCopyOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbRotatedDimension> original(id, AcDb::kForRead);
        return add(AcDbEntity::cast(original->clone()));
    }

    void erase(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        ASSERT_EQ(entity->erase(), Acad::eOk);
    }

    // A dimension knows its picture by name, so the block is looked up in the fixture's own
    // drawing. Use this only for dimensions of db: the same name may mean another block elsewhere.
    AcDbObjectId pictureOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForRead);
        return platform::db::FindRecord(db.get(), platform::db::TableKind::kBlock,
                                        dimension->dimBlockName().c_str());
    }

    // What an independent reader finds in the saved drawing.
    std::string savedBlocks(AcDbDatabase* drawing = nullptr) {
        // Without an argument the fixture's drawing is saved. Each call writes the same file name
        // in the test's folder, so a test can save several times and always reads the latest
        // state.
        drawing = drawing != nullptr ? drawing : db.get();
        EXPECT_EQ(drawing->saveAs(folder.Wide("pictures.dxf").c_str()), Acad::eOk);
        const auto result = dbtest::RunScript("dimension_oracle.py",
                                              {"blocks", (folder / "pictures.dxf").string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    const dbtest::TempFolder folder;
};

TEST_F(DimensionPicture, DrawnAgainAndAgainItKeepsOneBlock) {
    const AcDbObjectId first = addDimension();
    const AcDbObjectId second = addDimension();
    redraw(first, 5);
    redraw(second, 3);
    // Eight drawings were made, but each one replaced the picture before it, so one block is left
    // for each dimension.
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

TEST_F(DimensionPicture, ACopySharingThePictureKeepsItWhenTheOriginalIsDrawnAgain) {
    const AcDbObjectId original = addDimension();
    redraw(original);
    addCopyOf(original);
    // The first of these two drawings must leave the old block to the copy and make a new one. The
    // second replaces that new block, so the end is two blocks and not three.
    redraw(original, 2);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

TEST_F(DimensionPicture, TheSharedPictureGoesWhenTheLastDimensionDrawingItIsDrawnAgain) {
    const AcDbObjectId original = addDimension();
    redraw(original);
    const AcDbObjectId copy = addCopyOf(original);
    redraw(original);
    // After the original was drawn again the copy alone used the old block, so drawing the copy
    // must remove it. If it stayed, three blocks would be saved.
    redraw(copy);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

// Copied into another drawing, a dimension brings its picture and its style, under a name of
// that drawing's: its own "*D1" may be another dimension's picture there.
TEST_F(DimensionPicture, ACopyIntoAnotherDrawingBringsItsPictureAndStyle) {
    const AcDbObjectId original = addDimension();
    AcDbObjectId styleId;
    {
        AcDbObjectPointer<AcDbDimStyleTable> styles(db->dimStyleTableId(), AcDb::kForWrite);
        auto* style = new AcDbDimStyleTableRecord;
        style->setName(L"Трубы");
        ASSERT_EQ(styles->add(styleId, style), Acad::eOk);
        // Adding the record to the table leaves it open, and the dimension below needs it closed
        // to use the style.
        style->close();
    }
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(original, AcDb::kForWrite);
        ASSERT_EQ(dimension->setDimensionStyle(styleId), Acad::eOk);
    }
    // Drawn after the style is set, so the picture that is copied belongs to the dimension with
    // that style.
    redraw(original);
    AcDbDatabase other;
    // The other drawing gets a dimension with a picture of its own first, so the copied picture
    // meets a name already in use there.
    const AcDbObjectId own =
        add(new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0),
                                     AcGePoint3d(0, 2, 0)),
            &other);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(own, AcDb::kForWrite);
        ASSERT_EQ(dimension->recomputeDimensionBlock(), Acad::eOk);
    }
    AcDbObjectIdArray ids;
    ids.append(original);
    AcDbIdMapping mapping;
    ASSERT_EQ(db->wblockCloneObjects(ids, other.modelSpaceId(), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    // The pair is filled with the source identifier alone; compute() looks it up and puts in the
    // identifier of the clone.
    AcDbIdPair pair(original, AcDbObjectId::kNull, false);
    ASSERT_TRUE(mapping.compute(pair));
    AcDbObjectPointer<AcDbDimension> copy(pair.value(), AcDb::kForRead);
    AcDbObjectPointer<AcDbDimension> kept(own, AcDb::kForRead);
    EXPECT_NE(copy->dimBlockName(), kept->dimBlockName());
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(copy->dimensionStyle(), AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    // The style must be a record of the other drawing. An identifier that still led back to db
    // would tie the copy to the drawing it came from.
    EXPECT_EQ(style->objectId().database(), &other);
    // The objects are closed before the drawing is saved below.
    copy.close();
    kept.close();
    style.close();
    EXPECT_EQ(savedBlocks(&other), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
}

// The parts are the picture's own: a reactor hears the block come and, at its close, holds
// them all; notices of the drawing go on as before after the picture.
TEST_F(DimensionPicture, APictureIsToldAsItsBlockClosedWithItsParts) {
    const AcDbObjectId id = addDimension();
    Notices notices;
    db->addReactor(&notices);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension.openStatus(), Acad::eOk);
        ASSERT_EQ(dimension->recomputeDimensionBlock(), Acad::eOk);
        // Checked while the dimension is still open, so its own notice is not in the text yet. The
        // four parts get no notices of their own: the block comes empty, then is reported once
        // with all four, then its table is reported.
        EXPECT_EQ(notices.told,
                  "appended AcDbBlockTableRecord of 0\n"
                  "modified AcDbBlockTableRecord of 4\n"
                  "modified AcDbBlockTable\n");
    }
    // Also drops what was told when the dimension closed at the end of the scope above.
    notices.told.clear();
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    // Ordinary notices are back, the line's own included. The block told of here is model space,
    // which now holds two entities: the dimension and the line.
    EXPECT_EQ(notices.told,
              "appended AcDbLine\nmodified AcDbLine\nmodified AcDbBlockTableRecord of 2\n");
    // The reactor is a local object and the fixture's drawing outlives it, so it has to be taken
    // off before the test returns.
    db->removeReactor(&notices);
}

TEST_F(DimensionPicture, EveryPartTakesTheByLayerMaterial) {
    const AcDbObjectId id = addDimension();
    redraw(id);
    const AcDbObjectId byLayer = platform::db::FindMaterial(db.get(), L"ByLayer");
    ASSERT_FALSE(byLayer.isNull());
    AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(db.get(), platform::db::TableKind::kBlock,
                                 dimension->dimBlockName().c_str()),
        AcDb::kForRead);
    ASSERT_EQ(block.openStatus(), Acad::eOk);
    // Makes sure that the loop really has parts to check.
    ASSERT_EQ(block->entityIds().size(), 4u);
    for (const AcDbObjectId& part : block->entityIds()) {
        AcDbObjectPointer<AcDbEntity> entity(part, AcDb::kForRead);
        EXPECT_EQ(entity->materialId(), byLayer);
    }
}

TEST_F(DimensionPicture, AnErasedDimensionsPictureIsNotSavedUntilTheEraseIsUndone) {
    const AcDbObjectId first = addDimension();
    const AcDbObjectId second = addDimension();
    redraw(first);
    redraw(second);
    platform::db::UndoLog& log = db->undoLog();
    // The group holds the erase alone, so one undo brings back the dimension and leaves the
    // earlier drawing of the pictures as it is.
    log.beginGroup();
    erase(first);
    log.endGroup();
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nBLOCKS 1\n");
    ASSERT_EQ(log.undo(), Acad::eOk);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nDIMENSION 4\nBLOCKS 2\n");
    // Two saves lie between the erase and this redo. They must leave the log as it was, or there
    // would be nothing to repeat here.
    ASSERT_EQ(log.redo(), Acad::eOk);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nBLOCKS 1\n");
}

TEST_F(DimensionPicture, AnEraseCancelledKeepsThePicture) {
    const AcDbObjectId id = addDimension();
    redraw(id);
    AcDbTransactionManager* manager = db->transactionManager();
    manager->startTransaction();
    AcDbObject* object = nullptr;
    ASSERT_EQ(manager->getObject(object, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->erase(), Acad::eOk);
    // The object was opened through the transaction, so the abort both closes it and takes the
    // erase back; the test does not close it itself.
    ASSERT_EQ(manager->abortTransaction(), Acad::eOk);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nBLOCKS 1\n");
}

TEST_F(DimensionPicture, AnErasedDimensionsPictureIsSavedWhileSomethingLiveDrawsIt) {
    const AcDbObjectId original = addDimension();
    redraw(original);
    const AcDbObjectId copy = addCopyOf(original);
    erase(original);
    EXPECT_EQ(savedBlocks(), "DIMENSION 4\nBLOCKS 1\n");
    // The picture is looked up through the copy while that is still live. The insert then refers
    // to the block directly, with no dimension in between.
    const AcDbObjectId insert = add(new AcDbBlockReference(AcGePoint3d(50, 0, 0), pictureOf(copy)));
    erase(copy);
    // No dimension is left to report, but the insert still draws the block and keeps it in the
    // file. Only when the insert goes too does the count fall to 0.
    EXPECT_EQ(savedBlocks(), "BLOCKS 1\n");
    erase(insert);
    EXPECT_EQ(savedBlocks(), "BLOCKS 0\n");
}

// A drawing ezdxf wrote: two dimensions, an insert of the first one's picture and an insert
// of an anonymous block of its own.
class ReadDimensionPicture : public ::testing::Test {
protected:
    // Has the script write the source file and then reads it, so every test starts from a drawing
    // that another program made. The checks are EXPECT ones because the ASSERT forms cannot be
    // used in a constructor.
    ReadDimensionPicture() {
        const auto made = dbtest::RunScript("dimension_oracle.py", {"make", source.string()});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        EXPECT_EQ(db->readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk) << db->lastFileError();
    }

    std::string anonymous(const std::filesystem::path& file) {
        const auto result = dbtest::RunScript("dimension_oracle.py", {"anonymous", file.string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    std::string saved() {
        const auto file = folder / "saved.dxf";
        EXPECT_EQ(db->saveAs(dbtest::Wide(file).c_str()), Acad::eOk);
        return anonymous(file);
    }

    // Opening an entity as a dimension fails when it is of another class, and so the inserts drop
    // out. The list is complete and model space closed before the caller changes anything.
    std::vector<AcDbObjectId> dimensions() {
        std::vector<AcDbObjectId> found;
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds()) {
            AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForRead);
            if (dimension.openStatus() == Acad::eOk) found.push_back(id);
        }
        return found;
    }

    const dbtest::TempFolder folder;
    // Depends on folder and must stay declared after it, as members are built in the order of
    // their declaration.
    const std::filesystem::path source = folder / "source.dxf";
    // Built with false, without the contents of a new drawing, because the constructor reads a
    // file into it.
    const std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(false);
};

TEST_F(ReadDimensionPicture, SavedAgainItKeepsEveryAnonymousBlock) {
    // Pins down what the source holds before the saved file is compared with it; otherwise two
    // equally empty reports would pass.
    ASSERT_EQ(anonymous(source), "*D 10\n*D 10\n*U 1\nINSERTS 1\n");
    EXPECT_EQ(saved(), anonymous(source));
}

TEST_F(ReadDimensionPicture, ItsErasedDimensionsLeaveOnlyThePictureAnInsertUses) {
    const std::vector<AcDbObjectId> read = dimensions();
    ASSERT_EQ(read.size(), 2u);
    for (const AcDbObjectId& id : read) {
        AcDbObjectPointer<AcDbEntity> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension->erase(), Acad::eOk);
    }
    // Of the two "*D" pictures one goes with its dimension. The other stays because an insert
    // draws it, though both dimensions are erased.
    EXPECT_EQ(saved(), "*D 10\n*U 1\nINSERTS 1\n");
}

}  // namespace
