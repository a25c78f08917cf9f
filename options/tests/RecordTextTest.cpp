/*
 * Checks the text form of the option records and of the layer configuration: a run of XML
 * elements, one per field, without a root around them. A table of cases pairs each golden file
 * with a function that makes a filled record and one that makes a blank record, and the same table
 * drives the writing, reading and clearing tests. The later tests pin down what reading must leave
 * alone: fields that are absent, elements that are foreign and texts that are not XML.
 */
#include <functional>
#include <memory>

#include "options/layers/LayerOptConfig.h"
#include "options/records/DeviceOpt.h"
#include "options/records/EntOptItem.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/PolyOptItem.h"
#include "options/records/SecOptItem.h"
#include "options/records/TextOptItem.h"
#include "options/tests/OptionsTestSupport.h"

namespace {

// Returned as the base type so that one table can hold every kind of record; ToString, FromString
// and Clear are called through the base. The layer name holds characters that must be escaped.
std::unique_ptr<CEntOptItem> EntityRecord() {
    auto record = std::make_unique<CEntOptItem>();
    record->layer = L"ВЛ_СЕТЬ & <трасса>";
    record->layerDoPrint = false;
    record->linetype = L"DASHED";
    record->linetypeFile = L"kest.lin";
    record->linetypeScale = 0.125;
    record->color = 3;
    record->lineWeight = 35;
    return record;
}

std::unique_ptr<CEntOptItem> TextRecord() {
    auto record = std::make_unique<CTextOptItem>();
    record->layer = L"ВЛ_НАДПИСЬ";
    record->styleName = L"Кест_Выноски";
    record->height = 3.5;
    record->rotation = 90.0;
    record->widthFactor = 0.8;
    record->oblique = 15.0;
    record->styleFlags = 4;
    record->styleIsVertical = true;
    record->alignHorz = 1;
    record->alignVert = 2;
    return record;
}

std::unique_ptr<CEntOptItem> MTextRecord() {
    auto record = std::make_unique<CMTextOptItem>();
    record->layer = L"ВЛ_ВЫНОСКА";
    record->color = 1;
    record->height = 1.8;
    record->attachment = 7;
    record->backgroundFill = true;
    record->backgroundScale = 1.25;
    // One third cannot be written out in full, which is why the round trip below compares texts
    // and not the doubles themselves.
    record->oblique = 1.0 / 3.0;
    return record;
}

std::unique_ptr<CEntOptItem> PolyRecord() {
    auto record = std::make_unique<CPolyOptItem>();
    record->globalWidth = 0.35;
    record->plinegen = false;
    return record;
}

std::unique_ptr<CEntOptItem> HatchRecord() {
    auto record = std::make_unique<CHatchOptItem>();
    record->patternName = L"ANSI31";
    record->patternScale = 12.5;
    record->patternAngle = 45.0;
    return record;
}

// The mark's sizes stay out of its text.
std::unique_ptr<CEntOptItem> SectionRecord() {
    auto record = std::make_unique<CSecOptItem>();
    // Differs from the 6.0 that Clear restores. The case expects the golden file of a default text
    // record, so a size that leaked into the text would show.
    record->sizes.shelfDistance = 99.0;
    return record;
}

// A case names the golden file, how to make the filled record, and how to make a default one of
// the same class. The blank one serves to read the text back into and as the expected result of
// Clear.
struct GoldenCase {
    const char* file;
    std::function<std::unique_ptr<CEntOptItem>()> make;
    std::function<std::unique_ptr<CEntOptItem>()> blank;
};

// A golden file may serve more than one case: the section record shares that of the default text
// record.
const GoldenCase kCases[] = {
    {"ent-default.txt", [] { return std::make_unique<CEntOptItem>(); },
     [] { return std::make_unique<CEntOptItem>(); }},
    {"ent.txt", EntityRecord, [] { return std::make_unique<CEntOptItem>(); }},
    {"text-default.txt", [] { return std::make_unique<CTextOptItem>(); },
     [] { return std::make_unique<CTextOptItem>(); }},
    {"text.txt", TextRecord, [] { return std::make_unique<CTextOptItem>(); }},
    {"mtext-default.txt", [] { return std::make_unique<CMTextOptItem>(); },
     [] { return std::make_unique<CMTextOptItem>(); }},
    {"mtext.txt", MTextRecord, [] { return std::make_unique<CMTextOptItem>(); }},
    {"poly.txt", PolyRecord, [] { return std::make_unique<CPolyOptItem>(); }},
    {"hatch.txt", HatchRecord, [] { return std::make_unique<CHatchOptItem>(); }},
    {"text-default.txt", SectionRecord, [] { return std::make_unique<CSecOptItem>(); }},
    {"device-default.txt", [] { return std::make_unique<CDeviceOpt>(); },
     [] { return std::make_unique<CDeviceOpt>(); }},
};

TEST(RecordText, EachRecordWritesItsGoldenFormWhichXmlLintAcceptsAndReadsItBack) {
    for (const GoldenCase& c : kCases) {
        const std::unique_ptr<CEntOptItem> record = c.make();
        const CString text = record->ToString();
        EXPECT_EQ(text, opttest::Golden(c.file)) << c.file;
        // A document needs a single root, so the run of fields is wrapped in one before xmllint
        // sees it.
        EXPECT_EQ(
            opttest::XmlLintErrors("<record>" + platform::WideToUtf8(text.str()) + "</record>"), "")
            << c.file;
        // Reading starts from a default record, so a field that was written but not read back
        // would make the second text differ.
        const std::unique_ptr<CEntOptItem> back = c.blank();
        back->FromString(text);
        EXPECT_EQ(back->ToString(), text) << c.file;
    }
}

TEST(RecordText, ClearPutsBackTheDefaults) {
    for (const GoldenCase& c : kCases) {
        // The Clear of these two resets only the entity fields, so their own fields would still
        // differ from a blank record. The next test covers them.
        if (dynamic_cast<CHatchOptItem*>(c.blank().get()) != nullptr ||
            dynamic_cast<CDeviceOpt*>(c.blank().get()) != nullptr)
            continue;
        const std::unique_ptr<CEntOptItem> record = c.make();
        // Set here so that the null check at the end shows Clear letting go of it.
        record->layerConfig = std::make_shared<CLayerOptConfig>();
        record->Clear();
        EXPECT_EQ(record->ToString(), c.blank()->ToString()) << c.file;
        EXPECT_EQ(record->layerConfig, nullptr);
    }
}

TEST(RecordText, HatchAndDeviceRecordsClearOnlyTheEntityFields) {
    CHatchOptItem hatch;
    hatch.patternName = L"SOLID";
    hatch.layer = L"x";
    hatch.Clear();
    EXPECT_EQ(hatch.layer, CString(L"0"));
    EXPECT_EQ(hatch.patternName, CString(L"SOLID"));
    CDeviceOpt device;
    // A device starts with values of its own that Clear does not bring back: the layer is NOTUSED
    // after construction but 0 after Clear. A cleared device is therefore not the same as a new
    // one.
    EXPECT_EQ(device.layer, CString(L"NOTUSED"));
    EXPECT_EQ(device.linetype, CString(L"ByBlock"));
    EXPECT_EQ(device.color, 0);
    EXPECT_EQ(device.lineWeight, -2);
    EXPECT_EQ(device.materialName, CString(L"ByBlock"));
    device.materialName = L"Сталь";
    device.Clear();
    EXPECT_EQ(device.layer, CString(L"0"));
    EXPECT_EQ(device.materialName, CString(L"Сталь"));
    CSecOptItem section;
    // Unlike the pattern and the material above, the sizes of a section do go back to their
    // defaults: 1.0 becomes 18.0 again.
    section.sizes.arrowAngle = 1.0;
    section.Clear();
    EXPECT_EQ(section.sizes.arrowAngle, 18.0);
    EXPECT_EQ(section.sizes.arrowEndWidth, 0.18);
    EXPECT_EQ(section.sizes.shelfDistance, 6.0);
}

TEST(RecordText, ADeviceKeepsItsMaterialThroughItsText) {
    CDeviceOpt device;
    const CString unset = device.ToString();
    EXPECT_EQ(unset.Find(L"<material>"), -1);
    device.materialName = L"Сталь & <медь>";
    const CString set = device.ToString();
    // Found at position 0, the shorter text is the beginning of the longer one: the material is
    // added after all other fields and changes none of them.
    EXPECT_EQ(set.Find(unset), 0);
    CDeviceOpt read;
    read.FromString(set);
    EXPECT_EQ(read.materialName, CString(L"Сталь & <медь>"));
    // A text written before the material was kept leaves it as it is.
    read.FromString(unset);
    EXPECT_EQ(read.materialName, CString(L"Сталь & <медь>"));
}

TEST(RecordText, CopiesShareTheLayerConfiguration) {
    CMTextOptItem record;
    record.layerConfig = std::make_shared<CLayerOptConfig>();
    record.height = 7.0;
    // Copy construction and assignment are checked apart. Both take over the pointer, so a change
    // made to the configuration through one record is seen by the others.
    CMTextOptItem copy(record);
    CMTextOptItem assigned;
    assigned = record;
    EXPECT_EQ(copy.layerConfig, record.layerConfig);
    EXPECT_EQ(assigned.layerConfig, record.layerConfig);
    EXPECT_EQ(assigned.ToString(), record.ToString());
    CEntOptItem& base = assigned;
    EXPECT_NE(dynamic_cast<CMTextOptItem*>(&base), nullptr);
}

TEST(RecordText, ReadingSetsOnlyWhatItFindsAndPassesOverForeignElements) {
    CLayerOptConfig layer;
    layer.color = 5;
    layer.linetype = L"HIDDEN";
    layer.lineWeight = 50;
    // What the cellar dialogs do: a layer configuration's text into a polyline record.
    CPolyOptItem polyline;
    // The colour 5 and the linetype HIDDEN do not reach the polyline, because the layer writes
    // them under other element names. Only the line weight arrives.
    polyline.FromString(layer.ToString());
    CPolyOptItem polylineExpected;
    polylineExpected.lineWeight = 50;
    EXPECT_EQ(polyline.ToString(), polylineExpected.ToString());
    CTextOptItem record;
    record.layer = L"kept";
    record.FromString(layer.ToString());
    CTextOptItem expected;
    expected.layer = L"kept";
    expected.lineWeight = 50;  // the one element both forms share
    EXPECT_EQ(record.ToString(), expected.ToString());

    // Elements in another order, a flag that is not exactly "true", a comma and a point.
    record.FromString(
        L"<foreign><ent-color>9</ent-color></foreign><font-height>4,75</font-height>"
        L"<style-is-shape>TRUE</style-is-shape><ent-color>12</ent-color>"
        L"<ent-linetype-scale>2.5</ent-linetype-scale><style-flags>x</style-flags>");
    EXPECT_EQ(record.height, 4.75);
    EXPECT_EQ(record.color, 12);
    EXPECT_EQ(record.linetypeScale, 2.5);
    EXPECT_FALSE(record.styleIsShape);
    EXPECT_EQ(record.styleFlags, 0);

    // A text that is not XML changes nothing.
    const CString before = record.ToString();
    // The first field is well formed, but the text as a whole is not, so even that field is not
    // taken and the colour stays 12.
    record.FromString(L"<ent-color>1</ent-color><broken");
    EXPECT_EQ(record.ToString(), before);
}

// The fields as the writer writes them and as any other XML spells them read alike; a text
// that is not XML reads nothing.
TEST(RecordText, EveryXmlFormOfTheFieldsReadsAlike) {
    // In the expected columns, kept and 1 are the values the record had before reading, so a row
    // with both expects that nothing was read.
    const struct {
        const char* what;
        const wchar_t* text;
        const wchar_t* layer;
        int color;
    } kCases[] = {
        {"as written", L"<ent-layer>ВЛ_1</ent-layer><ent-color>7</ent-color>", L"ВЛ_1", 7},
        {"references", L"<ent-layer>a &amp; &#1042;</ent-layer><ent-color>7</ent-color>", L"a & В",
         7},
        {"blanks between", L"<ent-layer>ВЛ_1</ent-layer>\r\n <ent-color>7</ent-color>", L"ВЛ_1", 7},
        {"empty and self-closing", L"<ent-layer></ent-layer><ent-color/>", L"", 0},
        {"line break kept", L"<ent-layer>a\r\nb</ent-layer>", L"a\r\nb", 1},
        {"attribute", L"<ent-layer x=\"1\">ВЛ_1</ent-layer>", L"ВЛ_1", 1},
        {"blank in the end tag", L"<ent-layer>ВЛ_1</ent-layer ><ent-color>7</ent-color>", L"ВЛ_1",
         7},
        {"repeated", L"<ent-color>7</ent-color><ent-color>8</ent-color>", L"kept", 7},
        {"end tag of another", L"<ent-layer>ВЛ_1</ent-color>", L"kept", 1},
        {"end cut short", L"<ent-color>7</ent-col", L"kept", 1},
        {"cdata end in data", L"<ent-layer>a]]>b</ent-layer>", L"kept", 1},
        {"stray ampersand", L"<ent-layer>a & b</ent-layer>", L"kept", 1},
        {"undeclared entity", L"<ent-layer>a&nbsp;</ent-layer>", L"kept", 1},
        {"control character", L"<ent-layer>a\x01</ent-layer>", L"kept", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CEntOptItem record;
        record.layer = L"kept";
        record.color = 1;
        // An empty element is not an absent one: it sets the layer to an empty text and the colour
        // to 0. Of repeated elements the first wins, giving 7 and not 8.
        record.FromString(c.text);
        EXPECT_EQ(record.layer, CString(c.layer));
        EXPECT_EQ(record.color, c.color);
    }
}

TEST(RecordText, ALayerConfigurationKeepsItsNameOutOfItsText) {
    CLayerOptConfig config;
    config.name = L"ВЛ_ТРАССА";
    config.hidden = true;
    config.opacity = 128;
    const CString text = config.ToString();
    EXPECT_EQ(text, opttest::Golden("layer.txt"));
    CLayerOptConfig back;
    // Reading must leave this name alone, since the text carries none; whoever stores the text has
    // to keep the name beside it.
    back.name = L"other";
    back.FromString(text);
    EXPECT_EQ(back.name, CString(L"other"));
    EXPECT_TRUE(back.hidden);
    EXPECT_EQ(back.opacity, 128);
    EXPECT_EQ(back.ToString(), text);
}

}  // namespace
