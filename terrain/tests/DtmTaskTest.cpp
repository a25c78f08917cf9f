/*
 * Checks the task object's switches and copying, and how a model without surfaces treats marks
 * along a path.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ge/LinearEnt2d.h"
#include "terrain/model/Dtm.h"
#include "terrain/task/DtmTask.h"

namespace {

TEST(DtmTask, EachProcessingIsOnOnlyForAValueAboveNought) {
    struct Switch {
        const char* name;
        std::function<void(dtm::CDTMTask&, double)> set;
        std::function<bool(const dtm::CDTMTask&)> on;
    };
    // Wraps member function pointers so that one loop covers all four setter and query pairs; the
    // task is the first argument.
    const Switch switches[] = {
        {"step", &dtm::CDTMTask::SetStep, &dtm::CDTMTask::IsStepProcessing},
        {"angle", &dtm::CDTMTask::SetAngle, &dtm::CDTMTask::IsAngleProcessing},
        {"overfall", &dtm::CDTMTask::SetOverfall, &dtm::CDTMTask::IsOverfallProcessing},
        {"radius", &dtm::CDTMTask::SetSensitiveRadius, &dtm::CDTMTask::IsSensitiveRadiusProcessing},
    };
    for (const Switch& s : switches) {
        dtm::CDTMTask task;
        EXPECT_FALSE(s.on(task)) << s.name;
        s.set(task, 0.0);
        EXPECT_FALSE(s.on(task)) << s.name;
        // A tiny positive value must already count: the limit is exactly zero, with no tolerance.
        s.set(task, 1e-9);
        EXPECT_TRUE(s.on(task)) << s.name;
    }
    EXPECT_FALSE(dtm::CDTMTask().IsCheckShowResult());
    EXPECT_EQ(dtm::CDTMTask().GetAngel(), -1.0);
}

TEST(DtmTask, CopiesCarryTheContourAndThePlacesAndSelfAssignmentKeepsThem) {
    dtm::CDTMTask task;
    const AcGeLineSeg2d line(AcGePoint2d(0, 0), AcGePoint2d(3, 4));
    AcGeVoidPointerArray pieces;
    pieces.append(const_cast<AcGeLineSeg2d*>(&line));
    task.SetGeometry(AcGeCompositeCurve2d(pieces));
    dtm::CDTMTask::Places places;
    places[7].append(AcGePoint2d(1, 2));
    task.SetPlaces(places);
    // Passes the task's own places back to it, so the setter must cope with its argument being the
    // member it overwrites.
    task.SetPlaces(task.GetPlaces());
    const dtm::CDTMTask& same = task;
    task = same;
    dtm::CDTMTask copy(task);
    double from = 0, to = 0;
    copy.GetGeometry().getInterval(from, to);
    // The segment from (0, 0) to (3, 4) has length 5, so the copied contour is intact.
    EXPECT_DOUBLE_EQ(copy.GetGeometry().length(from, to), 5.0);
    ASSERT_EQ(copy.GetPlaces().count(7), 1u);
    EXPECT_EQ(copy.GetPlaces().at(7)[0], AcGePoint2d(1, 2));
}

// On a path of length 10 the marks at x = 5, 1, 5 get stations 0.5, 0.1, 0.5, a station being the
// fraction of the length. Sorting and dropping the repeated mark leaves 0.1 and 0.5.
TEST(DtmTask, WithoutSurfacesThePathFormKeepsTheCallersMarksSortedAndThinned) {
    const dtm::CDtm model;
    std::vector<dtm::MarkPoint> marks(3);
    marks[0].point = AcGePoint3d(5, 0, 1);
    marks[1].point = AcGePoint3d(1, 0, 1);
    marks[2].point = AcGePoint3d(5, 0, 1);
    geometry::polyline2d path;
    path.AddVertex(AcGePoint2d(0, 0), 0);
    path.AddVertex(AcGePoint2d(10, 0), 0);
    ASSERT_TRUE(model.GetMark(path, marks, true));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0].station, 0.1);
    EXPECT_DOUBLE_EQ(marks[1].station, 0.5);
}

}  // namespace
