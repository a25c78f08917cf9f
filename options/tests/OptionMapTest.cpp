/*
 * Checks how options bound to program variables travel to XML and back, from one group up to the
 * whole options file. A map points at the variables, so writing reads them and reading fills them
 * in place; the tests therefore write from one Settings and read into another. The layer table
 * goes through the same document next to the groups, with its own loading rules. Further tests
 * cover saves and loads that are refused, real numbers the file cannot hold, and the comparison of
 * two documents that keeps only the differences.
 */
#include <limits>
#include <map>
#include <string>

#include "options/layers/LayerOptHolder.h"
#include "options/layers/LayerOptSerialize.h"
#include "options/map/CompareXmls.h"
#include "options/map/OptionMap.h"
#include "options/map/OptionsFile.h"
#include "options/records/DeviceOpt.h"
#include "options/records/HatchOptItem.h"
#include "options/records/LineCoefOpt.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "options/tests/OptionsTestSupport.h"
#include "platform/xml/CMarkup.h"

namespace {

// The variables of one option group as a program binds them.
struct Settings {
    bool flag = true;
    int count = -7;
    double ratio = 0.1;
    // The ampersand and angle brackets make the golden file and the read-back cover escaping too.
    CString name = L"Трасса & <1>";
    CEntOptItem entity;
    CTextOptItem text;
    CMTextOptItem mtext;
    CPolyOptItem polyline;
    CHatchOptItem hatch;
    CSecOptItem section;
    CDeviceOpt device;
    CLineCoefOpt coefficients;

    // The map holds the addresses of these fields, not copies, so this object must outlive each
    // map made from it. Reading through the map writes straight into the fields.
    COptionMap Map() {
        COptionMap map;
        map.Add(L"flag", flag, L"Флаг");
        map.Add(L"count", count, L"Число");
        map.Add(L"ratio", ratio, L"Доля");
        map.Add(L"name", name, L"Имя");
        map.Add(L"entity", entity, L"Объект");
        map.Add(L"text", text, L"Текст");
        map.Add(L"mtext", mtext, L"Мтекст");
        map.Add(L"polyline", polyline, L"Полилиния");
        map.Add(L"hatch", hatch, L"Штриховка");
        map.Add(L"section", section, L"Сечение");
        map.Add(L"device", device, L"Изделие");
        map.Add(L"Coefficients", coefficients, L"Коэффициенты");
        return map;
    }
};

// An options document with the group "project" and the layer table.
CString OptionsDocument(const COptionMap& group, CLayerOptMap& layers) {
    return options::OptionsDocument({{L"project", group}}, layers).GetDoc();
}

// One layer, stored under its own name. The tests below count on the single entry, its name and
// colour 1.
CLayerOptMap SomeLayers() {
    CLayerOptMap layers;
    auto layer = std::make_shared<CLayerOptConfig>();
    layer->name = L"ВЛ_ТРАССА";
    layer->color = 1;
    layers[layer->name] = layer;
    return layers;
}

TEST(OptionMap, EachKindHasItsTypeCodeAndItsVariable) {
    Settings settings;
    const COptionMap map = settings.Map();
    // The code also goes into the saved file as the type attribute: an int option is written with
    // type 1. Renumbering the kinds would change the saved form.
    const std::pair<const wchar_t*, int> codes[] = {
        {L"flag", 0},   {L"count", 1},   {L"ratio", 2},   {L"name", 3},
        {L"entity", 4}, {L"text", 5},    {L"mtext", 6},   {L"polyline", 7},
        {L"hatch", 8},  {L"section", 9}, {L"device", 10}, {L"Coefficients", 11}};
    for (const auto& [key, code] : codes) EXPECT_EQ(map.Items().at(key).GetType(), code) << key;
    EXPECT_EQ(map.Items().at(L"count").GetValuePtr(), &settings.count);
    // Keys in code-unit order: capitals first.
    EXPECT_EQ(map.Items().begin()->first, CString(L"Coefficients"));
}

TEST(OptionMap, TheOptionsFileMatchesItsGoldenFormAndXmlLintAcceptsIt) {
    Settings settings;
    settings.mtext.backgroundFill = true;
    settings.coefficients.text = L"1;2";
    CLayerOptMap layers = SomeLayers();
    const CString document = OptionsDocument(settings.Map(), layers);
    // The comparison is on UTF-8 bytes, so line breaks, attributes and the order of the options
    // count as much as the values.
    EXPECT_EQ(platform::WideToUtf8(document.str()),
              kest::testing::ReadBytes(opttest::DataFile("options.xml")));
    EXPECT_EQ(opttest::XmlLintErrors(platform::WideToUtf8(document.str())), "");
}

TEST(OptionMap, ReadingBackGivesEveryVariableItsValue) {
    Settings written;
    // These values differ from the defaults of Settings, count for example going from -7 to 42, so
    // the fresh object below can only get them from the document.
    written.flag = false;
    written.count = 42;
    written.ratio = 2.0 / 3.0;
    written.text.height = 7.5;
    written.device.layer = L"СЛОЙ_ДЛЯ_ТЕСТИРОВАНИЯ_ИЗДЕЛИЙ";
    CLayerOptMap layers = SomeLayers();
    CMarkup doc(OptionsDocument(written.Map(), layers));

    Settings read;
    read.flag = true;
    // FromXML reads the children at the current position, so the walk goes down through the root
    // and ends inside the project group.
    doc.ResetPos();
    ASSERT_TRUE(doc.FindElem(L"options") && doc.IntoElem() && doc.FindElem(L"project") &&
                doc.IntoElem());
    read.Map().FromXML(doc);
    EXPECT_FALSE(read.flag);
    EXPECT_EQ(read.count, 42);
    // Two thirds has no finite decimal form, so it is compared within a tolerance, while 7.5 must
    // come back exactly.
    EXPECT_NEAR(read.ratio, 2.0 / 3.0, 1e-12);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.text.height, 7.5);
    EXPECT_EQ(read.device.layer, CString(L"СЛОЙ_ДЛЯ_ТЕСТИРОВАНИЯ_ИЗДЕЛИЙ"));
    EXPECT_EQ(read.mtext.ToString(), written.mtext.ToString());

