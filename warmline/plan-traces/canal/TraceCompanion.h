#pragma once
// An object drawn beside a trace segment and owned by it through the segment's handle. Its
// vertices go between the object and its polyline directly, so its stored map holds only
// the owner's handle; the graphic part keeps a placeholder so that it is never empty.

#include "core/objects/KestObject.h"
#include "platform/db/ids/Handle.h"
#include "warmline/plan-traces/canal/CompanionKind.h"

namespace wl::plan {

// The owner's handle under "trace", the graphic part's placeholder "g".
void TraceHandleToMap(const AcDbHandle& trace, CoreMap& map, CKestObject::DataType part);
// False when the data part lacks the owner's handle.
bool MapToTraceHandle(const CoreMap& map, CKestObject::DataType part, AcDbHandle& trace);
const CString& PlanXDataMark();

template <const CompanionKind& Row>
class CTraceCompanion : public CKestObject {
public:
    static const PlanKind& Kind() { return Row.plan; }
    static int GetCode() { return Row.plan.stored.code; }
    static constexpr bool kClosed = Row.closed;

    CTraceCompanion() = default;
    explicit CTraceCompanion(const AcDbObjectId& id) : CKestObject(id) {}
    explicit CTraceCompanion(const AcDbHandle& trace) : m_trace(trace) {}

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override { return PlanXDataMark(); }
    void Data2Map(CoreMap& map, DataType part) const override {
        TraceHandleToMap(m_trace, map, part);
    }
    bool Map2Data(const CoreMap& map, DataType part) override {
        return MapToTraceHandle(map, part, m_trace);
    }
    int GetDataType() const override { return Row.plan.dataType; }
    CString XDataKey() const override { return Row.plan.stored.key; }
    int Tag() const override { return Row.plan.tag; }
    const CEntOptItem& GetDefOptions() const override { return CompanionOptions(Row); }

    const AcDbHandle& GetTraceHandle() const { return m_trace; }
    void SetTraceHandle(const AcDbHandle& trace) { m_trace = trace; }

private:
    AcDbHandle m_trace;
};

}  // namespace wl::plan
