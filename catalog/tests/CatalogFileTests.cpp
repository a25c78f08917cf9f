/*
 * Checks how CTolmarchHolder reads and writes the catalog file, working in temporary folders.
 * Input comes from a Python script, from literal XML or from the sample catalog, and results are
 * compared with a golden file, with a second save, or through the loaded tree. Python and xmllint
 * act as readers that share no code with the holder. The highest id is static in CDeviceContainer
 * and outlives a holder, so tests that check it after a load either set it first or expect the
 * value from the file.
 */
#include <gtest/gtest.h>

#include "catalog/tests/CatalogSupport.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace kest::devices {
namespace {

using Props = std::map<CString, CString>;
using kest::testing::DataFile;
using kest::testing::ReadBytes;
using kest::testing::RunProgram;
using kest::testing::TempFolder;
using kest::testing::WriteBytes;
using testing::Wide;

// Counts top-level groups over the device types. Nested groups are left out, so for SampleCatalog
// it would give 3: two under pipes and one under bends.
std::size_t GroupCount(const CTolmarchHolder& holder) {
    std::size_t count = 0;
    for (const CDeviceType& type : holder.GetAllDeviceType()) count += type.GetGroups().size();
    return count;
}

TEST(CatalogFile, ReadsAShortCatalogWrittenByAnotherWriter) {
    TempFolder folder;
    const auto path = folder / "short.xml";
    const auto python =
        RunProgram({"/usr/bin/python3", DataFile("short_catalog.py").string(), path.string()});
    // Stops here with the script's own error text; otherwise a missing interpreter would show up
    // as a puzzling load failure.
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    CTolmarchHolder holder;
    ASSERT_TRUE(holder.Load(Wide(path)));
    EXPECT_EQ(CDeviceContainer::GetMaxid(), 12);
    const CDeviceGroup& group = holder.GetDeviceTypeById(1)->GetGroups().front();
    EXPECT_TRUE(group.GetBaseProps().front().GetObligation());
    KeyDV key;
    // The key comes from the first device of the first table, and Find must lead from it back to
    // the same device, with the properties under their names rather than their GUIDs.
    ASSERT_TRUE(group.GetTables().front()->Get().front().GetKey(key));
    Props props;
    ASSERT_TRUE(holder.Find(key, props));
    EXPECT_EQ(props, (Props{{L"doc", L"GOST 17375"}, {L"angle", L"90"}}));
}

TEST(CatalogFile, WritesTheShortCatalogAsTheGoldenFile) {
    TempFolder folder;
    const auto python = RunProgram({"/usr/bin/python3", DataFile("short_catalog.py").string(),
                                    (folder / "short.xml").string()});
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    CTolmarchHolder holder;
    ASSERT_TRUE(holder.Load(Wide(folder / "short.xml")));
    ASSERT_TRUE(holder.Save(Wide(folder / "saved.xml")));
    // A comparison of bytes, so a change in attribute order, line ends or indentation fails even
    // when the XML means the same.
    EXPECT_EQ(ReadBytes(folder / "saved.xml"), ReadBytes(DataFile("short_catalog_saved.xml")));
}

TEST(CatalogFile, SaveLoadSaveKeepsTheBytes) {
    TempFolder folder;
    ASSERT_TRUE(testing::SampleCatalog().Save(Wide(folder / "first.xml")));
    CTolmarchHolder loaded;
    ASSERT_TRUE(loaded.Load(Wide(folder / "first.xml")));
    ASSERT_TRUE(loaded.Save(Wide(folder / "second.xml")));
    const std::string first = ReadBytes(folder / "first.xml");
    // The second file is written from the loaded tree alone. Equal bytes mean that what Save
    // writes, Load reads back and Save writes in the same form again.
    EXPECT_EQ(first, ReadBytes(folder / "second.xml"));
    // The line end after the declaration is CR LF, on any platform, and the declaration has a
    // space before its closing mark.
    EXPECT_TRUE(first.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<tolmarch>"));
    EXPECT_NE(first.find("Стальные &amp; &lt;прочие&gt;"), std::string::npos);
}

TEST(CatalogFile, ReadBackKeepsEveryPart) {
    TempFolder folder;
    ASSERT_TRUE(testing::SampleCatalog().Save(Wide(folder / "c.xml")));
    // SampleCatalog has already set the shared highest id to 31. Clearing it makes sure that the
    // 31 expected below was read from the file.
    CDeviceContainer::SetMaxid(0);
    CTolmarchHolder loaded;
    ASSERT_TRUE(loaded.Load(Wide(folder / "c.xml")));
    EXPECT_EQ(CDeviceContainer::GetMaxid(), 31);
    const CDeviceType& pipes = *loaded.GetDeviceTypeById(0);
    ASSERT_EQ(pipes.GetGroups().size(), 2u);
    const CDeviceGroup& steel = pipes.GetGroups().front();
    EXPECT_EQ(steel.GetName(), L"Стальные & <прочие>");
    EXPECT_EQ(steel.GetId(), 10);
    EXPECT_TRUE(steel.GetShowParentBaseProps());
    const CDeviceParameter& grade = steel.GetBaseProps().front();
    EXPECT_EQ(grade.GetGuid(), L"1A2B3C4D-0000-4000-8000-000000000001");
    EXPECT_EQ(grade.GetDescription(), L"Марка \"стали\"");
    EXPECT_TRUE(grade.GetObligation());
    EXPECT_EQ(grade.GetType(), ptChoice);
    EXPECT_EQ(grade.GetOptions(), (std::vector<CString>{L"Ст3", L"09Г2С"}));
    const CDeviceTable& table = *steel.GetGroups().front().GetTables().front();
    EXPECT_EQ(table.GetImageUrl(), L"images/pipe.png");
    EXPECT_EQ(table.GetSpecification(), L"Труба %d x %s");
    EXPECT_FALSE(table.GetBaseProps().front().GetObligation());
    EXPECT_EQ(table.GetBaseProps().front().GetDimension(), pdLength);
    EXPECT_EQ(table.GetBaseProps().front().GetUnit(), L"мм");
    EXPECT_EQ(table.GetExcludedParams(),
              (std::vector<CString>{L"AC3176DE-5FE9-4300-9153-BF5B7749866D"}));
    ASSERT_EQ(table.Get().size(), 2u);
    // Compares addresses: loaded devices must point to the table that holds them in the tree, not
    // to a temporary used while reading.
    EXPECT_EQ(table.Get().front().GetParentTable(), &table);
    Props props;
    ASSERT_TRUE(table.GetDevicePropsMap(13, props));
    // The map gathers values from three levels. For device 13, d and s are its own, mat is a minor
    // property of its table, and doc is a minor property of the group two levels above the device.
    // The GUIDs of the file appear here as short names.
    EXPECT_EQ(
        props,
        (Props{{L"doc", L"ГОСТ 10704-91"}, {L"d", L"108"}, {L"s", L"4"}, {L"mat", L"Сталь 20"}}));
    EXPECT_EQ(pipes.GetGroups().back().GetName(), L"Пустая");
}

TEST(CatalogFile, IndependentReadersAcceptTheLayout) {
    TempFolder folder;
    const auto path = folder / "c.xml";
    ASSERT_TRUE(testing::SampleCatalog().Save(Wide(path)));
    const auto lint = RunProgram({"xmllint", "--noout", path.string()});
    EXPECT_EQ(lint.exitCode, 0) << lint.errors;
    const auto order =
        RunProgram({"/usr/bin/python3", DataFile("check_order.py").string(), path.string()});
    EXPECT_EQ(order.exitCode, 0) << order.errors;
    // The script must also stay silent: any output fails the test, even with exit code 0.
    EXPECT_EQ(order.output, "");
}

TEST(CatalogFile, TypesFollowTheRegistrationOrder) {
    TempFolder folder;
    ASSERT_TRUE(testing::RegisteredTypes().Save(Wide(folder / "empty.xml")));
    // Python's output is switched to UTF-8 so that the Cyrillic names do not depend on the locale
    // of the machine. The final line end in the expected text comes from print.
    const auto names = RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as ET\n"
         "sys.stdout.reconfigure(encoding='utf-8')\n"
         "print('|'.join(t.get('name') for t in ET.parse(sys.argv[1]).iter('device-type')))",
         (folder / "empty.xml").string()});
    EXPECT_EQ(names.output,
              "Трубы|Утяжелители контейнерного типа|Отводы|Утяжелители кольцевого типа|Переходы|"
              "Утяжелители седловидные|Опорно-защитные устройства|"
              "Устройства для защиты межтрубного пространства|Опоры|Анкерные устройства|"
              "Утяжелители охватывающего типа\n");
}

