#include <gtest/gtest.h>

#include "platform/ui/controls/PropertyGrid.h"
#include "warmline/trace-cuts/tests/TraceCutBuild.h"

using namespace wl;

namespace {

struct Row {
    CString caption;
    CString value;
    bool editable;
    bool operator==(const Row&) const = default;
};

// The rows of the one group the filler adds, which must be "Общие" and expanded.
std::vector<Row> Rows(IPropFiller& filler) {
    CMFCPropertyGridCtrl grid;
    filler.FillProperties(&grid);
    EXPECT_EQ(grid.GetPropertyCount(), 1);
    if (grid.GetPropertyCount() != 1) return {};
    const CMFCPropertyGridProperty* group = grid.GetProperty(0);
    EXPECT_EQ(CString(group->GetName()), L"Общие");
    EXPECT_TRUE(group->IsExpanded());
    std::vector<Row> rows;
    for (int i = 0; i < group->GetSubItemsCount(); ++i) {
        const CMFCPropertyGridProperty* row = group->GetSubItem(i);
        rows.push_back({row->GetName(), CString(row->GetValue().bstrVal), row->IsAllowEdit() != 0});
    }
    return rows;
}

TEST(TraceCutFillers, ANetShowsItsMarkingAndValues) {
    TraceCutNetProp net;
    net.SetNet(BaseModel::CNet(L"Т1", L"", 1, 150, 1.6, BaseModel::NetFlags{}, 3));
    net.SetLeft(1250);
    net.SetRight(75.5);
    EXPECT_EQ(Rows(*net.GetPropFiller()), (std::vector<Row>{
                                              {L"Маркировка", L"Т1", true},
                                              {L"Температрура С°", L"150.00", false},
                                              {L"Давление МПа", L"1.60", false},
                                              {L"Растояние слева, мм", L"1250.00", false},
                                              {L"Растояние справа, мм", L"75.50", false},
                                          }));
    EXPECT_EQ(net.GetTreeFiller()->GetTypeName(), L"Сеть");
    EXPECT_EQ(net.GetTreeFiller()->GetItemName(), L"Т1");
}

TEST(TraceCutFillers, ANetWithoutBaseNetShowsZeros) {
    TraceCutNetProp net;
    EXPECT_EQ(Rows(*net.GetPropFiller()), (std::vector<Row>{
                                              {L"Маркировка", L"", true},
                                              {L"Температрура С°", L"0.00", false},
                                              {L"Давление МПа", L"0.00", false},
                                              {L"Растояние слева, мм", L"0.00", false},
                                              {L"Растояние справа, мм", L"0.00", false},
                                          }));
    EXPECT_EQ(net.GetTreeFiller()->GetItemName(), L"");
}

TEST(TraceCutFillers, ADeviceShowsItsNameAndParametersInKeyOrder) {
    TraceCutDevice device = cuttest::Device(kPipePurpose, {{L"s, мм", L"4"}, {L"D, мм", L"108"}});
    device.name = L"Труба стальная";
    EXPECT_EQ(Rows(*device.GetPropFiller()), (std::vector<Row>{
                                                 {L"Изделие", L"Труба стальная", false},
                                                 {L"D, мм", L"108", false},
                                                 {L"s, мм", L"4", false},
                                             }));
    EXPECT_EQ(device.GetTreeFiller()->GetTypeName(), L"Изделие");
    EXPECT_EQ(device.GetTreeFiller()->GetItemName(), kPipePurpose);
    TraceCutDevice bare;
    EXPECT_EQ(Rows(*bare.GetPropFiller()).size(), 1u);
}

TEST(TraceCutFillers, ANullGridTakesNothingAndTheEntityIsTheDrawnOne) {
    TraceCutNetProp net;
    net.GetPropFiller()->FillProperties(nullptr);
    TraceCutDevice device;
    device.GetPropFiller()->FillProperties(nullptr);
    EXPECT_TRUE(net.GetPropFiller()->GetObjectId().isNull());
    TraceCutDevice copy(device);
    EXPECT_NE(copy.GetPropFiller(), device.GetPropFiller());
}

}  // namespace
