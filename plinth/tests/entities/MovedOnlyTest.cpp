/*
 * Checks that MoveVertex and MovePosition write to an entity just when the new point differs from
 * the stored one. The fixture puts a polyline and a block reference into model space and listens
 * to the database. Each change runs inside its own undo group, and the tests compare how many
 * change notices and undo groups came of it: none for a point that stays, one of each for a move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "platform/db/objects/DatabaseReactor.h"
#include "platform/db/objects/UndoLog.h"
#include "plinth/entities/MovedOnly.h"
#include "plinth/tests/XdataTestDrawing.h"

namespace {

// Counts the drawing's notices of changed objects.
class ModifiedCount : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject*) override { ++count; }
    int count = 0;
};

class MovedOnly : public XdataDrawing {
protected:
    // Vertex 0 stands at (0, 0), vertex 1 at (2, 1) and the reference at (1, 2, 0). The reactor is
    // added last, after the entities are in place.
    MovedOnly() {
        auto line = std::make_unique<AcDbPolyline>();
        line->addVertexAt(0, AcGePoint2d(0.0, 0.0));
        line->addVertexAt(1, AcGePoint2d(2.0, 1.0));
        AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
        platform::db::AppendNewEntity(*space, line.release(), polyline);
        platform::db::AppendNewEntity(*space, new AcDbBlockReference(AcGePoint3d(1, 2, 0), {}),
                                      reference);
        db->addReactor(&notices);
    }
    // The database must drop its pointer to notices before that member is destroyed.
    ~MovedOnly() override { db->removeReactor(&notices); }

    // The notices and undo groups one change in its own group gives.
    template <class Change>
    std::pair<int, size_t> Told(Change change) {
        // The change has to close its object before it returns, because the notice goes out on
        // closing and must fall inside the group. A group in which nothing was written adds
        // nothing to the undo count.
        const int before = notices.count;
        const size_t groups = db->undoLog().undoCount();
        db->undoLog().beginGroup();
        change();
        db->undoLog().endGroup();
        return {notices.count - before, db->undoLog().undoCount() - groups};
    }

    AcGePoint2d Vertex(unsigned int index) {
        AcDbObjectPointer<AcDbPolyline> line(polyline, AcDb::kForRead);
        AcGePoint2d point;
        line->getPointAt(index, point);
        return point;
    }

    ModifiedCount notices;
    AcDbObjectId polyline;
    AcDbObjectId reference;
};

// A point set where it stands is neither told nor kept for undo; a -0 for +0 or a move is
// written, told once and undone.
TEST_F(MovedOnly, AVertexIsWrittenOnlyWhereItMoves) {
    // 1e-15 is far below the usual point tolerance but several steps of a double near 1, so the
    // second case demands an exact comparison. The last one needs the sign bit too, since -0.0 ==
    // 0.0.
    const struct {
        AcGePoint2d point;
        bool written;
    } cases[] = {
        {AcGePoint2d(2.0, 1.0), false},
        {AcGePoint2d(2.0, 1.0 + 1e-15), true},
        {AcGePoint2d(0.0, 0.0), false},
        {AcGePoint2d(-0.0, 0.0), true},
    };
    for (unsigned int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The first two cases move vertex 1, the others vertex 0.
        const unsigned int index = i < 2 ? 1 : 0;
        const AcGePoint2d held = Vertex(index);
        const auto told = Told([&] {
            AcDbObjectPointer<AcDbPolyline> line(polyline, AcDb::kForWrite);
            EXPECT_EQ(cmnAcadDB::MoveVertex(*line, index, cases[i].point), Acad::eOk);
        });
        const int expected = cases[i].written ? 1 : 0;
        EXPECT_EQ(told, (std::pair<int, size_t>(expected, expected)));
        if (!cases[i].written) continue;
        EXPECT_TRUE(std::signbit(Vertex(index).x) == std::signbit(cases[i].point.x));
        ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
        // Undo brings back the held point, +0 included, so the next case starts from the original
        // polyline.
        EXPECT_TRUE(Vertex(index) == held && !std::signbit(Vertex(index).x));
    }
    AcDbObjectPointer<AcDbPolyline> line(polyline, AcDb::kForWrite);
    EXPECT_NE(cmnAcadDB::MoveVertex(*line, 5, AcGePoint2d(0, 0)), Acad::eOk) << "no such vertex";
}

TEST_F(MovedOnly, AReferenceIsPlacedOnlyWhereItMoves) {
    const auto place = [&](const AcGePoint3d& position) {
        return Told([&] {
            AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForWrite);
            EXPECT_EQ(cmnAcadDB::MovePosition(*block, position), Acad::eOk);
        });
    };
    EXPECT_EQ(place(AcGePoint3d(1, 2, 0)), (std::pair<int, size_t>(0, 0)));
    EXPECT_EQ(place(AcGePoint3d(1, 2, -0.0)), (std::pair<int, size_t>(1, 1)));
    // The z is given as -0.0 again, so y is the one coordinate that changes.
    EXPECT_EQ(place(AcGePoint3d(1, 3, -0.0)), (std::pair<int, size_t>(1, 1)));
    ASSERT_EQ(db->undoLog().undo(), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> block(reference, AcDb::kForRead);
    // One undo takes back just the last group, so y goes from 3 to 2.
    EXPECT_DOUBLE_EQ(block->position().y, 2.0);
}

}  // namespace
