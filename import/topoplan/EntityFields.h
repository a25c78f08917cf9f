#pragma once
// The record fields of one Topoplan object: its handle, metric type and points, code and
// attributes, read from Topoplan's own objects through the enabler's texts and from hatches
// and polylines directly.

#include <type_traits>

#include "import/contract/TopoObject.h"
#include "import/support/Errors.h"
#include "import/topoplan/ObjectTexts.h"
#include "import/topoplan/TopoplanResource.h"
#include "import/topoplanobj/ModelObjects.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Polyline.h"

namespace topoplan {

// "0x" and the entity's handle in hexadecimal.
CString GetHandleText(const AcDbEntity* entity);
// The first polyline loop flagged external or polyline, as plan points; none when no loop
// qualifies.
void GetHatchMetric(const AcDbHatch* hatch, MetricType& metricType, TopoPoints& points);
// The vertices in world coordinates, at the polyline's elevation; a closed one adds none.
void GetPolylineMetric(const AcDbPolyline* polyline, MetricType& metricType, TopoPoints& points);
// The first string of Topoplan's extended data that is a classifier code, with its
// description; both stay empty when there is none.
void ReadXDataSemantics(const AcDbEntity* entity, CString& code, TopoAttributes& attributes);

template <class Object>
inline constexpr MetricType kMetricTypeOf = emtUnknown;
template <>
inline constexpr MetricType kMetricTypeOf<topo::model::point_object> = emtPoint;
template <>
inline constexpr MetricType kMetricTypeOf<topo::model::line_object> = emtLine;
template <>
inline constexpr MetricType kMetricTypeOf<topo::model::area_object> = emtArea;
template <>
inline constexpr MetricType kMetricTypeOf<topo::model::vector_object> = emtVector;

// The metric first, so that an object without semantics leaves its points in the record.
template <class Record, class Object>
void FillTopoplanObjectFields(Record& record, const Object* object) {
    const auto* metric = object->metric();
    if (metric == nullptr) throw Support::CError(IDS_NO_METRIC);
    record.metricType = kMetricTypeOf<Object>;
    CString metricText;
    topo::model::to_xml(metricText, metric);
    ReadMetricPoints(metricText, record.points);
    const topo::data::semantic_data* semantics = object->semantics();
    if (semantics == nullptr) throw Support::CError(IDS_NO_SEMANTICS);
    CString semanticsText;
    topo::data::to_xml(semantics, semanticsText);
    ReadSemantics(semanticsText, record.code, record.attributes);
}

// The metric of a hatch or polyline.
template <class Entity>
void GetDrawnMetric(const Entity* entity, MetricType& metricType, TopoPoints& points) {
    if constexpr (std::is_same_v<Entity, AcDbHatch>)
        GetHatchMetric(entity, metricType, points);
    else
        GetPolylineMetric(entity, metricType, points);
}

// The fields of a hatch or polyline.
template <class Record, class Entity>
void FillDrawnObjectFields(Record& record, const Entity* entity) {
    GetDrawnMetric(entity, record.metricType, record.points);
    ReadXDataSemantics(entity, record.code, record.attributes);
}

}  // namespace topoplan