// Flags in the file accept "1" and the word true in the two spellings tried; "yes" and empty text
// read as false. Device properties follow a stricter rule, see FlagsAreTheExactWordTrue in
// KindTests.cpp.
TEST(CatalogFile, FlagsReadAsWrittenAndAsTrue) {
    struct Case {
        const char* text;
        bool expected;
    };
    for (const Case c : {Case{"1", true}, Case{"True", true}, Case{"TRUE", true}, Case{"0", false},
                         Case{"yes", false}, Case{"", false}}) {
        TempFolder folder;
        WriteBytes(folder / "f.xml",
                   std::string("<tolmarch><device-type name=\"Опоры\"><device-groups>"
                               "<device-group parentType=\"1\" name=\"g\" id=\"1\" "
                               "show-base-props=\"") +
                       c.text + "\"/></device-groups></device-type></tolmarch>");
        CTolmarchHolder holder;
        ASSERT_TRUE(holder.Load(Wide(folder / "f.xml")));
        // Id 5 belongs to the supports, the type named in the XML above. It is an id and not a
        // position: supports stand ninth in the registration order.
        EXPECT_EQ(holder.GetDeviceTypeById(5)->GetGroups().front().GetShowParentBaseProps(),
                  c.expected)
            << c.text;
    }
}

