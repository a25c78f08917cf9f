/*
 * Reads handles, points and classifier semantics from drawing entities into record fields. Hatches
 * and polylines supply their geometry directly, and their code is found by trying the strings of
 * their extended data against the classifier. The metric readers set the type and clear the points
 * before reading, so a list can be reused.
 */
#include "import/topoplan/EntityFields.h"

#include <memory>

#include "import/topoplan/Classifier.h"
#include "platform/db/data/ResBuf.h"

namespace topoplan {
namespace {

constexpr Adesk::Int32 kExternalLoop = 1;
constexpr Adesk::Int32 kPolylineLoop = 2;

// Lets unique_ptr free the whole chain, also when the classifier lookup throws halfway through it.
struct ResBufRelease {
    void operator()(resbuf* chain) const { acutRelRb(chain); }
};

}  // namespace

CString GetHandleText(const AcDbEntity* entity) {
    AcDbHandle handle;
    entity->getAcDbHandle(handle);
    ACHAR text[32] = {};
    handle.getIntoAsciiBuffer(text, 32);
    return CString(L"0x") + text;
}

void GetHatchMetric(const AcDbHatch* hatch, MetricType& metricType, TopoPoints& points) {
    metricType = emtArea;
    points.clear();
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    for (int index = 0; index < hatch->numLoops(); ++index) {
        Adesk::Int32 loopType = 0;
        // A loop qualifies with either flag set: type 2 gives 2 & 3 = 2 and is taken, type 4 gives
        // 4 & 3 = 0 and is passed over. The bulges are read but not passed on, so an arc is
        // represented by its vertices alone.
        if (hatch->getLoopAt(index, loopType, vertices, bulges) == Acad::eOk &&
            (loopType & (kExternalLoop | kPolylineLoop)) != 0) {
            for (int vertex = 0; vertex < vertices.length(); ++vertex)
                points.emplace_back(vertices[vertex].x, vertices[vertex].y, 0.0);
            return;
        }
    }
}

void GetPolylineMetric(const AcDbPolyline* polyline, MetricType& metricType, TopoPoints& points) {
    metricType = emtLine;
    points.clear();
    for (unsigned int index = 0; index < polyline->numVerts(); ++index) {
        AcGePoint3d point;
        // A status error ends the reading with the vertices before it already in the list.
        if (const Acad::ErrorStatus es = polyline->getPointAt(index, point); es != Acad::eOk)
            throw Support::CErrorStatus(es);
        points.push_back(point);
    }
}

void ReadXDataSemantics(const AcDbEntity* entity, CString& code, TopoAttributes& attributes) {
    const std::unique_ptr<resbuf, ResBufRelease> xdata(entity->xData(L"IGG_Topoplan"));
    for (const resbuf* item = xdata.get(); item != nullptr; item = item->rbnext) {
        // The application name in the chain has a type of its own, so it is not tried as a code.
        if (item->restype != AcDb::kDxfXdAsciiString) continue;
        const CString text = item->resval.rstring;
        const CString description = GetObjectDescription(text);
        // An empty description means the string is not a usable code, and the search goes on to
        // the next one.
        if (description.IsEmpty()) continue;
        code = text;
        attributes[kDescriptionAttribute] = description;
        return;
    }
}

}  // namespace topoplan
