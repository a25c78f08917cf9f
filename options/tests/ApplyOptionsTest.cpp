/*
 * Tests that option records change entities as asked, refuse what they cannot apply and put the
 * entity back after a refusal. A test builds a record, calls ApplyOptions or a style method and
 * checks the result in memory or, through a saved DXF and an outside script, in the file. The
 * fixture's drawing and the command line text are the shared state. Entities are closed before the
 * drawing is saved, which is why many tests open them in a block of their own.
 */
#include <cmath>
#include <functional>
#include <numbers>

#include "options/records/DeviceOpt.h"
#include "options/records/EntOptItem.h"
#include "options/records/HatchOptItem.h"
#include "options/records/MTextOptItem.h"
#include "options/records/TextOptItem.h"
#include "options/tests/OptionsTestSupport.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/Hatch.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/Text.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/db/tables/Material.h"
#include "platform/db/tables/TextStyleTable.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/ed/CommandLine.h"

namespace {

class ApplyOptions : public dbtest::DrawingTest {
protected:
    // The command line text can outlive a single test, so it is emptied here; otherwise the checks
    // for an empty text could see older messages.
    ApplyOptions() { platform::ed::clearCommandLine(); }

    // Gives the handle as hexadecimal text, the form in which the script looks the entity up in
    // the DXF file. A 64-bit handle takes at most 16 digits, so 32 characters leave room.
    static std::string Handle(const AcDbObjectId& id) {
        ACHAR text[32];
        id.handle().getIntoAsciiBuffer(text, 32);
        return platform::WideToUtf8(text);
    }

    // Saves the drawing and has ezdxf compare it with the JSON expectations.
    void ExpectOracleFinds(const std::string& checks) {
        dbtest::TempFolder folder;
        const std::filesystem::path drawing = folder / "applied.dxf";
        // ASSERT inside a helper ends the helper only: the calling test goes on after a failed
        // save, already marked as failed.
        ASSERT_EQ(db->saveAs(dbtest::Wide(drawing).c_str()), Acad::eOk);
        kest::testing::WriteBytes(folder / "checks.json", checks);
        const dbtest::ProgramResult oracle =
            dbtest::RunScript("../../platform/db/tests/dxf_oracle.py",
                              {drawing.string(), (folder / "checks.json").string()});
        EXPECT_EQ(oracle.exitCode, 0) << oracle.output << oracle.errors;
    }

    bool HasLayer(const wchar_t* name) {
        AcDbObjectPointer<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
        return layers->has(name);
    }

    static CString LinetypeFile() { return opttest::DataFile("kest.lin").wstring().c_str(); }
};

// Gives the layer and the line different colours, 3 and 1, so the file shows that the
// configuration goes to the layer and the record's own colour to the line.
TEST_F(ApplyOptions, EntityOptionsMakeTheLayerLoadTheLineTypeAndReachTheFile) {
    CEntOptItem record;
    record.layer = L"ВЛ_СЕТЬ";
    record.layerConfig = std::make_shared<CLayerOptConfig>();
    record.layerConfig->color = 3;
    record.layerConfig->plottable = false;
    record.linetype = L"KEST_DASH";
    record.linetypeFile = LinetypeFile();
    record.linetypeScale = 0.5;
    record.color = 1;
    record.lineWeight = 35;
    const AcDbObjectId id = add(new AcDbLine({0, 0, 0}, {10, 0, 0}));
    {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(line.object()));
    }
    EXPECT_EQ(platform::ed::commandLineText(), L"");
    ExpectOracleFinds(R"({"entities": [{"handle": ")" + Handle(id) +
                      R"(", "type": "LINE", "dxf": {"layer": "ВЛ_СЕТЬ", "color": 1,
                      "linetype": "KEST_DASH", "ltscale": 0.5, "lineweight": 35}}],
                      "layers": [{"name": "ВЛ_СЕТЬ", "dxf": {"color": 3, "plot": 0,
                      "linetype": "Continuous"}}]})");
}

