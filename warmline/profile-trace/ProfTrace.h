#pragma once
// One straight piece of pipe on a longitudinal profile: a two-vertex polyline between two
// profile points, carrying its trace segment (laying, section, drainage, channel height) and
// the entities drawn with it.

#include <memory>

#include "core/objects/KestObject.h"
#include "model/network/HeatMainSegment.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/profile-objects/pattern/ProfKind.h"

namespace wl::profile {

class CProfTrace;

class CProfTracePropFiller : public IPropFiller {
public:
    explicit CProfTracePropFiller(CProfTrace& trace) : m_trace(trace) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfTrace& m_trace;
};

// The caption names no trace, so one filler serves them all.
class CProfTraceTreeItemFiller : public ITreeFiller {
public:
    const CString& GetTypeName() override;
    const CString& GetItemName() override { return GetTypeName(); }
};

class CProfTrace : public CKestObject, public CObjPropBinder {
public:
    static const ProfKind& Kind();
    static int GetCode() { return Kind().stored.code; }

    CProfTrace();
    explicit CProfTrace(const AcDbObjectId& id);
    // Made from a model's segment: `graphicsUpdated` keeps the first display update from
    // running again on an entity drawn for it.
    CProfTrace(const CHeatMainSegment& segment, bool graphicsUpdated);
    // The other's id, segment and common properties; its profile, ids and flag stay its own.
    CProfTrace(const CProfTrace& other);
    CProfTrace& operator=(const CProfTrace& other);
    ~CProfTrace() override;

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override { return Kind().dataType; }
    CString XDataKey() const override { return Kind().stored.key; }
    int Tag() const override { return Kind().tag; }
    const CEntOptItem& GetDefOptions() const override;

    IPropFiller* GetPropFiller() override;
    ITreeFiller* GetTreeFiller() override;
    // The middle of the profile ends inside the line's polygon.
    bool IsObjectOnLine(const geometry::polyline2d& line) const override;

    CHeatMainSegment* GetSegment();
    const CHeatMainSegment* GetSegment() const;
    CHeatMainSegment& SetSegment(const CHeatMainSegment& segment);
    // The profile frame the trace lies on, not owned; null until set or found.
    CKestObject* GetProfile() const;
    void SetProfile(CKestObject* profile);

    AcDbObjectId& GetOrdinateId();
    AcDbObjectId& GetLeftDepthId();
    AcDbObjectId& GetRightDepthId();
    AcDbObjectId& GetUpLineId();
    AcDbObjectId& GetDownLineId();
    AcDbObjectIdArray& GetDepthNoteIds();
    bool IsGraphicsUpdated() const;
    void SetGraphicsUpdated(bool updated);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::profile
