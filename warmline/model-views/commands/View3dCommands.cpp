/*
 * Runs the three 3D view commands, each of which locks the document, builds its model and adds
 * entities to model space. The contour command works from the plan model and asks for an insertion
 * point, while the other two trace the project and hand the result to the drawing functions.
 * Contours are all collected before the first line is drawn, so a profile that cannot be followed
 * leaves the drawing untouched.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "warmline/model-views/NetDevices3d.h"
#include "warmline/model-views/TracingModelDrawing.h"
#include "warmline/model-views/commands/ModelViewCommands.h"
#include "warmline/module/App.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/tracing/TracingModel.h"

namespace wl {

namespace {

using kest::geometry::CPoint3d;

// Every profile's 3D pipe points; false, told, at the first that cannot be followed.
bool ProfileContours(const CPlanModel& model, std::vector<std::vector<CPoint3d>>& contours) {
    // A failure returns at once, with the contours found so far still in the output, so a caller
    // has to check the result before using them.
    std::vector<CString> handles;
    model.GetProfileHandles(handles);
    for (const CString& handle : handles) {
        std::vector<std::size_t> path;
        if (!model.GetProfilePath(handle, path)) {
            acutPrintf(L"\nНе удалось получить kонтур по хэндлу профиля");
            return false;
        }
        std::vector<CPoint3d> points;
        if (!model.GetPathPoints(path, points)) {
            acutPrintf(L"\nНе удалось собрать 3Д модель контура!");
            return false;
        }
        contours.push_back(std::move(points));
    }
    return true;
}

// Ownership passes to the database only when the line was added; otherwise the pointer deletes it.
void AddLine(const CPoint3d& a, const CPoint3d& b) {
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(a.x, a.y, a.z), AcGePoint3d(b.x, b.y, b.z));
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(line.get(), id) == Acad::eOk) line.release();
}

}  // namespace

void Trace3dCommand() {
    // Declared first so that the document stays locked until everything else in the command has
    // been destroyed.
    cmnAcadDB::CDocLocker lock;
    CPlanModel model;
    if (!GetApp()->BuildPlanModel(model)) {
        acutPrintf(L"Не удалось собрать модель профиля");
        return;
    }
    AcGePoint3d picked;
    if (cmnAcadDB::GetPointWcs(picked, L"\nУкажите точку вставки контуров:") != RTNORM) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    std::vector<std::vector<CPoint3d>> contours;
    if (!ProfileContours(model, contours)) return;
    // The smallest x and y are sought separately over all contours and may come from different
    // points. One shift then serves every contour, which keeps their positions relative to each
    // other. Without contours these start values remain, but no line uses them.
    double lowX = std::numeric_limits<double>::max();
    double lowY = std::numeric_limits<double>::max();
    for (const auto& points : contours)
        for (const CPoint3d& point : points) {
            lowX = std::min(lowX, point.x);
            lowY = std::min(lowY, point.y);
        }
    // The lowest corner goes to the picked point; the elevations stay.
    const double dx = picked.x - lowX;
    // With the lowest corner at (100, 40) and a pick at (0, 0), the point (110, 40, 5) is drawn at
    // (10, 0, 5).
    const double dy = picked.y - lowY;
    // Writing i + 1 < size() avoids the wrap that size() - 1 would give for an empty contour. A
    // contour of n points gives n - 1 lines, and one of a single point gives none.
    for (const auto& points : contours)
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            AddLine({points[i].x + dx, points[i].y + dy, points[i].z},
                    {points[i + 1].x + dx, points[i + 1].y + dy, points[i + 1].z});
}

void Axis3dCommand() {
    cmnAcadDB::CDocLocker lock;
    CTracingModel tracing;
    // The graphs are drawn whenever the tracing returns true, without asking GetSuccess as the
    // device view does.
    if (GetApp()->TraceProjectModel(tracing)) DrawTracingModel(tracing);
}

void Nets3dCommand() {
    cmnAcadDB::CDocLocker lock;
    CTracingModel tracing;
    if (!GetApp()->TraceProjectModel(tracing)) return;
    // A tracing that ran but was not fully successful ends here silently, unless the developer
    // option asks for the drawing anyway.
    if (!tracing.GetSuccess() && !OptionValue<bool>(L"dev-opt", L"do-draw")) return;
    if (!DrawNets3d(tracing)) acutPrintf(L"\nНе удалось создать 3Д вид модели сетей!");
}

}  // namespace wl