// A record without a layer configuration makes a missing layer with its own print flag, each
// record its own, and leaves a layer the drawing has as it is.
TEST_F(ApplyOptions, ARecordWithoutConfigurationMakesItsLayerWithItsPrintFlag) {
    // The order of the rows matters, as all share one drawing. The third row names the first layer
    // in another letter case: the layer exists by then, so the print flag false is ignored and the
    // layer stays plottable.
    const struct {
        const wchar_t* layer;
        bool print;
        bool plottable;
    } cases[] = {{L"Печать", true, true},
                 {L"Без печати", false, false},
                 {L"печать", false, true},
                 {L"Ещё печать", true, true}};
    for (const auto& c : cases) {
        CEntOptItem record;
        record.layer = c.layer;
        record.layerDoPrint = c.print;
        // The line is never added to the drawing, so the database has to be passed along.
        auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_TRUE(record.ApplyOptions(line.get(), db.get())) << platform::WideToUtf8(c.layer);
        AcDbObjectPointer<AcDbLayerTableRecord> layer(line->layerId(), AcDb::kForRead);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        EXPECT_EQ(layer->isPlottable(), c.plottable) << platform::WideToUtf8(c.layer);
        EXPECT_EQ(layer->color().colorIndex(), 7);
    }
}

// The rows cover which source wins. With materialByName the name decides, even against an id as in
// row four, and byblock finds ByBlock whatever the letter case. Without it the id decides, as in
// row three, and the name is used when the id is null, as in row two.
TEST_F(ApplyOptions, DeviceOptionsPutTheMaterialByNameByIdOrByBlock) {
    struct Case {
        const wchar_t* name;
        bool byName;
        const wchar_t* byId;
        const wchar_t* expected;
    };
    const Case cases[] = {{L"Global", true, nullptr, L"Global"},
                          {L"ByBlock", false, nullptr, L"ByBlock"},
                          {L"Global", false, L"ByLayer", L"ByLayer"},
                          {L"byblock", true, L"Global", L"ByBlock"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << platform::WideToUtf8(c.name) << " " << c.byName);
        CDeviceOpt record;
        record.layer = L"ВЛ_ИЗДЕЛИЯ";
        record.materialName = c.name;
        record.materialByName = c.byName;
        if (c.byId != nullptr) record.materialId = platform::db::FindMaterial(db.get(), c.byId);
        const AcDbObjectId id = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(line.object()));
        EXPECT_EQ(std::wstring(line->material().kwszPtr()), c.expected);
    }
}

TEST_F(ApplyOptions, AnUnknownMaterialIsRefusedAndTheEntityStaysAsItWas) {
    auto* made = new AcDbLine({0, 0, 0}, {1, 0, 0});
    made->setColorIndex(5);
    const AcDbObjectId id = add(made);
    CDeviceOpt record;
    record.layer = L"ВЛ_ИЗДЕЛИЯ";
    record.materialName = L"Сталь";
    record.materialByName = true;
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
    // Global differs from the material a new line starts with, so the last check can tell a
    // restored material from a default one.
    ASSERT_EQ(line->setMaterial(L"Global"), Acad::eOk);
    EXPECT_FALSE(record.ApplyOptions(line.object()));
    EXPECT_EQ(std::wstring(line->layer().kwszPtr()), L"0");
    EXPECT_EQ(line->colorIndex(), 5);
    EXPECT_EQ(line->lineWeight(), AcDb::kLnWtByLayer);
    EXPECT_EQ(std::wstring(line->linetype().kwszPtr()), L"ByLayer");
    EXPECT_EQ(std::wstring(line->material().kwszPtr()), L"Global");
}

// Ninety degrees in the record become pi/2 on the entity and the direction [0, 1, 0] in the file.
// Attachment 7 is bottom left, and bg_fill 2 is the mask in the window's background colour, which
// comes from setUseBackgroundColor(true).
TEST_F(ApplyOptions, MultilineTextOptionsSetStyleHeightAttachmentAndMask) {
    CMTextOptItem record;
    record.layer = L"ВЛ_ВЫНОСКА";
    record.styleName = L"Кест_Выноски";
    record.height = 1.8;
    record.rotation = 90.0;
    record.attachment = 7;
    record.backgroundFill = true;
    record.backgroundScale = 1.25;
    auto* text = new AcDbMText;
    text->setContents(L"Ду 100");
    const AcDbObjectId id = add(text);
    {
        AcDbObjectPointer<AcDbMText> mtext(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(mtext.object()));
        EXPECT_NEAR(mtext->rotation(), std::acos(-1.0) / 2, 1e-12);
    }
    ExpectOracleFinds(R"({"entities": [{"handle": ")" + Handle(id) +
                      R"(", "type": "MTEXT", "dxf": {"layer": "ВЛ_ВЫНОСКА",
                      "style": "Кест_Выноски", "char_height": 1.8, "attachment_point": 7,
                      "bg_fill": 2, "box_fill_scale": 1.25, "text_direction": [0, 1, 0]}}]})");
}

