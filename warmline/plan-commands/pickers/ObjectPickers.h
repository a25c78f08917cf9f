#pragma once
// The user points at one object of a plan kind: a trace segment, a characteristic point, a
// sliding support or a fixed support. Every picker finds the session of the working drawing
// without making one, says so when the drawing holds no object of the kind, and asks again
// after a wrong pick until the user picks right or gives up. What a picker returns stays its
// collection's.

#include <vector>

#include "geometry/core/Point2d.h"
#include "model/network/HeatMainSegment.h"
#include "model/network/records/CharPointInfo.h"
#include "model/network/records/FixedSupportInfo.h"
#include "model/network/records/SLSupportInfo.h"
#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"

namespace wl::plan {

class CTraceSegmentObject;
class CCharPoint;
class CSLSupport;
class CFixedSupport;

// The first object of the collection whose entity has the id, or null.
template <class Collection>
auto FindObjectById(Collection& collection, const AcDbObjectId& id) ->
    typename Collection::Pointer::element_type* {
    for (const auto& object : collection.GetObjects())
        if (object->getObjectId() == id) return object.get();
    return nullptr;
}

// Null when the user gives up.
CTraceSegmentObject* GetTraceSegnemt(const CString& prompt);
bool GetTraceSegnemt(AcDbObjectId& id, const CString& prompt);
bool GetTraceSegnemt(CHeatMainSegment& segment, const CString& prompt);
bool IsTraceSegment(const AcDbObjectId& id, CHeatMainSegment& segment);

CCharPoint* GetCharPoint(const CString& prompt);
bool GetCharPoint(AcDbObjectId& id, const CString& prompt);
bool GetCharPoint(CharPointInfo& info, const CString& prompt);
bool IsCharPoint(const AcDbObjectId& id, CharPointInfo& info);

CSLSupport* GetSupport(const CString& prompt);
bool GetSupport(AcDbObjectId& id, const CString& prompt);
bool GetSupport(SLSupportInfo& info, const CString& prompt);
bool GetSupport(const AcDbObjectId& id, SLSupportInfo& info);

CFixedSupport* GetFixed(const CString& prompt);
bool GetFixed(AcDbObjectId& id, const CString& prompt);
bool GetFixed(FixedSupportInfo& info, const CString& prompt);
bool GetFixed(const AcDbObjectId& id, FixedSupportInfo& info);

// A point on a trace, asked until one lies on a segment; the first segment holding it.
CTraceSegmentObject* GetTraceSegnemt(kest::geometry::CPoint2d& point, const CString& prompt);
bool GetTraceSegnemt(kest::geometry::CPoint2d& point, CHeatMainSegment& segment,
                     const CString& prompt);
// As above; null, without a word, unless the point is the segment's start or end.
CTraceSegmentObject* GetTraceSegmentEnd(kest::geometry::CPoint2d& point, const CString& prompt);
// The first segment of the drawing holding the point, without a prompt.
bool GetTraceSegnemt(const kest::geometry::CPoint2d& point, CHeatMainSegment& segment);
// The first record holding the point.
bool FindSegmentAtPoint(const std::vector<CHeatMainSegment>& segments,
                        const kest::geometry::CPoint2d& point, CHeatMainSegment& segment);

}  // namespace wl::plan