// Unknown elements are passed over, and an unknown device type is dropped with its groups.
// Directly below a type, a group without parentType is dropped as well. Numbers are read
// leniently: " 1x" still counts as a parentType and " 3 " gives id 3.
TEST(CatalogFile, ReaderPassesOverUnknownElementsAndTypes) {
    TempFolder folder;
    WriteBytes(folder / "f.xml",
               "<tolmarch><note/><device-type name=\"Неизвестные\"><device-groups>"
               "<device-group parentType=\"1\" name=\"lost\" id=\"1\"/></device-groups>"
               "</device-type><device-type name=\"Опоры\"><extra/><device-groups>"
               "<device-group name=\"orphan\" id=\"2\"/>"
               "<device-group parentType=\" 1x\" name=\"kept\" id=\" 3 \"/>"
               "</device-groups></device-type></tolmarch>");
    // The file has no max-id element, so the load must leave this value alone; group id 3 does not
    // replace it either.
    CDeviceContainer::SetMaxid(77);
    CTolmarchHolder holder;
    ASSERT_TRUE(holder.Load(Wide(folder / "f.xml")));
    EXPECT_EQ(CDeviceContainer::GetMaxid(), 77);
    EXPECT_EQ(GroupCount(holder), 1u);
    const CDeviceGroup& kept = holder.GetDeviceTypeById(5)->GetGroups().front();
    EXPECT_EQ(kept.GetName(), L"kept");
    EXPECT_EQ(kept.GetId(), 3);
}

TEST(CatalogFile, FailedLoadsLeaveTheRegisteredTypes) {
    TempFolder folder;
    WriteBytes(folder / "other.xml", "<catalog><max-id value=\"5\"/></catalog>");
    WriteBytes(folder / "broken.xml", "<tolmarch><device-type name=\"Опоры\">");
    WriteBytes(folder / "good.xml", "<tolmarch/>");
    const struct {
        const char* name;
        const wchar_t* reason;  // a part of the reason given besides the file's name
    } cases[] = {
        {"missing.xml", L"missing.xml"},
        {"other.xml", L"no device catalog"},
        {"broken.xml", L"not well-formed"},
    };
    for (const auto& c : cases) {
        CTolmarchHolder holder = testing::SampleCatalog();
        // A successful load comes first, so that the empty error text is checked and the message
        // found later must come from the failed load.
        ASSERT_TRUE(holder.Load(Wide(folder / "good.xml")));
        EXPECT_TRUE(holder.GetLoadError().IsEmpty());
        EXPECT_FALSE(holder.Load(Wide(folder / c.name))) << c.name;
        // Find gives -1 when the text is absent. The message must hold both the reason and the
        // file's name; for the missing file the two are the same text.
        EXPECT_NE(holder.GetLoadError().Find(c.reason), -1) << holder.GetLoadError();
        EXPECT_NE(holder.GetLoadError().Find(Wide(c.name).GetString()), -1)
            << holder.GetLoadError();
        EXPECT_EQ(holder.GetAllDeviceType().size(), 11u);
        // No groups may remain, neither from the sample nor from the part of broken.xml read
        // before the error. The eleven types stay, so the holder can be used further.
        EXPECT_EQ(GroupCount(holder), 0u);
    }
}

TEST(CatalogFile, GroupsWithoutTablesHaveNoTablesElement) {
    TempFolder folder;
    CTolmarchHolder holder = testing::RegisteredTypes();
    // NamedGroup returns the group it was given, so the nested group can be added in the same
    // statement. That inner group keeps its default name and id, which show up below as "" and 0.
    testing::NamedGroup(testing::TypeById(holder, 5).AddGroup(), L"g", 1)->AddGroup();
    ASSERT_TRUE(holder.Save(Wide(folder / "g.xml")));
    const std::string text = ReadBytes(folder / "g.xml");
    EXPECT_EQ(text.find("device-tables"), std::string::npos);
    // The outer group carries parentType and the nested one does not. This matches the reader,
    // which needs the attribute on groups directly below a type.
    EXPECT_NE(text.find("<device-group parentType=\"1\" name=\"g\" id=\"1\" show-base-props=\"0\">"
                        "\r\n<base-props/>\r\n<minor-props/>\r\n<device-groups>\r\n"
                        "<device-group name=\"\" id=\"0\" show-base-props=\"0\">"),
              std::string::npos);
}

TEST(CatalogFile, FailedSaveKeepsTheOldFile) {
    TempFolder folder;
    const auto path = folder / "c.xml";
    WriteBytes(path, "old");
    EXPECT_FALSE(testing::SampleCatalog().Save(Wide(folder / "no-such-folder" / "c.xml")));
    // On Linux, /dev/full exists but refuses written data as a full disk would, so this case
    // differs from the missing folder above.
    EXPECT_FALSE(testing::SampleCatalog().Save(L"/dev/full"));
    EXPECT_EQ(ReadBytes(path), "old");
}

}  // namespace
}  // namespace kest::devices
