#pragma once
// A session on an open drawing whose profile options draw the sample frame block from a
// template drawing of the test's own; frames are drawn through the session's collection.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-traces/tests/PointDrawing.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"

namespace proftest {

class ProfileDrawing : public pointtest::PointDrawing {
protected:
    ProfileDrawing() : savedOptions(wl::GetProfOpt()) {
        {
            AcDbDatabase templateDrawing;
            EXPECT_EQ(profiletest::AddFrameBlock(templateDrawing), Acad::eOk);
            EXPECT_EQ(templateDrawing.saveAs(templatePath.c_str()), Acad::eOk);
        }
        ProfOpt options = profiletest::FrameOptions();
        options.templatePath = templatePath.c_str();
        wl::GetProfOpt() = options;
        LoadNotes();
        OpenAt500();
    }
    ~ProfileDrawing() override {
        Close();
        wl::GetProfOpt() = savedOptions;
    }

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
        auto frame = std::make_shared<wl::profile::CProfObject>();
        if (!frame->Set(info, wl::GetProfOpt())) return nullptr;
        frame->GetProfView()->SetDezudi(nullptr);
        if (!Frames().CreateObject(frame)) return nullptr;
        return frame.get();
    }

    std::wstring templatePath = folder.Wide("Профиль.dwg");
    ProfOpt savedOptions;
};

}  // namespace proftest