// The shipped text options of the piezometric graph's scale and of the section notes hold a
// line-type scale of 0: the text takes every other setting and the drawing's default scale.
TEST_F(ApplyOptions, ALineTypeScaleOfNoneLeavesTheDrawingsDefault) {
    for (const double none : {0.0, -1.0}) {
        SCOPED_TRACE(none);
        CMTextOptItem record;
        record.layer = L"ВЛ_ШКАЛА";
        record.linetypeScale = none;
        auto* made = new AcDbMText;
        made->setContents(L"10");
        // Starting from 2.0 tells the two outcomes apart: a scale left alone would stay 2.0, while
        // the drawing's default gives 1.0.
        made->setLinetypeScale(2.0);
        const AcDbObjectId id = add(made);
        AcDbObjectPointer<AcDbMText> text(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(text.object()));
        EXPECT_EQ(std::wstring(text->layer().kwszPtr()), L"ВЛ_ШКАЛА");
        EXPECT_EQ(text->linetypeScale(), 1.0);
    }
}

// The slant goes in as 15 degrees, is set on the entity in radians and is expected in the file as
// 15 degrees again.
TEST_F(ApplyOptions, TextOptionsSetStyleHeightAndShape) {
    CTextOptItem record;
    record.styleName = L"Кест_Текст";
    record.height = 3.5;
    record.widthFactor = 0.8;
    record.oblique = 15.0;
    record.alignHorz = AcDb::kTextCenter;
    const AcDbObjectId id = add(new AcDbText({1, 1, 0}, L"Т-1"));
    {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(text.object()));
    }
    ExpectOracleFinds(R"({"entities": [{"handle": ")" + Handle(id) +
                      R"(", "type": "TEXT", "dxf": {"layer": "0", "style": "Кест_Текст",
                      "height": 3.5, "width": 0.8, "oblique": 15.0, "halign": 1}}]})");
}

TEST_F(ApplyOptions, ARefusedStepLeavesTheEntityAsItWas) {
    auto* made = new AcDbMText;
    made->setContents(L"x");
    made->setTextHeight(4.0);
    const AcDbObjectId id = add(made);
    CMTextOptItem record;
    record.layer = L"ВЛ_НОВЫЙ";
    record.color = 2;
    record.height = 1.0;
    // The refusal must come late to prove anything: layer, colour, style and height are already
    // applied when setAttachment turns down 12, so each of them has to be put back.
    record.attachment = 12;
    {
        AcDbObjectPointer<AcDbMText> text(id, AcDb::kForWrite);
        EXPECT_FALSE(record.ApplyOptions(text.object()));
        EXPECT_EQ(std::wstring(text->layer().kwszPtr()), L"0");
        EXPECT_EQ(text->colorIndex(), 256);
        EXPECT_EQ(text->textHeight(), 4.0);
        EXPECT_EQ(text->attachment(), AcDbMText::kTopLeft);
    }
    // With a valid attachment again, the layer name is the sole reason for the second refusal.
    record.attachment = 4;
    record.layer = L"bad<name>";
    {
        AcDbObjectPointer<AcDbMText> text(id, AcDb::kForWrite);
        EXPECT_FALSE(record.ApplyOptions(text.object()));
        EXPECT_EQ(std::wstring(text->layer().kwszPtr()), L"0");
    }
    // Neither the name as given nor one with the bad characters replaced may appear in the layer
    // table.
    EXPECT_FALSE(HasLayer(L"bad_name_"));
    EXPECT_FALSE(HasLayer(L"bad<name>"));
    {
        AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
        EXPECT_FALSE(record.ApplyOptions(text.object()));
    }
    EXPECT_FALSE(record.ApplyOptions(nullptr));
    CTextOptItem textRecord;
    AcDbObjectPointer<AcDbMText> text(id, AcDb::kForWrite);
    // AcDbMText is not derived from AcDbText, so the cast for single-line text gives null and the
    // record is refused.
    EXPECT_FALSE(textRecord.ApplyOptions(text.object()));
}

