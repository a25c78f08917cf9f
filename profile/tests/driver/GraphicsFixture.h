#pragma once
// A stored profile with ground lines and levels, and what its drawn entities hold.

#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/rx/DynamicLinker.h"
#include "plinth/xdata/EntityMarks.h"
#include "profile/tests/driver/FrameDrawing.h"

namespace profiletest {

// The note classes exist while their module is loaded, as in the host.
class NoteClasses {
public:
    NoteClasses() { EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false)); }
    NoteClasses(const NoteClasses&) = delete;
    NoteClasses& operator=(const NoteClasses&) = delete;
    ~NoteClasses() { acrxUnloadModule(L"KestNotes.dbx"); }
};

inline geometry::polyline2d Line(std::initializer_list<AcGePoint2d> points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& point : points) array.append(point);
    return geometry::polyline2d(array);
}

// A design line "Проект" over the whole length, an existing line "Факт" and a line of one
// vertex; water 2 m and frost 1.5 m under the ground.
inline CProfInfo GroundProfile() {
    CProfInfo info = FrameProfile();
    info.SetRedLineMap(
        {{L"Проект", Line({{0, 105}, {100, 110}, {300, 108}})}, {L"Одна", Line({{50, 107}})}});
    info.SetBlackLineMap({{L"Факт", Line({{0, 104}, {150, 106}, {300, 107}})}});
    info.SetWaterLevel(2.0);
    info.SetFrozenDepth(1.5);
    return info;
}

inline std::vector<AcGePoint2d> Vertices(const AcDbObjectId& id) {
    std::vector<AcGePoint2d> points;
    AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return points;
    for (unsigned int i = 0; i < line->numVerts(); ++i) {
        AcGePoint2d point;
        line->getPointAt(i, point);
        points.push_back(point);
    }
    return points;
}

inline CString TextMark(const AcDbObjectId& id, const wchar_t* application) {
    CString value;
    utlXData::checkEntity(id, application, value);
    return value;
}

inline AcDbObjectId HandleMark(const AcDbObjectId& id, const wchar_t* application, bool ex) {
    AcDbHandle handle;
    const bool found = ex ? utlXData::checkEntityEx(id, application, handle)
                          : utlXData::checkEntity(id, application, handle);
    AcDbObjectId marked;
    if (found)
        acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(marked, false, handle);
    return marked;
}

}  // namespace profiletest
