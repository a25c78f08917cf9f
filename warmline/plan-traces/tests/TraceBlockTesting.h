/*
 * Prepares a drawing in which pump stations and drops can be placed, then reads the results back
 * from the entities themselves. The constructor points the options at template files in the
 * fixture's folder, writes those files and only then opens the drawing and loads the draft. Tests
 * queue dialog answers before the command that asks for them, and look up the shown messages
 * afterwards. The queue belongs to a single Interaction instance shared between tests, so it is
 * reset when a fixture is built and again when it is destroyed.
 */
#pragma once
// A session on an open drawing at 1:500 with the template drawings of the pump station and
// the drop the options name, each block a short line; answers for the kinds' dialogs; and
// readers of the block references they leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xdata/ParamXData.h"
#include "platform/base/interaction/Interaction.h"
#include "plinth/blocks/Blocks.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/session/tests/DraftTestSupport.h"
#include "warmline/session/tests/ScopedOption.h"

namespace traceblocktest {

class TraceBlockDrawing : public pointtest::PointDrawing {
protected:
    // The options take their text from pumpTemplate and dropTemplate, so those two members have to
    // stay declared ahead of them: members are initialised in order of declaration, not in the
    // order written here.
    TraceBlockDrawing()
        : pumpTemplate(folder.Wide("Насосная станция.dwg")),
          dropTemplate(folder.Wide("Перепад.dwg")),
          pumpOption(L"pumpplant-opt", L"PumpPlantTemplatePath", CString(pumpTemplate.c_str())),
          dropOption(L"overfall-opt", L"OverfallTemplatePath", CString(dropTemplate.c_str())),
          pumpBlock(L"pumpplant-opt", L"PumpPlantBlockName", CString(L"ВЛ_НАСОСНАЯ_СТАНЦИЯ")),
          dropBlock(L"overfall-opt", L"OverfallBlockName", CString(L"ВЛ_ПЕРЕПАД")),
          pumpLayer(
              L"pumpplant-opt", L"pumpplant-entity-opt",
              pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_НАСОСНАЯ_СТАНЦИЯ</ent-layer>")),
          dropLayer(L"overfall-opt", L"overfall-entity-opt",
                    pointtest::FromText<CEntOptItem>(L"<ent-layer>ВЛ_ПЕРЕПАД</ent-layer>")) {
        pointtest::WriteTemplate(pumpTemplate, {L"ВЛ_НАСОСНАЯ_СТАНЦИЯ"});
        pointtest::WriteTemplate(dropTemplate, {L"ВЛ_ПЕРЕПАД"});
        // Answers and messages left by an earlier test would otherwise be taken for this one's.
        Answers().Reset();
        OpenNew();
        LoadDraft();
        draft->SetScale(500);
    }
    ~TraceBlockDrawing() override { Answers().Reset(); }

    static platform::Interaction& Answers() { return platform::Interaction::instance(); }
    // Only queues the answer; call it before running what opens the dialog.
    static void Answer(const wchar_t* button, platform::DialogAnswer::Controls controls = {}) {
        Answers().QueueDialogAnswer(platform::DialogAnswer(button, std::move(controls)));
    }
    static std::vector<std::wstring> MessagesShown() {
        std::vector<std::wstring> texts;
        for (const platform::ShownMessage& message : Answers().ShownMessages())
            texts.push_back(message.text);
        return texts;
    }

    // A trace segment of the drawing, taken into its collection.
    void AddSegment(double x1, double y1, double x2, double y2) {
        // CreateObject comes first because ConnectObject needs the object id. The graph is reset
        // last, so that the next request for it takes in the new segment. A failed assertion
        // leaves only this helper, and the calling test runs on.
        auto segment = std::make_shared<wl::plan::CTraceSegmentObject>(
            wl::CHeatMainSegment(wl::HeatingMainType::kChannelless, {x1, y1}, {x2, y2}));
        ASSERT_TRUE(draft->GetTraceCollection().CreateObject(segment));
        ASSERT_TRUE(draft->GetTraceCollection().ConnectObject(segment->getObjectId(), false));
        draft->ResetTraceGraph();
    }

    // The id has to name a block reference that can be opened for reading, as the open status is
    // not looked at.
    static AcGeScale3d ScaleOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->scaleFactors();
    }

    static double RotationOf(const AcDbObjectId& id) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        return reference->rotation();
    }

    // The change is a plain function pointer, so a lambda passed here cannot capture anything.
    static void Change(const AcDbObjectId& id, void (*change)(AcDbBlockReference&)) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
        ASSERT_EQ(reference.openStatus(), Acad::eOk);
        change(*reference);
    }

    // The kind's map as its extended data holds it.
    static CoreMap StoredMap(const AcDbObjectId& id, const wchar_t* key) {
        // DropKey() stores the map with the same 7000 that is used for loading here.
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        CoreMap stored;
        EXPECT_TRUE(kest::core::text::LoadParamXData(entity.object(), key, 7000, stored));
        return stored;
    }

    // Rewrites the kind's map without the key, as an older or damaged drawing holds it.
    static void DropKey(const AcDbObjectId& id, const wchar_t* xdataKey, const wchar_t* key) {
        // StoredMap() closes the entity again before it returns. That has to happen before the
        // opening for write below, which is refused while a reader is open.
        CoreMap stored = StoredMap(id, xdataKey);
        stored.erase(key);
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        ASSERT_TRUE(kest::core::text::StoreParamXData(entity.object(), xdataKey, 7000, stored));
    }

    std::wstring pumpTemplate;
    std::wstring dropTemplate;
    wltest::ScopedOption<CString> pumpOption;
    wltest::ScopedOption<CString> dropOption;
    wltest::ScopedOption<CString> pumpBlock;
    wltest::ScopedOption<CString> dropBlock;
    wltest::ScopedOption<CEntOptItem> pumpLayer;
    wltest::ScopedOption<CEntOptItem> dropLayer;
};

}  // namespace traceblocktest