    // One step out of the project group puts the position back among the root's children, where
    // Load finds the layer table.
    doc.OutOfElem();
    CLayerOptMap readLayers;
    ASSERT_TRUE(CLayerOptSerialize(readLayers).Load(doc));
    ASSERT_EQ(readLayers.size(), 1u);
    EXPECT_EQ(readLayers.begin()->second->color, 1);
    EXPECT_EQ(readLayers.begin()->second->name, CString(L"ВЛ_ТРАССА"));
}

TEST(OptionMap, PlainValuesReadAsTheCLibraryReadsThem) {
    bool flag = true;
    int count = 5;
    double ratio = 5.0;
    CString kept = L"kept";
    COptionMap map;
    map.Add(L"a", flag, L"");
    map.Add(L"b", count, L"");
    map.Add(L"c", ratio, L"");
    map.Add(L"d", kept, L"");
    // The bound variable decides how the data is read, not the type attribute: a carries type 9
    // and is still read as a bool. TRUE is not exactly "true" and gives false, " 12abc" stops at
    // the letter and gives 12, x1 has no number and gives 0. The absent d leaves its variable
    // alone.
    CMarkup doc(L"<g><a type=\"9\">TRUE</a><b> 12abc</b><c>x1</c></g>");
    doc.FindElem();
    doc.IntoElem();
    map.FromXML(doc);
    EXPECT_FALSE(flag);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(kept, CString(L"kept"));
}

