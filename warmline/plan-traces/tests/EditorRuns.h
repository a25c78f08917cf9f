#pragma once
// What the editors' tests give a drawing and a dialog: trace segments, and the user's input
// queued in the order a user gives it, dialog answers and typed entries.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/WLDraft.h"

namespace editortest {

using Input = std::vector<std::variant<platform::DialogAnswer, std::wstring>>;

inline void Queue(const Input& input) {
    for (const auto& entry : input) {
        if (const auto* answer = std::get_if<platform::DialogAnswer>(&entry))
            platform::Interaction::instance().QueueDialogAnswer(*answer);
        else
            platform::Interaction::instance().QueuePromptAnswer(std::get<std::wstring>(entry));
    }
}

// A channel-less segment of the drawing's route.
inline std::shared_ptr<wl::plan::CTraceSegmentObject> AddSegment(wl::CWLDraft& draft, double x1,
                                                                 double y1, double x2, double y2) {
    auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
        wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {x1, y1}, {x2, y2}));
    EXPECT_TRUE(draft.GetTraceCollection().CreateObject(segment));
    return segment;
}

}  // namespace editortest
