#pragma once
// The ground-mark record an elevation mark of the plan keeps: natural or design ground, the
// plan position, the elevation and the surface name.

#include "platform/base/strings/CString.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Point3d.h"

namespace dtm {

class CGroundMark {
public:
    enum Type : int { Natural = 0, Project = 1 };

    CGroundMark() = default;
    CGroundMark(Type type, const AcGePoint3d& pnt, const CString& surface);

    Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    const AcGePoint2d& GetPos() const { return m_pos; }
    void SetPos(const AcGePoint2d& pos) { m_pos = pos; }
    double GetMark() const { return m_mark; }
    void SetMark(double mark) { m_mark = mark; }
    const CString& GetSurface() const { return m_surface; }
    void SetSurface(const CString& surface) { m_surface = surface; }
    AcGePoint3d As3d() const { return AcGePoint3d(m_pos.x, m_pos.y, m_mark); }

private:
    Type m_type = Project;
    AcGePoint2d m_pos;
    double m_mark = 0.0;
    CString m_surface;
};

}  // namespace dtm
