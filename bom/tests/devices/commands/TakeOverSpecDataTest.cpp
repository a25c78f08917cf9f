/*
 * Checks how TakeOverSpecData replaces the own parameters of one CArmature with the network data
 * of another, and when it leaves none.
 */
#include <gtest/gtest.h>

#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/ChooseAndPlace.h"

namespace {

CArmature WithOwn(const ParamMap& own) {
    CArmature device;
    device.SetParamMap(own);
    return device;
}

TEST(TakeOverSpecData, GivesTheNetworkDataAndNothingElse) {
    const CArmature from = WithOwn({{L"Ветвь", L"1"}, {L"Сеть", L"Т1"}, {L"Dn", L"50"}});
    CArmature to = WithOwn({{L"Прежнее", L"x"}});
    spec::devices::TakeOverSpecData(from, to);
    // The five network names are present even where the source lacks them, as with Система. Dn is
    // not passed on, and Прежнее, which the target had before, is gone.
    const ParamMap expected{{L"Ветвь", L"1"},
                            {L"Описание сети", L""},
                            {L"Сеть", L"Т1"},
                            {L"Номер по спецификации", L""},
                            {L"Система", L""}};
    EXPECT_EQ(to.GetParamMap(), expected);
}

TEST(TakeOverSpecData, FromADeviceOffTheNetworkEmptiesTheOwnParameters) {
    CArmature to = WithOwn({{L"Прежнее", L"x"}});
    // Сеть alone does not put a device on the network: without Ветвь nothing is taken over, and
    // the old parameters go too.
    spec::devices::TakeOverSpecData(WithOwn({{L"Сеть", L"Т1"}}), to);
    EXPECT_TRUE(to.GetParamMap().empty());
    spec::devices::TakeOverSpecData(CArmature(), to);
    EXPECT_TRUE(to.GetParamMap().empty());
}

}  // namespace
