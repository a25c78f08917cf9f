#include <gtest/gtest.h>

#include "bom/dialogs/DeviceInfo.h"

namespace {

TEST(DeviceInfo, ADefaultRecordIsAPlainDeviceOfNoComplex) {
    const DeviceInfo info;
    EXPECT_FALSE(info.isView);
    EXPECT_EQ(info.complexNum, 0);
    EXPECT_EQ(info.complexViewNum, 0);
    EXPECT_EQ(info.collectionType, -1);
    EXPECT_TRUE(info.id.isNull());
    EXPECT_TRUE(info.parentId.isNull());
    EXPECT_TRUE(info.key.IsEmpty() && info.name.IsEmpty() && info.params.empty());
}

TEST(DeviceInfo, ACopyKeepsItsOwnParameters) {
    DeviceInfo original;
    original.name = L"Задвижка";
    original.params[L"Dn"] = L"50";
    original.complexName = L"Узел 1";
    const DeviceInfo copied(original);
    DeviceInfo assigned;
    assigned = original;
    original.params[L"Dn"] = L"80";
    original.params[L"Pn"] = L"16";
    original.complexName = L"Узел 2";
    for (const DeviceInfo* copy : std::initializer_list<const DeviceInfo*>{&copied, &assigned}) {
        EXPECT_EQ(copy->params, (ParamMap{{L"Dn", L"50"}}));
        EXPECT_EQ(copy->name, CString(L"Задвижка"));
        EXPECT_EQ(copy->complexName, CString(L"Узел 1"));
    }
}

}  // namespace
