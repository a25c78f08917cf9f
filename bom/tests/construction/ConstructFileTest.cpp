/*
 * Checks how CDeviceConstructHolder writes its map of devices, variants and views to XML, reads it
 * back and looks views up. The ConstructFile tests go through a real file: they either set a map
 * and save it, or write a document by hand and read it, then compare bytes or records. The
 * ViewLookup tests need no file and search a map set in memory, with the variant "Общий" as the
 * fallback. Failed lookups are recognised by the address of shared static objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "bom/construction/ConstructRecords.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

using kest::testing::ReadBytes;
using kest::testing::WriteBytes;

// Written without line breaks, so it can be compared as text after a round trip and found
// unchanged in the saved bytes.
const wchar_t* const kValve =
    L"<instruction><object><var name=\"a\" val=\"1\"/></object></instruction>";

class ConstructFile : public testing::Test {
protected:
    // The second argument of SetPath is put before the icon file names on reading.
    ConstructFile() : path(folder / "Инструкции.xml") {
        holder.SetPath(platform::Utf8ToWide(path.string()).c_str(), L"F\\");
    }

    // Writes to the fixture's path, so the holder must still point there; a test that has moved it
    // elsewhere reads a different file.
    bool read(const std::string& document) {
        WriteBytes(path, document);
        return holder.ReadDeviceConstruct();
    }

    static std::string file(const std::string& devices) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + devices;
    }

    // Members are initialised in this order, and path is built from folder, so folder has to stay
    // first.
    kest::testing::TempFolder folder;
    std::filesystem::path path;
    CDeviceConstructHolder holder;
};

TEST_F(ConstructFile, IsWrittenInMapOrderWithFileNamesOnly) {
    // Задвижка is given first but Вентиль is written first, as the map sorts its keys. Of the icon
    // path a\b\p.png only p.png is saved. A variant without views becomes an empty product
    // element.
    holder.SetDeviceInstructMap(
        {{L"Задвижка",
          {{L"Задвижка", L"5762", {{L"Задвижка", L"5762", L"План", L"a\\b\\p.png", kValve}}}}},
         {L"Вентиль", {{L"Вентиль", L"Общий", {}}}}});
    ASSERT_TRUE(holder.SaveDeviceConstruct());
    // The XML declaration ends in "\n" alone, while the lines after it end in "\r\n".
    EXPECT_EQ(ReadBytes(path),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
              "<devices>\r\n"
              "<device name=\"Вентиль\">\r\n<product name=\"Общий\"/>\r\n</device>\r\n"
              "<device name=\"Задвижка\">\r\n<product name=\"5762\">\r\n"
              "<view name=\"План\">\r\n"
              "<instruction><object><var name=\"a\" val=\"1\"/></object></instruction>\r\n"
              "<preview preview_path=\"p.png\"/>\r\n</view>\r\n</product>\r\n</device>\r\n"
              "</devices>\r\n");
    EXPECT_EQ(kest::testing::XmllintComplaint(path), "");
}

TEST_F(ConstructFile, AWrittenMapReadsBackInItsOrder) {
    const DeviceInstructMap devices{
        {L"Отвод",
         {{L"Отвод",
           L"17375",
           {{L"Отвод", L"17375", L"План", L"p1.png", kValve},
            {L"Отвод", L"17375", L"3М", L"p2.png", L"<instruction/>"}}},
          {L"Отвод", L"Общий", {{L"Отвод", L"Общий", L"Сбоку", L"p3.png", L"<instruction/>"}}}}},
        {L"отвод", {{L"отвод", L"Общий", {}}}}};
    // An empty icon folder lets the icon paths come back exactly as they were set.
    holder.SetPath(platform::Utf8ToWide(path.string()).c_str(), L"");
    holder.SetDeviceInstructMap(devices);
    ASSERT_TRUE(holder.SaveDeviceConstruct());
    CDeviceConstructHolder again;
    again.SetPath(platform::Utf8ToWide(path.string()).c_str(), L"");
    ASSERT_TRUE(again.ReadDeviceConstruct());
    // Отвод and отвод differ only in case and stay two devices.
    ASSERT_EQ(again.GetDevice().size(), 2u);
    const std::vector<cdProduct>& variants = again.GetDevice(L"Отвод");
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0].gost, CString(L"17375"));
    ASSERT_EQ(variants[0].views.size(), 2u);
    // Views keep the order of their vector: План stays before 3М, which sorting would have put
    // first.
    EXPECT_EQ(variants[0].views[1].name, CString(L"3М"));
    EXPECT_EQ(variants[0].views[0].instruction, CString(kValve));
    EXPECT_EQ(variants[0].views[0].iconPath, CString(L"p1.png"));
    EXPECT_EQ(variants[0].views[0].product, CString(L"Отвод"));
    EXPECT_EQ(variants[1].views[0].gost, CString(L"Общий"));
}

TEST_F(ConstructFile, AContentRootReadsLikeADevicesRoot) {
    const std::string body =
        "<device name=\"Д\"><product name=\"Г\"><view name=\"В\"><instruction/>"
        "<preview preview_path=\"a\\b\\pic.png\"/></view></product></device>";
    ASSERT_TRUE(read(file("<content>" + body + "</content>")));
    // Taken as a copy, because the next read fills the holder anew and a reference into the old
    // map could dangle.
    const cdView fromContent = holder.GetDevice(L"Д", L"Г", L"В");
    ASSERT_TRUE(read(file("<devices>" + body + "</devices>")));
    const cdView& fromDevices = holder.GetDevice(L"Д", L"Г", L"В");
    EXPECT_EQ(fromContent.instruction, CString(L"<instruction/>"));
    EXPECT_EQ(fromDevices.instruction, fromContent.instruction);
    // Folders in the file's preview path are dropped and the holder's folder is put in front:
    // a\b\pic.png becomes F\pic.png. Saving strips that folder again.
    EXPECT_EQ(fromDevices.iconPath, CString(L"F\\pic.png"));
    ASSERT_TRUE(holder.SaveDeviceConstruct());
    EXPECT_NE(ReadBytes(path).find("<devices>"), std::string::npos);
    EXPECT_NE(ReadBytes(path).find("preview_path=\"pic.png\""), std::string::npos);
}

// Folder and file name are simply joined, "F" and "pic.png" giving "Fpic.png", so a caller has to
// pass the folder with its separator.
TEST_F(ConstructFile, AFolderWithoutSeparatorRunsIntoTheFileName) {
    holder.SetPath(platform::Utf8ToWide(path.string()).c_str(), L"F");
    ASSERT_TRUE(
        read(file("<devices><device name=\"Д\"><product name=\"Г\"><view name=\"В\">"
                  "<instruction/><preview preview_path=\"pic.png\"/></view></product>"
                  "</device></devices>")));
    EXPECT_EQ(holder.GetDevice(L"Д", L"Г", L"В").iconPath, CString(L"Fpic.png"));
}

TEST_F(ConstructFile, AVariantWithABadViewIsLeftOutButWrittenBack) {
    // The view is bad because its preview stands before its instruction. Lookups do not see the
    // variant, yet a save writes its markup back character for character, so data the reader
    // cannot use is not lost.
    const std::string bad =
        "<product name=\"Плохой\"><view name=\"A\"><preview preview_path=\"x.png\"/>"
        "<instruction/></view></product>";
    ASSERT_TRUE(
        read(file("<devices><device name=\"Д\">" + bad +
                  "<product name=\"Г\"><view name=\"В\"><instruction/>"
                  "<preview preview_path=\"p.png\"/></view></product></device></devices>")));
    const std::vector<cdProduct>& variants = holder.GetDevice(L"Д");
    ASSERT_EQ(variants.size(), 1u);
    EXPECT_EQ(variants[0].gost, CString(L"Г"));
    ASSERT_TRUE(holder.SaveDeviceConstruct());
    EXPECT_NE(ReadBytes(path).find(bad), std::string::npos);
    EXPECT_EQ(kest::testing::XmllintComplaint(path), "");
}

TEST_F(ConstructFile, AViewWithoutInstructionDropsItsVariant) {
    ASSERT_TRUE(
        read(file("<devices><device name=\"Д\"><product name=\"Г\"><view name=\"В\">"
                  "<preview preview_path=\"p.png\"/></view></product></device></devices>")));
    EXPECT_TRUE(holder.GetDevice(L"Д").empty());
    // The device itself stays in the map with an empty list, so count tells it apart from an
    // unknown device, for which GetDevice(name) gives a list as well.
    EXPECT_EQ(holder.GetDevice().count(L"Д"), 1u);
}

TEST_F(ConstructFile, ALaterDeviceOfTheSameNameReplacesTheEarlier) {
    ASSERT_TRUE(
        read(file("<devices><device name=\"Д\"><product name=\"1\"/></device>"
                  "<device name=\"Д\"><product name=\"2\"/><product name=\"3\"/></device>"
                  "</devices>")));
    const std::vector<cdProduct>& variants = holder.GetDevice(L"Д");
    // Two variants, not three: the later element replaces the earlier one instead of adding to it.
    // Products without views are accepted.
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0].gost, CString(L"2"));
    EXPECT_TRUE(variants[0].views.empty());
}

TEST_F(ConstructFile, AFileThatIsNoXmlKeepsTheMap) {
    holder.SetDeviceInstructMap({{L"Д", {}}});
    // The document breaks off inside a tag. Reading fails before the map is touched, so the device
    // set above is still there. The second half has no file at all, which also returns false.
    EXPECT_FALSE(read("<devices><device"));
    EXPECT_EQ(holder.GetDevice().count(L"Д"), 1u);
    holder.SetPath(platform::Utf8ToWide((folder / "none.xml").string()).c_str(), L"");
    EXPECT_FALSE(holder.ReadDeviceConstruct());
}

TEST_F(ConstructFile, AnotherRootGivesAnEmptyMap) {
    holder.SetDeviceInstructMap({{L"Д", {}}});
    // Unlike a broken file, a well-formed document with an unknown root counts as read: the result
    // is true and the old map is gone.
    EXPECT_TRUE(read(file("<other><device name=\"Д\"/></other>")));
    EXPECT_TRUE(holder.GetDevice().empty());
}

TEST_F(ConstructFile, AFailedSaveSaysSoAndLeavesTheFile) {
    holder.SetDeviceInstructMap({{L"Д", {}}});
    // The folder "missing" does not exist, so the file cannot be created; the save reports this by
    // its result.
    holder.SetPath(platform::Utf8ToWide((folder / "missing" / "x.xml").string()).c_str(), L"");
    EXPECT_FALSE(holder.SaveDeviceConstruct());
}

TEST_F(ConstructFile, AViewWhoseInstructionIsNoElementIsNotSaved) {
    // Puts a valid file in place first, so that its bytes can show whether the refused save wrote
    // anything.
    ASSERT_TRUE(read(file("<devices/>")));
    const std::string before = ReadBytes(path);
    holder.SetDeviceInstructMap(
        {{L"Д", {{L"Д", L"Г", {{L"Д", L"Г", L"В", L"p", L"не разметка"}}}}}});
    EXPECT_FALSE(holder.SaveDeviceConstruct());
    EXPECT_EQ(ReadBytes(path), before);
}

// Sets up both situations of the lookup: Д has G1 with view A and a general variant with A and B,
// while "Без общего" has only G1. The gost stored in a view tells which variant it came from.
class ViewLookup : public testing::Test {
protected:
    ViewLookup() {
        holder.SetDeviceInstructMap(
            {{L"Д",
              {{L"Д", L"G1", {view(L"G1", L"A")}},
               {L"Д", L"Общий", {view(L"Общий", L"A"), view(L"Общий", L"B")}}}},
             {L"Без общего", {{L"Без общего", L"G1", {view(L"G1", L"A")}}}}});
    }

    static cdView view(const wchar_t* gost, const wchar_t* name) {
        return {L"Д", gost, name, L"p", L"<instruction/>"};
    }

    CDeviceConstructHolder holder;
};

TEST_F(ViewLookup, AMissingViewComesFromTheGeneralVariant) {
    // View A is in G1 itself, B is found only in Общий, and C is in neither, so the shared
    // not-found object is returned; comparing addresses proves it is that very object. G2 does not
    // exist and gives the two views of Общий. Variant names are case-sensitive, so g1 falls back
    // too.
    EXPECT_EQ(holder.GetDevice(L"Д", L"G1", L"A").gost, CString(L"G1"));
    EXPECT_EQ(holder.GetDevice(L"Д", L"G1", L"B").gost, CString(L"Общий"));
    EXPECT_EQ(&holder.GetDevice(L"Д", L"G1", L"C"), &CDeviceConstructHolder::s_NotFoundView);
    EXPECT_EQ(holder.GetDevice(L"Д", L"G2").size(), 2u);
    EXPECT_EQ(holder.GetDevice(L"Д", L"g1", L"A").gost, CString(L"Общий"));
}

TEST_F(ViewLookup, WithoutAGeneralVariantNothingIsFound) {
    // Each overload has its own not-found object: one for a list of views, one for a list of
    // variants. They are returned by reference, so a caller can test for them by address.
    EXPECT_EQ(&holder.GetDevice(L"Без общего", L"G2"), &CDeviceConstructHolder::s_NotFoundViews);
    EXPECT_EQ(&holder.GetDevice(L"Нет", L"G1"), &CDeviceConstructHolder::s_NotFoundViews);
    EXPECT_EQ(&holder.GetDevice(L"Нет"), &CDeviceConstructHolder::s_NotFoundProdVec);
    EXPECT_EQ(CDeviceConstructHolder::s_NotFoundView.instruction, CString(L"NotFoundInstruction"));
}

TEST_F(ViewLookup, AnotherMapIsSearchedWhenGiven) {
    const DeviceInstructMap other{{L"Д", {{L"Д", L"G9", {view(L"G9", L"Z")}}}}};
    EXPECT_EQ(holder.GetDevice(L"Д", L"G9", L"Z", &other).name, CString(L"Z"));
    // The map passed in replaces the holder's own and does not extend it: G1 with view A exists in
    // the holder but is not found here.
    EXPECT_EQ(&holder.GetDevice(L"Д", L"G1", L"A", &other),
              &CDeviceConstructHolder::s_NotFoundView);
}

}  // namespace