TEST(OptionMap, ALaterBindingOfAKeyReplacesTheEarlierAndCopiesShareTheVariables) {
    int first = 1;
    int second = 2;
    COptionMap map;
    map.Add(L"k", first, L"first");
    map.Add(L"k", second, L"second");
    ASSERT_EQ(map.Items().size(), 1u);
    EXPECT_EQ(map.Items().at(L"k").GetValuePtr(), &second);
    // Copying a map copies the addresses, so both maps read and write the same int.
    const COptionMap copy = map;
    EXPECT_EQ(copy.Items().at(L"k").GetValuePtr(), &second);
    // An empty element entered beforehand is enough for ToXML, which adds its options at the
    // current position. The value 2 and the description come from the second binding.
    CMarkup doc(L"<g/>");
    doc.FindElem();
    doc.IntoElem();
    copy.ToXML(doc);
    EXPECT_EQ(doc.GetDoc(), CString(L"<g>\r\n<k type=\"1\" desc=\"second\">2</k>\r\n</g>"));
}

TEST(OptionsFile, SavedAndLoadedEveryGroupAndLayerComesBack) {
    Settings written;
    written.count = 11;
    written.polyline.globalWidth = 0.7;
    CLayerOptMap layers = SomeLayers();
    int planSize = 250;
    std::map<CString, COptionMap> groups{{L"project", written.Map()}, {L"plan", COptionMap()}};
    groups[L"plan"].Add(L"size", planSize, L"Размер");
    kest::testing::TempFolder folder;
    const CString path = (folder / "options.xml").wstring().c_str();
    ASSERT_TRUE(options::SaveOptionsFile(path, groups, layers));

    Settings read;
    // The same variable is bound for saving and for loading, so it is zeroed in between; the 250
    // checked below can then only come from the file.
    planSize = 0;
    std::map<CString, COptionMap> readGroups{{L"project", read.Map()}, {L"plan", COptionMap()}};
    readGroups[L"plan"].Add(L"size", planSize, L"Размер");
    CLayerOptMap readLayers;
    ASSERT_TRUE(options::LoadOptionsFile(path, readGroups, readLayers));
    EXPECT_EQ(read.count, 11);
    EXPECT_EQ(read.polyline.globalWidth, 0.7);
    EXPECT_EQ(planSize, 250);
    EXPECT_EQ(readLayers.size(), 1u);
}

TEST(OptionsFile, AFileThatIsNoOptionsFileChangesNothing) {
    kest::testing::TempFolder folder;
    int value = 5;
    std::map<CString, COptionMap> groups{{L"project", COptionMap()}};
    groups[L"project"].Add(L"value", value, L"");
    CLayerOptMap layers;
    EXPECT_FALSE(options::LoadOptionsFile((folder / "none.xml").wstring().c_str(), groups, layers));
    // The root element is settings, not options. The group and option names inside match the bound
    // ones, so value would become 9 if the root were not checked.
    kest::testing::WriteBytes(folder / "other.xml",
                              "<settings><project><value>9</value></project></settings>");
    EXPECT_FALSE(
        options::LoadOptionsFile((folder / "other.xml").wstring().c_str(), groups, layers));
    EXPECT_EQ(value, 5);
    // On Linux this device can be opened, but writing to it fails for lack of space, so the save
    // must notice failed writes and not only a failed open.
    EXPECT_FALSE(options::SaveOptionsFile(L"/dev/full", groups, layers));
}

// A real with no text that reads back, in a record's field or as an option of its own.
struct NonFiniteCase {
    const char* name;
    // Puts the bad number into a fresh Settings. A plain function pointer is enough because the
    // lambdas in the table capture nothing.
    void (*spoil)(Settings& settings);
    // The path that ends the error message: group and option, and for a number inside a record
    // also the name of its field element.
    const wchar_t* place;
};

// GoogleTest finds this overload by its name and shows the case name in messages instead of the
// raw bytes of the struct.
void PrintTo(const NonFiniteCase& c, std::ostream* out) { *out << c.name; }

