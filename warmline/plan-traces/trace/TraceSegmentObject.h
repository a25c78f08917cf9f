#pragma once
// One straight piece of the route on the plan: a line of the drawing carrying a route-segment
// record with its laying, section number, drainage and profile marks, and the two parameters
// by which sliding supports are placed along it.

#include <utility>

#include "core/objects/KestObject.h"
#include "model/network/HeatMainSegment.h"
#include "platform/ge/Point2d.h"
#include "platform/ge/Vector2d.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PlanKind.h"

namespace geometry {
class polyline2d;
}

namespace wl::plan {

class CTraceSegmentObject;

class CTraceSegmentPropFiller : public IPropFiller {
public:
    explicit CTraceSegmentPropFiller(CTraceSegmentObject& object) : m_object(object) {}
    // Two groups of rows for reading: the laying, length, section and drainage, then the
    // line's ends and length in drawing units.
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;
    CTraceSegmentObject& GetObject() { return m_object; }

private:
    CTraceSegmentObject& m_object;
};

// The caption does not depend on the segment, so one filler serves them all.
class CTraceSegmentTreeItemFiller : public ITreeFiller {
public:
    const CString& GetTypeName() override;
    const CString& GetItemName() override;
};

// The profile marks as "name#mark;" pieces in name order; reading fails on any other piece.
CString ProfIdentMapToText(const CHeatMainSegment::ProfIdentMap& marks);
bool TextToProfIdentMap(const CString& text, CHeatMainSegment::ProfIdentMap& marks);

class CTraceSegmentObject : public CKestObject, public CObjPropBinder {
public:
    // Step in metres, then the second parameter (a diameter, or the wall offset).
    using SupportParams = std::pair<double, double>;

    // A segment shorter than this, in drawing units, has no length: the route's check names
    // it, and the commands that lay segments along points make none.
    static constexpr double kShortestLength = 1e-6;

    static const PlanKind& Kind();
    static int GetCode() { return Kind().stored.code; }

    CTraceSegmentObject();
    explicit CTraceSegmentObject(const AcDbObjectId& id);
    // A command's new segment: changed, so that its dependants get made.
    explicit CTraceSegmentObject(const CHeatMainSegment& segment);
    CTraceSegmentObject(const CTraceSegmentObject& other);
    CTraceSegmentObject& operator=(const CTraceSegmentObject& other);
    ~CTraceSegmentObject() override = default;

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override { return Kind().dataType; }
    CString XDataKey() const override { return Kind().stored.key; }
    int Tag() const override { return Kind().tag; }
    // Chosen by laying.
    const CEntOptItem& GetDefOptions() const override;

    IPropFiller* GetPropFiller() override { return &m_propFiller; }
    ITreeFiller* GetTreeFiller() override;

    const CHeatMainSegment& GetSegment() const { return m_segment; }
    CHeatMainSegment& GetSegment() { return m_segment; }
    static CHeatMainSegment& GetSegment(CKestObject* object);
    // Changed when the laying changes, unless none was set before.
    void SetSegment(const CHeatMainSegment& segment);

    const SupportParams& GetSupportParams() const { return m_supports; }
    void SetSupportParams(const SupportParams& params);

    // Shown only when asked and the segment is longer than the minimum.
    void SetShowSection(bool show);
    bool IsShowSection() const { return m_showSection; }
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

    CString GetSectionNumber() const;
    void SetSectionNumber(const CString& number);
    // The direction, reversed when the section runs from the end.
    AcGeVector2d GetSectionVector() const;
    // The section runs along `direction` from now on.
    void SetSectionDirection(const AcGeVector2d& direction);

    bool IsInChannel() const;
    bool ContainsPoint(const AcGePoint2d& point) const;
    void GetEnds(AcGePoint2d& start, AcGePoint2d& end) const;
    void GetEnds(kest::geometry::CPoint2d& start, kest::geometry::CPoint2d& end) const;
    void GetPoints(AcGePoint2dArray& points) const;
    void GetPolyline(geometry::polyline2d& line) const;
    double GetLength() const { return m_segment.GetLengthAcad(); }

private:
    void DataToXData(CoreMap& map) const;
    bool XDataToData(const CoreMap& map);
    bool GrafixToData(const CoreMap& map);

    CHeatMainSegment m_segment;
    SupportParams m_supports{5.0, 150.0};
    bool m_showSection = false;
    bool m_changed = false;
    CTraceSegmentPropFiller m_propFiller{*this};
};

}  // namespace wl::plan
