#pragma once
// A property-grid row for a plan point: a group whose value is the list of its "X" and "Y"
// real sub-rows, itself not editable. The sub-rows edit the row's point: the caller's, when
// one is bound, else a copy the row keeps, so that an edit reaches nothing else.

#include <memory>

#include "platform/ge/Point2d.h"
#include "platform/ui/controls/PropertyGrid.h"

class CMFCPoint2dProperty : public CMFCPropertyGridProperty {
public:
    CMFCPoint2dProperty(const CString& name, const AcGePoint2d& value, const CString& description,
                        AcGePoint2d* bound = nullptr);

    const AcGePoint2d& GetPoint() const { return *m_point; }

private:
    std::unique_ptr<AcGePoint2d> m_own;
    AcGePoint2d* m_point;
};
