#pragma once
// The records the topographic importers hand to the host: one header for the host and every
// importer, so that both sides agree on the layout. The importer fills the records with
// texts, arrays and map nodes of the shared run-time and the host frees them after it has
// unloaded the importer, so a record never points into the importer's own module.

#include <map>
#include <vector>

#include "platform/base/strings/CString.h"
#include "platform/ge/Point3d.h"

enum MetricType : int {
    emtUnknown = 0,
    emtPoint = 1,
    emtLine = 2,
    emtArea = 3,
    emtVector = 4,
};

// Ordinal (code-unit) order of the attribute names.
using TopoAttributes = std::map<CString, CString>;
using TopoPoints = std::vector<AcGePoint3d>;

struct TopoObject {
    CString handle;  // "0x" and the drawing handle in hexadecimal
    MetricType metricType = emtUnknown;
    TopoPoints points;
    CString code;
    TopoAttributes attributes;
};

struct IntersectedTopoObject {
    CString handle;
    MetricType metricType = emtUnknown;
    TopoPoints points;
    CString code;
    TopoAttributes attributes;
    TopoPoints intersections;  // where the object meets the given entity
};

using TopoObjectList = std::vector<TopoObject>;
using IntersectedTopoObjectList = std::vector<IntersectedTopoObject>;

// The attribute under which an importer adds the classifier's description of the code.
inline constexpr wchar_t kDescriptionAttribute[] = L"Описание объекта";
