/*
 * Helpers for tests that look at drawn profile entities: loading the note module, comparing
 * points, and reading vertices and xdata marks by entity id. The readers report a failure as an
 * empty or null result instead of stopping, so a caller should check the size or value before
 * indexing.
 */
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
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is recorded and the test goes on.
    NoteClasses() { EXPECT_TRUE(acrxLoadModule(L"KestNotes.dbx", false)); }
    // Copying is barred because each copy would unload the module once more in its destructor.
    NoteClasses(const NoteClasses&) = delete;
    NoteClasses& operator=(const NoteClasses&) = delete;
    ~NoteClasses() { acrxUnloadModule(L"KestNotes.dbx"); }
};

inline void ExpectNear(const AcGePoint2d& actual, const AcGePoint2d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// An id that does not open as a polyline gives an empty list.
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

// The ex flag picks which of the two lookups reads the handle. The handle is then resolved in the
// working database, so the entity's drawing must be the working one. A missing mark or an unknown
// handle gives a null id.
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