TEST_F(ApplyOptions, HatchOptionsSetLayerColourAndPatternOfAHatchAnotherProgramWrote) {
    dbtest::TempFolder folder;
    const std::filesystem::path written = folder / "hatch.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("../../options/tests/hatch_drawing.py", {written.string()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    // Built with false, as readDwgFile expects a database without default content. The assignment
    // deletes the fixture's former drawing, so the working database is pointed at the new one
    // straight after.
    db = std::make_unique<AcDbDatabase>(false);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ASSERT_EQ(db->readDwgFile(dbtest::Wide(written).c_str()), Acad::eOk);
    // The script prints the hatch's handle on its first line; without a line break find gives npos
    // and the whole output is taken.
    const std::wstring handle = platform::Utf8ToWide(made.output.substr(0, made.output.find('\n')));
    AcDbObjectId id;
    ASSERT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(handle.c_str())), Acad::eOk);

    CHatchOptItem record;
    record.layer = L"ВЛ_ШТРИХОВКА";
    record.color = 3;
    record.patternName = L"ANSI37";
    record.patternScale = 2.0;
    record.patternAngle = 45.0;
    {
        AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
        ASSERT_EQ(hatch.openStatus(), Acad::eOk);
        ASSERT_TRUE(record.ApplyOptions(hatch.object()));
    }
    ExpectOracleFinds(R"({"entities": [{"handle": ")" + Handle(id) +
                      R"(", "type": "HATCH", "dxf": {"layer": "ВЛ_ШТРИХОВКА", "color": 3,
                      "pattern_name": "ANSI37", "solid_fill": 0, "pattern_scale": 2.0,
                      "pattern_angle": 45.0}}]})");

    // The laid lines of the pattern the hatch keeps turn and scale with its angle and scale.
    record.patternName.Empty();
    // An empty name with other numbers: ANSI37 must stay while the scale goes from 2 to 4 and the
    // angle from 45 to 0.
    record.patternScale = 4.0;
    record.patternAngle = 0.0;
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
    ASSERT_TRUE(record.ApplyOptions(hatch.object()));
    EXPECT_EQ(std::wstring(hatch->patternName()), L"ANSI37");
    EXPECT_DOUBLE_EQ(hatch->patternScale(), 4.0);
    EXPECT_DOUBLE_EQ(hatch->patternAngle(), 0.0);
    // A negative scale makes ofKind false, and the 4.0 set above stays.
    record.patternScale = -1.0;
    EXPECT_FALSE(record.ApplyOptions(hatch.object()));
    EXPECT_DOUBLE_EQ(hatch->patternScale(), 4.0);
    hatch.close();
    // The scale is made valid again, so the line below can be refused for its kind alone.
    record.patternScale = 1.0;
    const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    AcDbObjectPointer<AcDbLine> notHatch(line, AcDb::kForWrite);
    EXPECT_FALSE(record.ApplyOptions(notHatch.object()));
    EXPECT_EQ(std::wstring(notHatch->layer().kwszPtr()), L"0");
}

// Calls the hatch's setters directly. A record with scale 0 or an empty name never reaches them,
// as ApplyOptions skips those steps, so their own refusals are shown here.
TEST_F(ApplyOptions, AHatchTakesAFinitePatternScaleAndAngleAndANamedPattern) {
    dbtest::TempFolder folder;
    const std::filesystem::path written = folder / "hatch.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("../../options/tests/hatch_drawing.py", {written.string()});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    db = std::make_unique<AcDbDatabase>(false);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ASSERT_EQ(db->readDwgFile(dbtest::Wide(written).c_str()), Acad::eOk);
    const std::wstring handle = platform::Utf8ToWide(made.output.substr(0, made.output.find('\n')));
    AcDbObjectId id;
    ASSERT_EQ(db->getAcDbObjectId(id, false, AcDbHandle(handle.c_str())), Acad::eOk);
    {
        AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForWrite);
        ASSERT_EQ(hatch->setPatternScale(3.0), Acad::eOk);
        ASSERT_EQ(hatch->setPatternAngle(std::numbers::pi / 2), Acad::eOk);
        // Each refused call must leave the hatch as it was: the file is still to show scale 3.0,
        // angle 90 and ANSI31, the pattern the drawing came with.
        EXPECT_EQ(hatch->setPatternScale(0.0), Acad::eInvalidInput);
        EXPECT_EQ(hatch->setPatternAngle(std::nan("")), Acad::eInvalidInput);
        EXPECT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, L""), Acad::eInvalidInput);
    }
    ExpectOracleFinds(R"({"entities": [{"handle": ")" + Handle(id) +
                      R"(", "type": "HATCH", "dxf": {"pattern_name": "ANSI31",
                      "pattern_scale": 3.0, "pattern_angle": 90.0}}]})");
    AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
    EXPECT_EQ(hatch->patternType(), AcDbHatch::kPreDefined);
}

