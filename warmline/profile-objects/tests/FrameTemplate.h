#pragma once
// The sample frame block in a template drawing of the test's own, named by the profile
// options while the object lives; frames of given values drawn through a collection.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "profile/tests/SampleProfile.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/profile-objects/frame/ProfObjectCollection.h"

namespace proftest {

class ScopedFrameTemplate {
public:
    explicit ScopedFrameTemplate(const std::wstring& path) : saved(wl::GetProfOpt()) {
        {
            AcDbDatabase templateDrawing;
            EXPECT_EQ(profiletest::AddFrameBlock(templateDrawing), Acad::eOk);
            EXPECT_EQ(templateDrawing.saveAs(path.c_str()), Acad::eOk);
        }
        ProfOpt options = profiletest::FrameOptions();
        options.templatePath = path.c_str();
        wl::GetProfOpt() = options;
    }
    ScopedFrameTemplate(const ScopedFrameTemplate&) = delete;
    ScopedFrameTemplate& operator=(const ScopedFrameTemplate&) = delete;
    ~ScopedFrameTemplate() { wl::GetProfOpt() = saved; }

private:
    ProfOpt saved;
};

// A frame of the given values with the current options and no cellar; null when it could not
// be drawn.
inline wl::profile::CProfObject* DrawFrame(wl::profile::CProfObjectCollection& frames,
                                           const CProfInfo& info) {
    auto frame = std::make_shared<wl::profile::CProfObject>();
    if (!frame->Set(info, wl::GetProfOpt())) return nullptr;
    frame->GetProfView()->SetDezudi(nullptr);
    if (!frames.CreateObject(frame)) return nullptr;
    return frame.get();
}

}  // namespace proftest
