#pragma once
// The navigator's property rows of a plan object: expanded groups of rows shown for reading,
// added to the grid group by group.

#include <memory>

#include "platform/ge/Point2d.h"
#include "platform/ui/controls/PropertyGrid.h"

namespace wl::plan {

class CPropertyRows {
public:
    // A null grid takes nothing.
    explicit CPropertyRows(CMFCPropertyGridCtrl* grid) : m_grid(grid) {}
    // The last group goes to the grid.
    ~CPropertyRows();
    CPropertyRows(const CPropertyRows&) = delete;
    CPropertyRows& operator=(const CPropertyRows&) = delete;

    // The rows after it go into it, until the next group.
    CPropertyRows& Group(const wchar_t* name);
    CPropertyRows& Text(const wchar_t* name, const CString& value, const wchar_t* description);
    // The grid's own row, without a kind of value.
    CPropertyRows& Plain(const wchar_t* name, const CString& value, const wchar_t* description);
    CPropertyRows& Real(const wchar_t* name, double value, int precision,
                        const wchar_t* description);
    CPropertyRows& Boolean(const wchar_t* name, bool value, const wchar_t* description);
    CPropertyRows& Point(const wchar_t* name, const AcGePoint2d& value, const wchar_t* description);
    CPropertyRows& Mark(const wchar_t* name, double value, const wchar_t* description);
    // A rotation kept in radians, shown in degrees with one decimal.
    CPropertyRows& Angle(const wchar_t* name, double radians, const wchar_t* description);

private:
    void Add(CMFCPropertyGridProperty* row);
    void Close();

    CMFCPropertyGridCtrl* m_grid;
    std::unique_ptr<CMFCPropertyGridProperty> m_group;
};

}  // namespace wl::plan