const NonFiniteCase kNonFiniteCases[] = {
    {"InfiniteFieldOfARecord",
     [](Settings& s) { s.polyline.globalWidth = std::numeric_limits<double>::infinity(); },
     L"project/polyline/poly-global-width"},
    {"NegativeInfiniteFieldOfARecord",
     [](Settings& s) { s.polyline.globalWidth = -std::numeric_limits<double>::infinity(); },
     L"project/polyline/poly-global-width"},
    {"NaNOption", [](Settings& s) { s.ratio = std::numeric_limits<double>::quiet_NaN(); },
     L"project/ratio"},
    {"InfiniteOption", [](Settings& s) { s.ratio = std::numeric_limits<double>::infinity(); },
     L"project/ratio"},
};

class OptionsFileNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

// The target file already has content, so a save that emptied or partly rewrote it before finding
// the bad number would show in the last check.
TEST_P(OptionsFileNonFinite, IsRefusedOnSaveNamingTheOptionAndTheOldFileStays) {
    Settings written;
    GetParam().spoil(written);
    CLayerOptMap layers;
    std::map<CString, COptionMap> groups{{L"project", written.Map()}};
    kest::testing::TempFolder folder;
    const auto file = folder / "options.xml";
    kest::testing::WriteBytes(file, "old");
    CString error;
    EXPECT_FALSE(options::SaveOptionsFile(file.wstring().c_str(), groups, layers, &error));
    EXPECT_EQ(error, CString(L"Isn't finite Real Number tag - ") + GetParam().place);
    EXPECT_EQ(kest::testing::ReadBytes(file), "old");
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Reals, OptionsFileNonFinite, ::testing::ValuesIn(kNonFiniteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsFile, ARealBeyondTheRangeOfRealsIsRefusedOnReadAndTheValueKept) {
    // A double ends near 1.8e308, so all of these lie beyond it. The last one has a decimal comma,
    // which goes through the same check.
    const char* texts[] = {"1e400", "-1e400", "1,5e999"};
    for (const char* text : texts) {
        kest::testing::TempFolder folder;
        const auto file = folder / "options.xml";
        const std::string number(text);
        // The number is placed twice: as an option of its own, and inside a record. A record is
        // stored as escaped text, so its field tags appear as character references within the
        // polyline element.
        kest::testing::WriteBytes(
            file, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options><project><ratio>" +
                      number + "</ratio><polyline>&lt;poly-global-width&gt;" + number +
                      "&lt;/poly-global-width&gt;</polyline></project></options>");
        Settings read;
        read.polyline.globalWidth = 0.25;
        CLayerOptMap layers;
        std::map<CString, COptionMap> groups{{L"project", read.Map()}};
        // A number out of range costs only its own option: the load as a whole succeeds, ratio
        // keeps its default 0.1 and the width keeps the 0.25 set above.
        ASSERT_TRUE(options::LoadOptionsFile(file.wstring().c_str(), groups, layers)) << text;
        EXPECT_EQ(read.ratio, 0.1) << text;
        EXPECT_EQ(read.polyline.globalWidth, 0.25) << text;
        // What was kept saves, and reads back as it was.
        EXPECT_TRUE(options::SaveOptionsFile(file.wstring().c_str(), groups, layers)) << text;
    }
}

TEST(LayerTable, LoadingCarriesMissingFieldsOverFromTheEntryBefore) {
    CMarkup doc(
        L"<options><project/><layer-table>"
        L"<layer-name name=\"A\">&lt;layer-color&gt;3&lt;/layer-color&gt;&lt;layer-is-off&gt;true"
        L"&lt;/layer-is-off&gt;</layer-name>"
        L"<layer-name name=\"B\">&lt;layer-is-off&gt;false&lt;/layer-is-off&gt;</layer-name>"
        L"</layer-table></options>");
    doc.FindElem();
    doc.IntoElem();
    auto existing = std::make_shared<CLayerOptConfig>();
    // B and C share one object, so comparing pointers afterwards tells a replaced entry from one
    // left alone.
    CLayerOptMap layers{{L"B", existing}, {L"C", existing}};
    // A is read first and sets colour 3 and off. The text of B holds only the off flag, so B
    // starts from what A had, keeps colour 3 and turns off to false. B gets a new object under its
    // key, while C is not in the table and keeps the old one.
    ASSERT_TRUE(CLayerOptSerialize(layers).Load(doc));
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[L"A"]->color, 3);
    EXPECT_TRUE(layers[L"A"]->off);
    EXPECT_EQ(layers[L"B"]->color, 3);
    EXPECT_FALSE(layers[L"B"]->off);
    EXPECT_EQ(layers[L"B"]->name, CString(L"B"));
    EXPECT_NE(layers[L"B"], existing);
    EXPECT_EQ(layers[L"C"], existing);

    CMarkup empty(L"<options><project/></options>");
    empty.FindElem();
    empty.IntoElem();
    // Without a layer table Load reports failure and leaves the entries already in the map as they
    // were.
    EXPECT_FALSE(CLayerOptSerialize(layers).Load(empty));
    EXPECT_EQ(layers.size(), 3u);
}

