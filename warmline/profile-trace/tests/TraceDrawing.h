/*
 * Turns a few plain values into a trace in the drawing: Segment builds the segment, and Create
 * wraps it, sets the frame and passes it to the session's collection. The test gets back the same
 * object the collection was given, so it can change the segment and call an update. Vertices and
 * Colour open the entity itself, so they show what was drawn, not what the object remembers.
 */
#pragma once
// A session with the sample profile's frames whose traces are drawn through the session's
// collection, and reads of the entities a trace left in the drawing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/profile-trace/TraceCollection.h"

namespace tracetest {

struct TraceValues {
    kest::geometry::CPoint2d start;
    kest::geometry::CPoint2d end;
    wl::HeatingMainType::LAYING laying = wl::HeatingMainType::kChannelless;
    double channel = 0;
    bool laid = true;
};

inline wl::CHeatMainSegment Segment(const TraceValues& values) {
    // The ends given here merely fill the constructor; the profile ends set next are the ones the
    // tests work with.
    wl::CHeatMainSegment segment(values.laying, {0, 0}, {1, 0});
    segment.GetProfStart4M() = values.start;
    segment.GetProfEnd4M() = values.end;
    segment.SetSectionNumber(L"1");
    segment.SetChanelHeight(values.channel);
    return segment;
}

class TraceDrawing : public proftest::ProfileDrawing {
protected:
    wl::profile::CProfTraceCollection& Traces() { return draft->GetProfTraceCollection(); }

    std::shared_ptr<wl::profile::CProfTrace> Create(wl::profile::CProfObject* frame,
                                                    const TraceValues& values) {
        auto trace = std::make_shared<wl::profile::CProfTrace>(Segment(values), values.laid);
        // The frame is set before CreateObject, which needs it to place the stations and marks.
        trace->SetProfile(frame);
        EXPECT_TRUE(Traces().CreateObject(trace));
        return trace;
    }

    std::shared_ptr<wl::profile::CProfTrace> Create(wl::profile::CProfObject* frame,
                                                    kest::geometry::CPoint2d start,
                                                    kest::geometry::CPoint2d end,
                                                    double channel = 0) {
        // The laying is channelless, so a height given here draws no channel lines.
        return Create(frame, {start, end, wl::HeatingMainType::kChannelless, channel});
    }

    static std::vector<AcGePoint2d> Vertices(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        std::vector<AcGePoint2d> points;
        // An id that does not open as a polyline gives an empty list, so check the size before
        // indexing.
        if (polyline.openStatus() != Acad::eOk) return points;
        for (unsigned i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint2d point;
            polyline->getPointAt(i, point);
            points.push_back(point);
        }
        return points;
    }

    static int Colour(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        // -1 is no colour index, so a failed open matches no expected colour.
        return entity.openStatus() == Acad::eOk ? entity->colorIndex() : -1;
    }

    const CProfInfo& Info(wl::profile::CProfObject* frame) {
        return frame->GetProfView()->GetProfInfo();
    }
};

}  // namespace tracetest
