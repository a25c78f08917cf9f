/*
 * Checks the block list control end to end against a drawing made for each test. SetUp runs a
 * Python script that writes preview DIBs and the pixels expected of them into a temporary folder.
 * SaveDrawing puts those DIBs into a block table and saves it as DXF, and the tests pass that path
 * to FillList and compare items, icons and selection. The order of m_previews fixes the order of
 * the blocks, so the item indexes used in the tests follow from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/dialogs/Dialog.h"
#include "plinth/controls/BlockListCtrl.h"
#include "plinth/tests/resource.h"

namespace {

constexpr UINT kHost = IDD_BLOCK_LIST_HOST;
constexpr UINT kList = IDC_BLOCK_LIST;

// The previews numpy makes, each with the pixels the list must show.
struct Preview {
    std::string name;
    // Raw file bytes, handed to the control as a block's preview icon.
    std::string dib;
    // Four bytes a pixel, in the order red, green, blue, alpha; alpha 0 marks a pixel that must be
    // transparent.
    std::string expected;  // empty: refused
};

class BlockListCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        // The dialog supplies the list window that SubclassDlgItem takes over, so it has to exist
        // first.
        ASSERT_TRUE(m_host.Create(kHost));
        ASSERT_TRUE(m_list.SubclassDlgItem(kList, &m_host));
        ASSERT_TRUE(m_list.Init());
        // The script lies next to the test data folder, hence parent_path(), and gets the output
        // folder as its one argument.
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "make_preview_dibs.py")
                 .string(),
             m_folder.Path().string()});
        // The script's own output goes into the failure message, as nothing else would tell why it
        // stopped.
        ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
        // Adding or moving a name here shifts the item indexes and the expected texts below. The
        // script's file names must match these.
        for (const char* name : {"grey8", "green4", "mono1", "short8", "deep24"})
            m_previews.push_back(
                {name, kest::testing::ReadBytes(m_folder / (std::string(name) + ".dib")),
                 kest::testing::ReadBytes(m_folder / (std::string(name) + ".expected"))});
    }
    void TearDown() override {
        // The child goes before its parent, while the host window still exists.
        m_list.DestroyWindow();
        m_host.DestroyWindow();
    }

    static AcArray<Adesk::UInt8> Bytes(const std::string& data) {
        AcArray<Adesk::UInt8> bytes;
        // The cast keeps the bit pattern: a byte of 0xFF that char holds as -1 arrives as 255.
        for (const char byte : data) bytes.append(static_cast<Adesk::UInt8>(byte));
        return bytes;
    }

    // A drawing whose blocks are the previews in order, a block without one in between and
    // model space with the first preview; saved by our writer, which keeps the previews.
    std::wstring SaveDrawing() {
        AcDbDatabase database;
        AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForWrite);
        // A null preview makes a block without an icon, which the list has to leave out.
        auto addBlock = [&](const std::string& name, const std::string* preview) {
            auto block = std::make_unique<AcDbBlockTableRecord>();
            block->setName(platform::Utf8ToWide(name).c_str());
            if (preview != nullptr) block->setPreviewIcon(Bytes(*preview));
            AcDbObjectId id;
            platform::db::AddNewRecord(*table, std::move(block), id);
        };
        for (size_t i = 0; i < m_previews.size(); ++i) {
            addBlock(m_previews[i].name, &m_previews[i].dib);
            if (i == 0) addBlock("PLAIN", nullptr);
        }
        // Table and model space are both closed before saveAs, so nothing is still open for
        // writing when the database is saved.
        table.close();
        AcDbObjectPointer<AcDbBlockTableRecord> model(database.modelSpaceId(), AcDb::kForWrite);
        model->setPreviewIcon(Bytes(m_previews[0].dib));
        model.close();
        const std::wstring path = m_folder.Wide("blocks.dxf");
        // An ASSERT would not compile here, since it returns without a value and this method
        // returns the path.
        EXPECT_EQ(database.saveAs(path.c_str()), Acad::eOk);
        return path;
    }

    std::vector<std::wstring> ItemTexts() const {
        std::vector<std::wstring> texts;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            texts.push_back(m_list.GetItemText(i, 0).str());
        return texts;
    }

    int ItemImage(int item) const {
        LVITEMW entry;
        // The mask asks for the image index alone, so iImage is the one field to read back.
        entry.mask = LVIF_IMAGE;
        entry.iItem = item;
        m_list.SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&entry));
        return entry.iImage;
    }

    kest::testing::TempFolder m_folder;
    std::vector<Preview> m_previews;
    CDialog m_host;
    CBlockListCtrl m_list;
};

TEST_F(BlockListCtrlTest, InitMakesTheIconListOnGrey) {
    ASSERT_NE(m_list.GetImageList(LVSIL_NORMAL), nullptr);
    EXPECT_EQ(m_list.GetImageList(LVSIL_NORMAL)->m_hImageList, m_list.Images().m_hImageList);
    EXPECT_EQ(m_list.GetBkColor(), RGB(192, 192, 192));
    EXPECT_EQ(m_list.Images().m_hImageList->width, 32);
    EXPECT_EQ(m_list.GetSelection(), nullptr);
}

TEST_F(BlockListCtrlTest, EveryBlockWithAPreviewIsListedInTableOrder) {
    // FillList has to read a second drawing; this pointer shows that the host's working database
    // is the same one afterwards.
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    m_list.FillList(SaveDrawing().c_str());
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), working);
    // PLAIN is missing because it has no preview. The blocks short8 and deep24 stay in the list
    // although their previews are refused: a bad icon costs the item its image, not its place.
    EXPECT_EQ(ItemTexts(), (std::vector<std::wstring>{L"*Model_Space", L"grey8", L"green4",
                                                      L"mono1", L"short8", L"deep24"}));
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        EXPECT_EQ(m_list.GetItemData(i), static_cast<DWORD_PTR>(i));
}

TEST_F(BlockListCtrlTest, IconsShowTheirBackgroundAsTransparentAsNumpyPredicts) {
    m_list.FillList(SaveDrawing().c_str());
    const KestImageList& images = *m_list.Images().m_hImageList;
    for (size_t i = 0; i < m_previews.size(); ++i) {
        const Preview& preview = m_previews[i];
        SCOPED_TRACE(preview.name);
        // Item 0 is *Model_Space, so preview i belongs to item i + 1: grey8 is item 1 and deep24
        // item 5.
        const int image = ItemImage(static_cast<int>(i) + 1);
        if (preview.expected.empty()) {
            EXPECT_EQ(image, -1);
            continue;
        }
        ASSERT_GE(image, 0);
        const std::vector<COLORREF>& pixels = images.images[static_cast<size_t>(image)];
        // Guards the loop below, which reads four expected bytes for each pixel. It must stay an
        // ASSERT, or a size mismatch would read past the end.
        ASSERT_EQ(pixels.size() * 4, preview.expected.size());
        // Counting gives one failure per icon instead of one for every wrong pixel.
        int mismatches = 0;
        for (size_t p = 0; p < pixels.size(); ++p) {
            const auto* rgba = reinterpret_cast<const unsigned char*>(&preview.expected[p * 4]);
            // The image list holds CLR_INVALID for a transparent pixel. Bytes 10, 20, 30, 255 ask
            // for RGB(10, 20, 30); with a last byte of 0 the colour bytes do not matter.
            const COLORREF wanted = rgba[3] == 0 ? CLR_INVALID : RGB(rgba[0], rgba[1], rgba[2]);
            if (pixels[p] != wanted) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(BlockListCtrlTest, SelectingByNameTakesOnlyAListedName) {
    m_list.FillList(SaveDrawing().c_str());
    ASSERT_TRUE(m_list.SelectItem(L"green4"));
    ASSERT_NE(m_list.GetSelection(), nullptr);
    EXPECT_EQ(*m_list.GetSelection(), L"green4");
    // Item 2 is green4, after *Model_Space and grey8.
    EXPECT_EQ(m_list.GetItemState(2, 0x23), 0x23u);
    // Clears the highlight by hand, so the checks below see what the failed selection does by
    // itself: it forgets the earlier name and does not fall back to the first item.
    m_list.SetItemState(2, 0, LVIS_SELECTED);
    // No such block, and names are compared with their case.
    EXPECT_FALSE(m_list.SelectItem(L"GREEN4"));
    EXPECT_EQ(m_list.GetSelection(), nullptr);
    EXPECT_EQ(m_list.GetItemState(0, LVIS_SELECTED), 0u);
}

TEST_F(BlockListCtrlTest, AFileThatCannotBeReadLeavesTheListAsItWas) {
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    m_list.FillList(m_folder.Wide("missing.dxf").c_str());
    // This file exists but breaks off inside a section, so opening succeeds where reading must
    // fail; the missing file above covers the other case.
    kest::testing::WriteBytes(m_folder / "broken.dxf", "0\nSECTION\n2\nNOTHING");
    m_list.FillList(m_folder.Wide("broken.dxf").c_str());
    EXPECT_EQ(m_list.GetItemCount(), 0);
    EXPECT_EQ(m_list.GetSelection(), nullptr);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), working);
}

TEST_F(BlockListCtrlTest, ShortOrDeepDataIsRefusedWithoutReadingPastIt) {
    for (const char* name : {"short8", "deep24"}) {
        const auto& preview = *std::find_if(m_previews.begin(), m_previews.end(),
                                            [&](const Preview& p) { return p.name == name; });
        EXPECT_EQ(m_list.GetBitmap(Bytes(preview.dib)), -1) << name;
    }
    // 39 bytes is one less than a BITMAPINFOHEADER takes, so not even the header is complete.
    EXPECT_EQ(m_list.GetBitmap(Bytes(m_previews[0].dib.substr(0, 39))), -1);
    EXPECT_EQ(m_list.GetBitmap(AcArray<Adesk::UInt8>()), -1);
    // Index 0 also proves that the refused calls above left no image behind, since nothing has
    // filled the list in this test.
    EXPECT_EQ(m_list.GetBitmap(Bytes(m_previews[0].dib)), 0);
}

}  // namespace
