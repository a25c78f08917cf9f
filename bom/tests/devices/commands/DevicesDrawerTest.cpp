/*
 * Draws queues of DeviceToDraw records with CDevicesDrawer into the working drawing and checks the
 * references, the progress meter and the command line text. The fixture installs its sink through
 * InitSpecDLL, a setting shared by the whole process, and the drawer refuses to work without one.
 * A record is drawn with parameters of its own or with those fetched by key from the drawing's
 * catalogue. Records that cannot be drawn are reported and passed over, while Draw still gives
 * true.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "bom/construction/ConstructRecords.h"
#include "bom/devices/commands/DevicesDrawer.h"
#include "bom/tests/construction/device/DeviceDrawing.h"
#include "bom/tests/construction/interpreter/TestSteps.h"
#include "bom/tests/devices/DrawingSink.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/StatusBarProgress.h"
#include "plinth/blocks/BlockAttributes.h"

namespace {

// The view name is fixed, so a record has to ask for План to find this line of length 2 with
// anchors at 0 and 1.
cdView LineView(const wchar_t* product, const wchar_t* gost) {
    cdView view;
    view.product = product;
    view.gost = gost;
    view.name = L"План";
    view.instruction =
        L"<instruction><object><entity type=\"test-line\" name=\"body\"><length l=\"2\"/>"
        L"</entity><command type=\"test-anchor-list\" name=\"a\"><anchor x=\"0\" y=\"0\" z=\"0\"/>"
        L"<anchor x=\"1\" y=\"0\" z=\"0\"/></command></object></instruction>";
    return view;
}

// Bends of GOST 1 and cranes of the general GOST, each a line in plan, queued with the
// progress meter heard; the drawing's devices kept by the sink.
class DevicesDrawer : public DeviceDrawing {
protected:
    DevicesDrawer() {
        emptyDrawing();
        sink = std::make_unique<DrawingSink>();
        // InitSpecDLL gets a raw pointer; the fixture goes on owning the sink.
        InitSpecDLL(sink.get());
        constructions.SetDeviceInstructMap(
            {{L"Отвод", {{L"Отвод", L"1", {LineView(L"Отвод", L"1")}}}},
             {L"Кран", {{L"Кран", L"Общий", {LineView(L"Кран", L"Общий")}}}}});
        options.layer = L"Устройства";
        platform::ed::SetProgressMeterObserver(
            [this](const platform::ed::ProgressMeter& meter) { heard.push_back(meter); });
        // Comes last, so that text printed during the set-up does not reach the tests' checks.
        platform::ed::clearCommandLine();
    }
    ~DevicesDrawer() override {
        // The observer holds a pointer to this fixture and InitSpecDLL one to its sink; both are
        // taken back here, before the members are destroyed.
        platform::ed::SetProgressMeterObserver(nullptr);
        InitSpecDLL(nullptr);
    }

    // The anchors lie at (1, 0) and (1, 1) from the point: the first is straight along x and the
    // second at a right angle to that, which gives a frame without a turn. The name is set twice,
    // through SetName and in the field, so a test that turns the bend into another device has to
    // change both.
    static DeviceToDraw bend(const AcGePoint3d& point, const ParamMap& params) {
        DeviceToDraw device;
        device.SetName(L"Отвод");
        device.SetInfoMap(params);
        device.name = L"Отвод";
        device.view = L"План";
        device.point = point;
        device.anchors = {{L"1", point + AcGeVector3d(1, 0, 0)},
                          {L"2", point + AcGeVector3d(1, 1, 0)}};
        return device;
    }

    // Draws the queue once with a drawer of the matrix, scale and attribute flag; gives the
    // references in model space.
    std::vector<AcDbObjectId> draw(const std::vector<DeviceToDraw>& queue, const AcGeMatrix3d& by,
                                   double scale, bool addAttributes) {
        CDevicesDrawer drawer(constructions, by, options, scale, addAttributes);
        drawer.AddDevices(queue);
        EXPECT_TRUE(drawer.Draw(L"Узлы"));
        return references();
    }

    TestSteps steps;
    std::unique_ptr<DrawingSink> sink;
    CDeviceConstructHolder constructions;
    CDeviceOpt options;
    AcGeMatrix3d matrix;
    std::vector<platform::ed::ProgressMeter> heard;
};

const ParamMap kSelfStored{{L"ГОСТ", L"1"}, {L"XDATASAVE", L""}};

TEST_F(DevicesDrawer, AnEmptyQueueShowsAndRemovesTheMeter) {
    CDevicesDrawer drawer(constructions, matrix, options, 1.0, false);
    EXPECT_TRUE(drawer.Draw(L"Узлы"));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].shown);
    EXPECT_EQ(heard[0].label, L"Узлы");
    // An empty queue still shows a meter, running from 0 to 0, and then removes it, which makes
    // the two calls heard.
    EXPECT_EQ(heard[0].maximum, 0);
    EXPECT_FALSE(heard[1].shown);
    EXPECT_TRUE(references().empty());
}

TEST_F(DevicesDrawer, WithoutASinkNothingIsShownOrDrawn) {
    InitSpecDLL(nullptr);
    CDevicesDrawer drawer(constructions, matrix, options, 1.0, false);
    drawer.AddDevices({bend(AcGePoint3d(0, 0, 0), kSelfStored)});
    EXPECT_FALSE(drawer.Draw(L"Узлы"));
    // The missing sink is noticed before the meter is shown, so not even an empty meter is heard.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(references().empty());
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

TEST_F(DevicesDrawer, EveryRecordMovesTheMeterAndDrawingTwiceDrawsTwice) {
    DeviceToDraw lonely = bend(AcGePoint3d(5, 0, 0), kSelfStored);
    // Leaves a single anchor, one too few for a frame.
    lonely.anchors.erase(L"2");
    CDevicesDrawer drawer(constructions, matrix, options, 1.0, false);
    drawer.AddDevices({bend(AcGePoint3d(0, 0, 0), kSelfStored), lonely});
    drawer.AddDevices({bend(AcGePoint3d(10, 0, 0), kSelfStored)});
    EXPECT_TRUE(drawer.Draw(L"Узлы"));
    ASSERT_EQ(heard.size(), 2u);
    // The meter is heard twice for three records, when shown and when removed, and its last
    // position counts the record left out as well.
    EXPECT_EQ(heard[1].position, 3);
    EXPECT_EQ(references().size(), 2u);
    EXPECT_NE(platform::ed::commandLineText().find(
                  L"\nИзделие - Отвод Гост - 1 Вид - План не нарисовано: меньше двух якорей"),
              std::wstring::npos);
    EXPECT_TRUE(drawer.Draw(L"Узлы"));
    // Draw keeps the queue, so the second call adds the same two again: 2 + 2 = 4. After
    // CleareDevices a further Draw adds none.
    EXPECT_EQ(references().size(), 4u);
    drawer.CleareDevices();
    EXPECT_TRUE(drawer.Draw(L"Узлы"));
    EXPECT_EQ(references().size(), 4u);
}

TEST_F(DevicesDrawer, AKeyedRecordTakesItsParametersFromTheDrawingsCatalogue) {
    DeviceToDraw known = bend(AcGePoint3d(0, 0, 0), {{L"ГОСТ", L"1"}, {L"Dn", L"80"}});
    ASSERT_TRUE(sink->AddDevice(L"Отвод;80", &known));
    // Carries no parameters, so the Dn and the GOST checked below have to come from the catalogue
    // entry under its key.
    DeviceToDraw keyed;
    keyed.SetName(L"Отвод");
    keyed.name = L"Отвод";
    keyed.view = L"План";
    keyed.key = L"Отвод;80";
    keyed.anchors = known.anchors;
    DeviceToDraw unknown = keyed;
    unknown.key = L"Отвод;999";
    const std::vector<AcDbObjectId> drawn = draw({keyed, unknown}, matrix, 1.0, true);
    ASSERT_EQ(drawn.size(), 1u);
    const AcDbObjectPointer<AcDbBlockReference> reference(drawn[0], AcDb::kForRead);
    CString value;
    bool visible = true;
    ASSERT_TRUE(cmnAcadDB::LoadAttribute(reference.object(), L"Dn", value, visible));
    EXPECT_EQ(value, CString(L"80"));
    // The parameters become attributes of the reference, but hidden ones.
    EXPECT_FALSE(visible);
    EXPECT_EQ(text(drawn[0], L"GOST"), CString(L"1"));
    // The unknown key brings no parameters, so the GOST in the message is empty and two spaces
    // meet.
    EXPECT_NE(
        platform::ed::commandLineText().find(L"\nИзделие - Отвод Гост -  не найдено в чертеже"),
        std::wstring::npos)
        << platform::ed::commandLineText();
}

TEST_F(DevicesDrawer, ARecordsLayerReplacesTheDrawersAndTheMatrixScalesAndTurns) {
    DeviceToDraw onLayer = bend(AcGePoint3d(0, 0, 0), kSelfStored);
    onLayer.layer = L"Арматура";
    // The record keeps GOST 1, under which no crane is drawn, so the drawer falls back to the
    // general GOST, as the last check shows.
    DeviceToDraw crane = bend(AcGePoint3d(20, 0, 0), kSelfStored);
    crane.SetName(L"Кран");
    crane.name = L"Кран";
    const AcGeMatrix3d quarter =
        AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    const std::vector<AcDbObjectId> drawn = draw({onLayer, crane}, quarter, 2.0, false);
    ASSERT_EQ(drawn.size(), 2u);
    const AcDbObjectPointer<AcDbBlockReference> first(drawn[0], AcDb::kForRead);
    EXPECT_EQ(CString(first->layer()), CString(L"Арматура"));
    EXPECT_NEAR(first->rotation(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(first->scaleFactors().sx, 2.0, 1e-12);
    EXPECT_TRUE(first->position().isEqualTo(AcGePoint3d(0, 0, 0)));
    const AcDbObjectPointer<AcDbBlockReference> second(drawn[1], AcDb::kForRead);
    EXPECT_EQ(CString(second->layer()), CString(L"Устройства"));
    // A quarter turn about the origin would carry (20, 0) to (0, 20). The point stays, so the
    // matrix turns the device about its own point and does not move it.
    EXPECT_TRUE(second->position().isEqualTo(AcGePoint3d(20, 0, 0)));
    EXPECT_EQ(text(drawn[1], L"GOST"), CString(L"Общий"));
}

}  // namespace
