/*
 * Splits a 3D point into the mark's plan position (x, y) and elevation (z).
 */
#include "terrain/marks/GroundMark.h"

namespace dtm {

CGroundMark::CGroundMark(Type type, const AcGePoint3d& pnt, const CString& surface)
    : m_type(type), m_pos(pnt.x, pnt.y), m_mark(pnt.z), m_surface(surface) {}

}  // namespace dtm
