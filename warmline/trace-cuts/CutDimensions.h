#pragma once
// The handlers that draw one dimension element of a cross-section: a rotated dimension
// ("line") and a leader note ("note"). A handler keeps the points of the last element it read,
// so that an element lacking one draws with the values at hand.

#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Point3d.h"
#include "warmline/trace-cuts/TraceCutTables.h"

namespace wl {

class CDimention {
public:
    virtual ~CDimention() = default;
    // The element in section millimetres, drawn at the scale into model space.
    virtual bool Draw(AcDbObjectId& id, const TextMap& parameters, double scale) = 0;

protected:
    // Start, end and position in that order; false at the first point missing a coordinate.
    bool ReadPoints(const TextMap& parameters);
    void ScalePoints(double scale);

    AcGePoint3d m_start;
    AcGePoint3d m_end;
    AcGePoint3d m_position;
};

class CDimentionRotated : public CDimention {
public:
    // The style comes from that drawing file when the drawing lacks it.
    explicit CDimentionRotated(const CString& styleFile) : m_styleFile(styleFile) {}
    // Shows section millimetres whatever the scale.
    bool Draw(AcDbObjectId& id, const TextMap& parameters, double scale) override;

private:
    CString m_styleFile;
    double m_rotation = 0.0;
};

class CNote : public CDimention {
public:
    bool Draw(AcDbObjectId& id, const TextMap& parameters, double scale) override;

private:
    bool m_arrow = false;
    CString m_text;
};

}  // namespace wl
