#include "plinth/view/ExtentsMarks.h"

#include "platform/ed/GrDraw.h"

namespace cmnAcadDB {

namespace {

void Draw(double fromX, double fromY, double toX, double toY, int color) {
    const ads_point from = {fromX, fromY, 0.0};
    const ads_point to = {toX, toY, 0.0};
    acedGrDraw(from, to, color, 1);
}

}  // namespace

void RectAndPen(AcGePoint3d lower, AcGePoint3d upper, int color) {
    const double left = lower.x - 2.0;
    const double bottom = lower.y - 2.0;
    const double right = upper.x + 2.0;
    const double top = upper.y + 2.0;
    Draw(left, bottom, left, top, color);
    Draw(left, top, right, top, color);
    Draw(right, top, right, bottom, color);
    Draw(right, bottom, left, bottom, color);
}

void CrossByExtents(AcGePoint3d lower, AcGePoint3d upper, int color) {
    Draw(lower.x + 1.0, lower.y + 1.0, upper.x - 1.0, upper.y - 1.0, color);
    Draw(lower.x + 1.0, upper.y - 1.0, upper.x - 1.0, lower.y + 1.0, color);
}

}  // namespace cmnAcadDB
