#pragma once
// A session with sample profile frames for the cellar's data: frames of a chosen length and
// pickets, traces drawn on them, and undrawn copies of profile objects put on a frame.

#include <vector>

#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-trace/tests/TraceDrawing.h"

namespace cellartest {

class CellarDrawing : public tracetest::TraceDrawing {
protected:
    // The sample profile with its ground lines, of the length and pickets given; its path
    // turns by 0.3 halfway.
    wl::profile::CProfObject* FrameOf(double length, double offset = 0.0,
                                      std::vector<double> pickets = {}, int firstPicket = 0) {
        CProfInfo info = profiletest::GroundProfile();
        info.length = length;
        info.SetPathPntDist({length / 2, length / 2});
        info.SetAngleVec({0.3, 0.0});
        info.SetPicketData(firstPicket, offset, pickets);
        return DrawProfile(info);
    }

    // An undrawn copy of the object joins the collection on the frame.
    template <class Collection, class Object>
    static void OnFrame(Collection& collection, const Object& object,
                        wl::profile::CProfObject* frame) {
        collection.AddCopy(object);
        collection.GetObjects().back()->SetProfile(frame);
    }
};

}  // namespace cellartest