// One line type name, with or without a line type file, and the exact command line text it leads
// to; an empty message means silence.
struct LinetypeCase {
    const wchar_t* linetype;
    bool withFile;
    std::wstring message;
};

// A line type that cannot be found is reported but does not fail the record: each row expects true
// and the scale 3.0.
TEST_F(ApplyOptions, LineTypeNamesTheDrawingRefusesAreToldAndNeverLoaded) {
    const std::wstring file = LinetypeFile().str();
    // Wildcards and the bar are turned down as names. NOPE with a file is reported twice, first
    // for the file and then for the drawing, and without a file once. An empty name is reported
    // only when a file is given.
    const LinetypeCase cases[] = {
        {L"*", true, L"\nНе верное название типа линии *"},
        {L"A|B", false, L"\nНе верное название типа линии A|B"},
        {L"KEST_DAS?", true, L"\nНе верное название типа линии KEST_DAS?"},
        {L"NOPE", true,
         L"\nТип линии NOPE не найден в файле " + file + L"\nНе найден тип линий NOPE."},
        {L"NOPE", false, L"\nНе найден тип линий NOPE."},
        {L"ByLayer", true, L""},
        {L"", true, L"\nНе верное название типа линии "},
        {L"", false, L""},
    };
    for (const LinetypeCase& c : cases) {
        platform::ed::clearCommandLine();
        CEntOptItem record;
        record.linetype = c.linetype;
        record.linetypeFile = c.withFile ? CString(file.c_str()) : CString();
        record.linetypeScale = 3.0;
        auto line = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        EXPECT_TRUE(record.ApplyOptions(line.get(), db.get())) << c.linetype;
        EXPECT_EQ(platform::ed::commandLineText(), c.message) << c.linetype;
        EXPECT_EQ(line->linetypeScale(), 3.0);
    }
    AcDbObjectPointer<AcDbLinetypeTable> linetypes(db->linetypeTableId(), AcDb::kForRead);
    // Both * and KEST_DAS? would match KEST_DASH as patterns, so its absence shows that the names
    // are not used as patterns on the file.
    EXPECT_FALSE(linetypes->has(L"KEST_DASH"));
}

TEST_F(ApplyOptions, TheTextStyleIsFoundOrMadeAndAnEmptyNameHasNone) {
    CTextOptItem record;
    record.styleName = L"Кест_Выноски";
    AcDbObjectId made;
    ASSERT_TRUE(record.GetTextStyleId(made));
    AcDbObjectId again;
    // No database means the working one, which is the fixture's, so the second call must find the
    // style of the first instead of making another.
    ASSERT_TRUE(record.GetTextStyleId(again, db.get()));
    EXPECT_EQ(made, again);
    AcDbDatabase other;
    AcDbObjectId elsewhere;
    ASSERT_TRUE(record.GetTextStyleId(elsewhere, &other));
    // The style is made in the other drawing, and the next check shows the working database
    // switched back afterwards.
    EXPECT_EQ(elsewhere.database(), &other);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), db.get());
    record.styleName.Empty();
    EXPECT_FALSE(record.GetTextStyleId(again));
    CMTextOptItem mtext;
    mtext.styleName = L"Кест_Выноски";
    ASSERT_TRUE(mtext.GetTextStyleId(again));
    EXPECT_EQ(again, made);
}

TEST_F(ApplyOptions, AnAttributeGivesItsTextOptions) {
    CTextOptItem made;
    made.styleName = L"Кест_Атрибут";
    made.fontName = L"txt";
    AcDbObjectId style;
    ASSERT_TRUE(made.GetTextStyleId(style));
    AcDbAttribute attribute;
    attribute.setDatabaseDefaults(db.get());
    attribute.setTextStyle(style);
    attribute.setHeight(4.0);
    attribute.setRotation(std::acos(-1.0) / 2);
    attribute.setWidthFactor(0.75);
    attribute.setColorIndex(3);
    attribute.setHorizontalMode(AcDb::kTextRight);
    CTextOptItem record;
    ASSERT_TRUE(record.LoadByObject(&attribute));
    EXPECT_EQ(record.styleName, CString(L"Кест_Атрибут"));
    EXPECT_EQ(record.height, 4.0);
    // Radians come back as degrees: pi/2 gives 90, within a small tolerance as the conversion
    // rounds.
    EXPECT_NEAR(record.rotation, 90.0, 1e-9);
    EXPECT_EQ(record.widthFactor, 0.75);
    EXPECT_EQ(record.color, 3);
    EXPECT_EQ(record.alignHorz, AcDb::kTextRight);
    EXPECT_EQ(record.layer, CString(L"0"));
    EXPECT_FALSE(record.LoadByObject(nullptr));
}

