#pragma once
// Topoplan's objects in a drawing: a point, line, area or vector sign with its metric and
// semantics, either of which a damaged drawing may lack. Their DXF names are IGG_POINT_OBJECT,
// IGG_LINE_OBJECT, IGG_AREA_OBJECT and IGG_VECTOR_OBJECT; what they hold survives a save.

#include <optional>

#include "import/topoplanobj/Metrics.h"
#include "import/topoplanobj/Semantics.h"
#include "import/topoplanobj/imp/ObjectFields.h"
#include "platform/db/entities/Entity.h"

namespace topo::model {

class model_object : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(model_object);

    // Null when the object has none.
    const topo::data::semantic_data* semantics() const;
    Acad::ErrorStatus set_semantics(const topo::data::semantic_data& semantics);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The metric as contours of points, and back; none when the object has no metric.
    virtual std::optional<imp::Contours> metric_contours() const;
    virtual void set_metric_contours(const std::optional<imp::Contours>& contours);

private:
    std::optional<topo::data::semantic_data> m_semantics;
};

// The metric of one kind.
template <class Metric>
class metric_object : public model_object {
public:
    // Null when the object has none.
    const Metric* metric() const { return m_metric ? &*m_metric : nullptr; }
    Acad::ErrorStatus set_metric(const Metric& metric) {
        if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
        m_metric = metric;
        return Acad::eOk;
    }

protected:
    std::optional<imp::Contours> metric_contours() const override {
        if (!m_metric) return std::nullopt;
        return imp::ToContours(*m_metric);
    }
    void set_metric_contours(const std::optional<imp::Contours>& contours) override {
        m_metric.reset();
        if (contours) m_metric = imp::FromContours<Metric>(*contours);
    }

private:
    std::optional<Metric> m_metric;
};

class point_object : public metric_object<point_metric> {
public:
    ACRX_DECLARE_MEMBERS(point_object);
};

class line_object : public metric_object<point2d_array> {
public:
    ACRX_DECLARE_MEMBERS(line_object);
};

class area_object : public metric_object<polygon2d> {
public:
    ACRX_DECLARE_MEMBERS(area_object);
};

class vector_object : public metric_object<vector_metric> {
public:
    ACRX_DECLARE_MEMBERS(vector_object);
};

}  // namespace topo::model
