#include "controls/Point2dProperty.h"

#include "controls/ValueProperties.h"

CMFCPoint2dProperty::CMFCPoint2dProperty(const CString& name, const AcGePoint2d& value,
                                         const CString& description, AcGePoint2d* bound)
    : CMFCPropertyGridProperty(name, 0, TRUE),
      m_own(bound != nullptr ? nullptr : std::make_unique<AcGePoint2d>()),
      m_point(bound != nullptr ? bound : m_own.get()) {
    *m_point = value;
    AddSubItem(new kest::controls::CDoubleProperty(L"X", L"X-coordinate", value.x, &m_point->x));
    AddSubItem(new kest::controls::CDoubleProperty(L"Y", L"Y-coordinate", value.y, &m_point->y));
    AllowEdit(FALSE);
    SetDescription(description);
}
