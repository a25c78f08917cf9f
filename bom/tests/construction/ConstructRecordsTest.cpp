/*
 * Checks the defaults of new construct records and the independence of a copied holder. A new view
 * must already contain an instruction that CMarkup can parse, with an object element inside.
 */
#include <gtest/gtest.h>

#include "bom/construction/ConstructRecords.h"

namespace {

TEST(ConstructRecordsTest, ANewViewCarriesAValidEmptyInstruction) {
    const cdView view;
    CMarkup instruction;
    ASSERT_TRUE(instruction.SetDoc(view.instruction));
    ASSERT_TRUE(instruction.FindElem(L"instruction"));
    instruction.IntoElem();
    EXPECT_TRUE(instruction.FindElem(L"object"));
    EXPECT_EQ(view.product, CString(L"НОВОЕ_ИЗДЕЛИЕ"));
    EXPECT_EQ(view.iconPath, CString(L"ПУТЬ_К_ИКОНКЕ"));
    EXPECT_TRUE(cdProduct().views.empty());
}

TEST(ConstructRecordsTest, ACopiedHolderOwnsItsOwnDocumentAndProducts) {
    CDeviceConstructHolder holder;
    holder.SetPath(L"/data/devices.xml", L"/data/icons/");
    ASSERT_TRUE(holder.GetInstructions().SetDoc(L"<instructions><a/></instructions>"));
    holder.GetProducts()[L"Задвижка"].push_back({L"З-1", L"5762", {cdView()}});
    CDeviceConstructHolder copy = holder;
    // The original is changed only after the copy was made. If the two shared the document or the
    // product map, the copy would show <other/> or the name "changed".
    holder.GetInstructions().SetDoc(L"<other/>");
    holder.GetProducts()[L"Задвижка"][0].views[0].name = L"changed";
    EXPECT_EQ(copy.GetPath(), CString(L"/data/devices.xml"));
    EXPECT_EQ(copy.GetIconFolder(), CString(L"/data/icons/"));
    EXPECT_TRUE(copy.GetInstructions().FindElem(L"instructions"));
    EXPECT_EQ(copy.GetProducts()[L"Задвижка"][0].views[0].name, CString(L"НОВЫЙ_ВИД"));
}

}  // namespace
