#pragma once
// What the navigator shows of a connection: its tree item, typed by the kind and captioned
// with the record's name, and three groups of rows read from the record, whose texts are the
// kind's.

#include "model/network/records/AbonentInfo.h"
#include "warmline/navigator/ObjPropBinder.h"

namespace wl::plan {

struct ConnectionRows {
    const wchar_t* typeName;
    const wchar_t* nameRow;
    const wchar_t* nameDescription;
    const wchar_t* ordinateRow;
    const wchar_t* ordinateDescription;
    const wchar_t* idDescription;
    const wchar_t* angleDescription;
    const wchar_t* markDescription;
    const wchar_t* depthDescription;
};

void FillConnectionRows(CMFCPropertyGridCtrl* grid, const AbonentInfo& info,
                        const ConnectionRows& rows);

template <class Point, const ConnectionRows& Rows>
class CConnectionPropFiller : public IPropFiller {
public:
    explicit CConnectionPropFiller(const Point& point) : m_point(point) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override {
        FillConnectionRows(grid, m_point.GetInfo(), Rows);
    }
    AcDbObjectId GetObjectId() override { return m_point.getObjectId(); }

private:
    const Point& m_point;
};

template <class Point, const ConnectionRows& Rows>
class CConnectionTreeFiller : public ITreeFiller {
public:
    explicit CConnectionTreeFiller(const Point& point) : m_point(point) {}
    const CString& GetTypeName() override {
        static const CString kTypeName = Rows.typeName;
        return kTypeName;
    }
    const CString& GetItemName() override {
        m_caption = m_point.GetInfo().GetName();
        return m_caption;
    }

private:
    const Point& m_point;
    CString m_caption;
};

}  // namespace wl::plan