// An entity drawn with its options and opened again holds them: it is not changed, so it
// takes no undo copy and tells no modification. One property changed is put back.
TEST_F(ApplyOptions, AnEntityHoldingItsOptionsIsLeftUnchanged) {
    // The four records cover different ways to hold an option: defaults only, explicit values, a
    // scale of 0 and an empty line type name.
    CEntOptItem plain;
    CEntOptItem dashed;
    dashed.layer = L"ВЛ_СЕТЬ";
    dashed.linetype = L"KEST_DASH";
    dashed.linetypeFile = LinetypeFile();
    dashed.linetypeScale = 0.5;
    dashed.color = 1;
    dashed.lineWeight = 35;
    CEntOptItem noScale;
    noScale.linetypeScale = 0.0;
    noScale.color = 3;
    CEntOptItem noLinetype;
    noLinetype.linetype.Empty();
    struct Case {
        const char* name;
        const CEntOptItem& record;
    };
    const Case records[] = {
        {"plain", plain}, {"dashed", dashed}, {"no scale", noScale}, {"no line type", noLinetype}};
    // A fresh entity is needed for each pairing, so the table holds makers, not entities; 4
    // records and 3 kinds give 12 rounds.
    const std::function<AcDbEntity*()> kinds[] = {
        [] {
            return new AcDbLine({0, 0, 0}, {10, 0, 0});
        },
        [] {
            return new AcDbText({1, 1, 0}, L"Т-1", AcDbObjectId::kNull, 2.5);
        },
        [] {
            auto* mtext = new AcDbMText;
            mtext->setContents(L"10");
            mtext->setTextHeight(2.5);
            return mtext;
        }};
    for (const Case& one : records) {
        for (const auto& kind : kinds) {
            const AcDbObjectId id = add(kind());
            SCOPED_TRACE(std::string(one.name) + ", " + Handle(id));
            {
                // The first pass may change the entity and then closes it; isModified after the
                // reopening speaks for the second pass alone.
                AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
                ASSERT_TRUE(one.record.ApplyOptions(entity.object()));
            }
            AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
            // Taken from the entity, not the record: the records with scale 0 and without a line
            // type name do not say what the entity ends up with.
            const AcDbObjectId linetype = entity->linetypeId();
            const double scale = entity->linetypeScale();
            ASSERT_TRUE(one.record.ApplyOptions(entity.object()));
            EXPECT_FALSE(entity->isModified());
            // Two properties are altered behind the record's back to show that the unchanged path
            // does not skip real differences.
            ASSERT_EQ(entity->setColorIndex(5), Acad::eOk);
            ASSERT_EQ(entity->setLinetypeScale(7.0), Acad::eOk);
            ASSERT_TRUE(one.record.ApplyOptions(entity.object()));
            EXPECT_EQ(entity->colorIndex(), one.record.color);
            EXPECT_EQ(entity->linetypeScale(), scale);
            EXPECT_EQ(entity->linetypeId(), linetype);
            EXPECT_EQ(std::wstring(entity->layer().kwszPtr()), one.record.layer.GetString());
        }
    }
    EXPECT_EQ(platform::ed::commandLineText(), L"");
}

// The kind's own steps still run on an entity that holds the common options.
TEST_F(ApplyOptions, AKindsOwnOptionsFollowTheCommonOnesHeld) {
    CTextOptItem record;
    record.styleName = L"Кест_Текст";
    record.height = 3.5;
    const AcDbObjectId id = add(new AcDbText({1, 1, 0}, L"Т-1"));
    {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForWrite);
        ASSERT_TRUE(record.ApplyOptions(text.object()));
        // Only the height is altered, a property the common options do not cover. The second pass
        // must still reach the own steps of ApplyTextOptions and set 3.5 again.
        ASSERT_EQ(text->setHeight(1.0), Acad::eOk);
    }
    AcDbObjectPointer<AcDbText> text(id, AcDb::kForWrite);
    ASSERT_TRUE(record.ApplyOptions(text.object()));
    EXPECT_EQ(text->height(), 3.5);
    AcDbObjectId style;
    ASSERT_TRUE(record.GetTextStyleId(style));
    EXPECT_EQ(text->textStyle(), style);
}

}  // namespace
