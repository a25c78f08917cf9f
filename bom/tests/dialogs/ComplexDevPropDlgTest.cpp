/*
 * Runs the complex properties dialog on a DeviceInfo with an answer queued before DoModal, and
 * checks that OK writes the name and description into the record while Cancel leaves both alone.
 */
#include <gtest/gtest.h>

#include "bom/dialogs/ComplexDevPropDlg.h"
#include "platform/base/interaction/Interaction.h"

namespace {

TEST(ComplexDevPropDlg, OkTakesTheTextsUpToTheirLimits) {
    DeviceInfo info;
    CComplexDevPropDlg dialog(&info);
    // Both texts are too long on purpose: 200 letters must come back as 128 and 600 as 512.
    platform::Interaction::instance().QueueDialogAnswer(
        {L"OK", {{L"160", std::wstring(200, L'и')}, {L"161", std::wstring(600, L'о')}}});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(info.complexName, CString(L'и', 128));
    EXPECT_EQ(info.complexDesc, CString(L'о', 512));
}

TEST(ComplexDevPropDlg, CancelLeavesTheRecordAsItWas) {
    DeviceInfo info;
    info.complexName = L"Узел";
    info.complexDesc = L"Камера";
    CComplexDevPropDlg dialog(&info);
    platform::Interaction::instance().QueueDialogAnswer(
        {L"Отмена", {{L"160", L"другое"}, {L"161", L"другое"}}});
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(info.complexName, CString(L"Узел"));
    EXPECT_EQ(info.complexDesc, CString(L"Камера"));
}

}  // namespace
