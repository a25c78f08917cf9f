#pragma once
// A session on an open drawing whose profile options draw the sample frame block from a
// template drawing of the test's own; frames are drawn through the session's collection.

#include <string>

#include "warmline/plan-traces/tests/PointDrawing.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"
#include "warmline/profile-objects/tests/FrameTemplate.h"

namespace proftest {

class ProfileDrawing : public pointtest::PointDrawing {
protected:
    ProfileDrawing() {
        LoadNotes();
        OpenAt500();
    }
    ~ProfileDrawing() override { Close(); }

    wl::profile::CProfObjectCollection& Frames() { return draft->GetProfObjectCollection(); }

    // The sample profile with its ground lines at the base point: 600 by 400 drawing units;
    // null when it could not be drawn.
    wl::profile::CProfObject* Draw(const AcGePoint2d& base = AcGePoint2d(1000.0, 2000.0),
                                   const wchar_t* name = L"Профиль 1") {
        CProfInfo info = profiletest::GroundProfile();
        info.basePoint = base;
        info.SetName(name);
        return DrawProfile(info);
    }

    // A frame of the given values, with the sample's options; null when it could not be drawn.
    wl::profile::CProfObject* DrawProfile(const CProfInfo& info) {
        return DrawFrame(Frames(), info);
    }

    std::wstring templatePath = folder.Wide("Профиль.dwg");
    ScopedFrameTemplate frameTemplate{templatePath};
};

}  // namespace proftest
