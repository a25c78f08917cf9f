/*
 * Collects the points of a polyline from the user, in a jig for plan points and with plain prompts
 * for 3D ones. Both classes keep m_points in world coordinates and convert to the UCS in
 * getPoints. Each pick after the first point adds a temporary line to model space and its id to
 * m_lineIds; when picking ends, the lines are handed to DeleteAll.
 */
#include "plinth/jigs/PolylineJig.h"

#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/Input.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/Erasing.h"
#include "plinth/database/SpaceEntities.h"
#include "plinth/jigs/JigSampling.h"

namespace {

AcGePoint3d Flat(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// A temporary line between the last two points, in model space of the working drawing.
template <class Point>
bool AddLastLine(const AcArray<Point>& points, AcArray<AcDbObjectId>& lineIds,
                 AcGePoint3d (*toSpace)(const Point&)) {
    const int count = points.length();
    if (count <= 1) return false;
    auto* line = new AcDbLine(toSpace(points[count - 2]), toSpace(points[count - 1]));
    AcDbObjectId id;
    if (cmnAcadDB::addToModelSpace(line, id) != Acad::eOk) {
        // Model space did not take the line, so it is freed here and no id is listed.
        delete line;
        return false;
    }
    lineIds.append(id);
    return true;
}

AcGePoint3d Same(const AcGePoint3d& point) { return point; }

}  // namespace

CPolylineJig::CPolylineJig() = default;

CPolylineJig::CPolylineJig(const AcGePoint2d& start) : m_shown(std::make_unique<AcDbPolyline>()) {
    // Counts as the first pick, so doIt starts by asking for the next point.
    m_points.append(cmnTransformFuncs::ucsToWcs(start));
}

CPolylineJig::~CPolylineJig() = default;

AcEdJig::DragStatus CPolylineJig::sampler() {
    setUserInputControls(cmnJigs::kPointControls);
    AcGePoint3d point = Flat(m_current);
    DragStatus status;
    if (m_points.length() > 0) {
        setKeywordList(L"О о _u");
        status = acquirePoint(point, Flat(m_points.last()));
    } else {
        status = acquirePoint(point);
    }
    m_current.set(point.x, point.y);
    if (status == kCancel || status == kNull || status == kNormal) return status;
    // A keyword or other input: the text is the undo request.
    ACHAR text[2049];
    const DragStatus read = acquireString(text);
    // The text is not compared with the keywords: whatever string is read normally counts as undo.
    return read == kNormal ? kKW1 : read;
}

bool CPolylineJig::doIt() {
    // The default constructor leaves m_shown null, and entity() needs an object to return during
    // the drag.
    m_shown = std::make_unique<AcDbPolyline>();
    const CString startPrompt = languagePack::StartPointText;
    const CString nextPrompt = languagePack::NextPointText;
    DragStatus status = kNormal;
    while (status == kNormal) {
        if (m_points.length() > 0)
            setDispPrompt(L"%s", nextPrompt.GetString());
        else if (dispPrompt() == nullptr)
            setDispPrompt(L"%s", startPrompt.GetString());
        status = drag();
        switch (status) {
            case kNormal:
                m_points.append(m_current);
                addLine();
                break;
            case kKW1:
                // The first point cannot be undone. Four points go with three lines; an undo
                // leaves three points and two lines.
                if (m_points.length() > 1) {
                    m_points.removeLast();
                    delLine();
                }
                status = kNormal;
                break;
            case kNull:
                // Enter before the second point does not end the input.
                if (m_points.length() <= 1) status = kNormal;
                break;
            default:
                break;
        }
    }
    // Runs after a cancel as well as after Enter.
    cmnAcadDB::DeleteAll(m_lineIds);
    return status != kCancel;
}

bool CPolylineJig::doIt(AcDbObjectId& id) {
    auto polyline = std::make_unique<AcDbPolyline>();
    if (!doIt()) return false;
    for (int i = 0; i < m_points.length(); ++i)
        polyline->addVertexAt(static_cast<unsigned int>(i), m_points[i]);
    // append adds what entity() returns, so the full polyline takes the place of the empty one; if
    // append fails, m_shown still owns it and frees it.
    m_shown = std::move(polyline);
    id = append();
    if (id.isNull()) return false;
    // The drawing owns it now.
    m_shown.release();
    return true;
}

void CPolylineJig::getPoints(AcArray<AcGePoint2d>& points) const {
    // The copy is converted, so m_points stays in world coordinates.
    points = m_points;
    cmnCommonFuncs::wcsToUcs(points);
}

bool CPolylineJig::addLine() { return AddLastLine(m_points, m_lineIds, &Flat); }

bool CPolylineJig::delLine() {
    if (m_lineIds.isEmpty()) return false;
    AcDbObjectPointer<AcDbEntity> line(m_lineIds.last(), AcDb::kForWrite);
    // A line that cannot be opened keeps its id, so DeleteAll still gets it at the end.
    if (line.openStatus() != Acad::eOk) return false;
    line->erase();
    line.close();
    m_lineIds.removeLast();
    return true;
}

C3dPolylineJig::C3dPolylineJig() = default;

C3dPolylineJig::~C3dPolylineJig() = default;

bool C3dPolylineJig::doIt() {
    ads_point picked;
    if (acedGetPoint(nullptr, L"\nУкажите начальную точку линии", picked) != RTNORM) return false;
    m_points.append(cmnTransformFuncs::ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2])));
    for (;;) {
        // acedGetPoint takes and returns UCS points, so the stored world point is turned back to
        // serve as the base.
        const AcGePoint3d last = cmnTransformFuncs::wcsToUcs(m_points.last());
        const ads_point base = {last.x, last.y, last.z};
        // Enter and cancel both end the picking here, and the points so far are kept.
        if (acedGetPoint(base, L"\nУкажите конечную точку сегмента", picked) != RTNORM) break;
        m_points.append(cmnTransformFuncs::ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2])));
        addLine();
    }
    cmnAcadDB::DeleteAll(m_lineIds);
    // Relies on DeleteAll leaving the ids in the array, as their number tells whether a segment
    // was drawn.
    return m_lineIds.length() > 0;
}

void C3dPolylineJig::getPoints(AcArray<AcGePoint3d>& points) const {
    points = m_points;
    cmnTransformFuncs::wcsToUcs(points);
}

bool C3dPolylineJig::addLine() { return AddLastLine(m_points, m_lineIds, &Same); }
