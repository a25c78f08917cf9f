/*
 * Checks the draw records made from line and point devices, and the lookup of a network's system
 * and description, without a drawing or a drawer. Devices are built by hand, passed to the
 * functions that queue them, and the resulting records are compared field by field. The base model
 * for the lookup is likewise filled in memory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/base/BaseModel.h"
#include "warmline/model-views/NetDevices3d.h"

namespace {

// The fields are system, network, branch and description. The two empty ones must still appear as
// attributes with empty values.
const wl::NetTexts kTexts{L"", L"Т1", L"4", L""};

tracing::LineDevice Pipe(const AcGePoint3d& start, const AcGePoint3d& end) {
    tracing::LineDevice pipe;
    pipe.name = L"Труба";
    pipe.key = L"Труба;ГОСТ 10704;108x4";
    // The pipe brings a network name of its own, so the test can show that the graph's name
    // replaces it.
    pipe.params = {{L"Сеть", L"чужая"}, {L"D, мм", L"108"}};
    pipe.start = start;
    pipe.end = end;
    return pipe;
}

// Follows one level pipe through the whole record: name, view and key, the anchors, the attributes
// and the length.
TEST(NetDevices3d, ALineDeviceIsAnchoredAtItsMiddleAndEndAndAPipeGetsItsLength) {
    std::vector<DeviceToDraw> out;
    // 25 units at 1:500 are 12.5 m.
    wl::AddLineDevicesToDraw({Pipe({0, 0, 100}, {15, 20, 100})}, out, kTexts, 500);
    ASSERT_EQ(out.size(), 1u);
    const DeviceToDraw& pipe = out[0];
    EXPECT_EQ(pipe.name, CString(L"Труба"));
    EXPECT_EQ(pipe.GetName(), CString(L"Труба"));
    EXPECT_EQ(pipe.view, CString(L"3М-1"));
    EXPECT_EQ(pipe.key, CString(L"Труба;ГОСТ 10704;108x4"));
    EXPECT_TRUE(pipe.gost.IsEmpty());
    EXPECT_TRUE(pipe.point.isEqualTo({0, 0, 100}));
    // Halfway between (0, 0) and (15, 20) at a constant height.
    EXPECT_TRUE(pipe.anchors.at(L"D1").isEqualTo({7.5, 10, 100}));
    EXPECT_TRUE(pipe.anchors.at(L"D2").isEqualTo({15, 20, 100}));
    // "Сеть" holds the passed network and not the pipe's own, "D, мм" survives from the device,
    // and 12.5 m is written in millimetres with a decimal comma and two places.
    const ParamMap expected{{L"D, мм", L"108"},      {L"L, мм", L"12500,00"},
                            {L"Ветвь", L"4"},        {L"Не указывать длинну", L""},
                            {L"Описание сети", L""}, {L"Сеть", L"Т1"},
                            {L"Система", L""}};
    EXPECT_EQ(pipe.specData, expected);
    // The parameters travel as attributes, not as the device's information.
    EXPECT_EQ(pipe.GetParam(L"D, мм"), tracing::CAbstructDevice::s_EptyVal);
}

// The rise is in metres already: 24 units at 1:500 are 12 m of plan, and 5 m up they make a
// pipe of 13 m, drawn stretched so that it still ends at its end point.
TEST(NetDevices3d, ASlopingPipesLengthTakesItsRiseInMetres) {
    std::vector<DeviceToDraw> out;
    wl::AddLineDevicesToDraw({Pipe({0, 0, 100}, {24, 0, 105})}, out, kTexts, 500);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].specData.at(L"L, мм"), CString(L"13000,00"));
    // Drawn at 1:500, 13000 mm would take 26 units, but the end points lie only 24.515 units
    // apart. The factor of about 0.943 makes the two agree.
    EXPECT_NEAR(13000.0 / 500 * out[0].lengthScale, std::hypot(24.0, 5.0), 1e-12);
}

TEST(NetDevices3d, APointDeviceKeepsItsAnchorsAndItsParametersAsInformation) {
    tracing::PointDevice tee;
    tee.name = L"Тройник";
    tee.key = L"Т-1";
    tee.params = {{L"DN, мм", L"100"}};
    tee.pos = AcGePoint3d(1, 2, 3);
    tee.points = {{L"D1", AcGePoint3d(2, 2, 3)}, {L"D2", AcGePoint3d(1, 3, 3)}};
    // The queue starts with one record in it, which shows that the function appends: the tee must
    // come out at index 1.
    std::vector<DeviceToDraw> out(1);
    wl::AddPointDevicesToDraw({tee}, out, {L"Отопление", L"Т2", L"0", L"подача"});
    ASSERT_EQ(out.size(), 2u);
    const DeviceToDraw& drawn = out[1];
    EXPECT_TRUE(drawn.point.isEqualTo(tee.pos));
    EXPECT_EQ(drawn.anchors.size(), 2u);
    // The parameter is read back as information, and the attribute map below holds the network's
    // four texts and no "DN, мм".
    EXPECT_EQ(drawn.GetParam(L"DN, мм"), CString(L"100"));
    const ParamMap attributes{{L"Ветвь", L"0"},
                              {L"Описание сети", L"подача"},
                              {L"Сеть", L"Т2"},
                              {L"Система", L"Отопление"}};
    EXPECT_EQ(drawn.specData, attributes);
}

TEST(NetDevices3d, TheSystemAndDescriptionComeFromTheBaseModel) {
    wl::BaseModel::BaseModelConfig config;
    wl::BaseModel::CBaseModel model{config};
    const LONG id = model.AddNet(wl::BaseModel::CNet(L"Т1", L"Подающая", 0, 150.0, 1.6, {}));
    ASSERT_GT(id, 0);
    // This system comes first in the table but lists no nets, so the lookup has to go past it.
    model.AddSystem(wl::BaseModel::CSystem(L"Другая", 0, false, {}));
    model.AddSystem(wl::BaseModel::CSystem(L"Отопление", 0, false, {id}));
    // Both texts start with a marker value, which tells a result that was written from one that
    // was left alone.
    CString system = L"было";
    CString description = L"было";
    wl::GetNetSystemAndDescription(model, L"Т1", system, description);
    EXPECT_EQ(system, CString(L"Отопление"));
    EXPECT_EQ(description, CString(L"Подающая"));
    system = description = L"было";
    // No net has this name, so neither text may change, not even to an empty string.
    wl::GetNetSystemAndDescription(model, L"Т9", system, description);
    EXPECT_EQ(system, CString(L"было"));
    EXPECT_EQ(description, CString(L"было"));
}

}  // namespace
