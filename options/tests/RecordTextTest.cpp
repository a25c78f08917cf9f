#include <functional>
#include <memory>

#include "options/layers/LayerOptConfig.h"
#include "options/records/EntOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/TextOptItem.h"
#include "options/tests/OptionsTestSupport.h"

namespace {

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
    record->oblique = 1.0 / 3.0;
    return record;
}

struct GoldenCase {
    const char* file;
    std::function<std::unique_ptr<CEntOptItem>()> make;
    std::function<std::unique_ptr<CEntOptItem>()> blank;
};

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
};

TEST(RecordText, EachRecordWritesItsGoldenFormWhichXmlLintAcceptsAndReadsItBack) {
    for (const GoldenCase& c : kCases) {
        const std::unique_ptr<CEntOptItem> record = c.make();
        const CString text = record->ToString();
        EXPECT_EQ(text, opttest::Golden(c.file)) << c.file;
        EXPECT_EQ(
            opttest::XmlLintErrors("<record>" + platform::WideToUtf8(text.str()) + "</record>"), "")
            << c.file;
        const std::unique_ptr<CEntOptItem> back = c.blank();
        back->FromString(text);
        EXPECT_EQ(back->ToString(), text) << c.file;
    }
}

TEST(RecordText, ClearPutsBackTheDefaults) {
    for (const GoldenCase& c : kCases) {
        const std::unique_ptr<CEntOptItem> record = c.make();
        record->layerConfig = std::make_shared<CLayerOptConfig>();
        record->Clear();
        EXPECT_EQ(record->ToString(), c.blank()->ToString()) << c.file;
        EXPECT_EQ(record->layerConfig, nullptr);
    }
}

TEST(RecordText, CopiesShareTheLayerConfiguration) {
    CMTextOptItem record;
    record.layerConfig = std::make_shared<CLayerOptConfig>();
    record.height = 7.0;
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
    record.FromString(L"<ent-color>1</ent-color><broken");
    EXPECT_EQ(record.ToString(), before);
}

TEST(RecordText, ALayerConfigurationKeepsItsNameOutOfItsText) {
    CLayerOptConfig config;
    config.name = L"ВЛ_ТРАССА";
    config.hidden = true;
    config.opacity = 128;
    const CString text = config.ToString();
    EXPECT_EQ(text, opttest::Golden("layer.txt"));
    CLayerOptConfig back;
    back.name = L"other";
    back.FromString(text);
    EXPECT_EQ(back.name, CString(L"other"));
    EXPECT_TRUE(back.hidden);
    EXPECT_EQ(back.opacity, 128);
    EXPECT_EQ(back.ToString(), text);
}

}  // namespace