TEST(LayerTable, TheHolderFindsAndAddsConfigurationsOnce) {
    CLayerOptMap layers = SomeLayers();
    // The holder works on the caller's map itself, which is why the layer added below shows in
    // layers.
    CLayerOptHolder holder(layers);
    EXPECT_EQ(holder.GetLayer(L"ВЛ_ТРАССА"), layers.begin()->second);
    // The lookup is case-sensitive: the same name in small letters finds nothing.
    EXPECT_EQ(holder.GetLayer(L"вл_трасса"), nullptr);
    EXPECT_FALSE(holder.AddLayer(nullptr));
    auto again = std::make_shared<CLayerOptConfig>();
    again->name = L"ВЛ_ТРАССА";
    // A name already present is refused and the entry in the map stays. The refused object was not
    // stored, so it can be renamed and added afterwards.
    EXPECT_FALSE(holder.AddLayer(again));
    EXPECT_EQ(layers.begin()->second->color, 1);
    again->name = L"ВЛ_НОВЫЙ";
    EXPECT_TRUE(holder.AddLayer(again));
    EXPECT_EQ(layers.size(), 2u);
}

TEST(CompareXmls, OnlyWhatDiffersFromTheBaseIsWritten) {
    CMarkup base(
        L"<options><project><a>1</a><b>2</b></project><plan><c>3</c></plan>"
        L"<layer-table><layer-name name=\"X\">x</layer-name></layer-table></options>");
    CMarkup current(
        L"<options><project><a>1</a><b type=\"1\" desc=\"Б\">5</b><n>new</n></project>"
        L"<plan><c>3</c></plan><extra><e>1</e></extra>"
        L"<layer-table><layer-name name=\"X\">x</layer-name><layer-name name=\"Y\">y"
        L"</layer-name></layer-table></options>");
    CMarkup out(L"<options/>");
    // Option a is equal in both and left out, b changed from 2 to 5 and is written with its
    // attributes, n is new. The plan group has no difference and vanishes altogether, while the
    // group extra is missing from the base and is copied whole. Layers are told apart by their
    // name attribute, so only Y remains.
    ASSERT_TRUE(options::CmpXmls(base, current, out));
    EXPECT_EQ(out.GetDoc(),
              CString(L"<options>\r\n<project>\r\n<b type=\"1\" desc=\"Б\">5</b>\r\n<n>new</n>\r\n"
                      L"</project>\r\n<extra>\r\n<e>1</e>\r\n</extra>\r\n<layer-table>\r\n"
                      L"<layer-name name=\"Y\">y</layer-name>\r\n</layer-table>\r\n</options>"));
    // A document with another root is refused both as the base and as the output.
    CMarkup wrong(L"<settings/>");
    EXPECT_FALSE(options::CmpXmls(wrong, current, out));
    EXPECT_FALSE(options::CmpXmls(base, current, wrong));
}

}  // namespace
