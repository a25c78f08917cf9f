// The template drawings the build wrote into the data folder: the platform's database reads
// each block back with its shapes and preview, and ezdxf, another reader, finds them too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/ge/Array.h"
#include "platform/testing/DxfValueTypes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/data-folder/PreviewIcon.h"
#include "warmline/data-folder/TemplateDrawings.h"

namespace {

using wl::datafolder::TemplateBlock;
using wl::datafolder::TemplateDimStyle;
using wl::datafolder::TemplateDrawing;
using wl::datafolder::TemplateDrawings;

// The file name carries its subfolder, so "Шаблоны/ХТ.dwg" lands in that folder below the data
// folder.
std::filesystem::path Built(const TemplateDrawing& drawing) {
    return std::filesystem::path(KEST_PLAN_DATA) / platform::WideToUtf8(drawing.file);
}

// Counts the pixels that are not colour 0 in an 8-bit bitmap. The pixels start after the 40-byte
// header and a palette of 256 four-byte entries, at byte 1064; an icon no longer than that counts
// 0.
int StrokeCount(const std::vector<std::uint8_t>& icon) {
    int count = 0;
    for (std::size_t i = 40 + 4 * 256; i < icon.size(); ++i) count += icon[i] != 0;
    return count;
}

// Each kind's default block in the template its option names by default.
TEST(TemplateDrawings, EachPointKindsBlockIsInItsTemplate) {
    // These pairs are checked against the in-memory list of templates; no drawing is opened in
    // this test.
    const struct {
        const wchar_t* file;
        const wchar_t* block;
    } kinds[] = {
        {L"Шаблоны/ХТ.dwg", L"ВЛ_ХТ"},
        {L"Шаблоны/Пересечение.dwg", L"ВЛ_ПЕРЕСЕЧЕНИЕ"},
        {L"Шаблоны/Профиль.dwg", L"ВЛ_ПРОФИЛЬ_РАМКА"},
        {L"Шаблоны/Спускник_воздушник.dwg", L"Вентиль"},
        {L"Шаблоны/Профиль насосная станция.dwg", L"ВЛ_НАСОСНАЯ_СТАНЦИЯ_ПРОФИЛЬ"},
    };
    const auto& drawings = TemplateDrawings();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(platform::WideToUtf8(kind.file));
        // Wrapping the name in std::wstring makes == compare the characters, where two wide
        // character pointers would compare addresses.
        const auto found = std::find_if(drawings.begin(), drawings.end(), [&](const auto& drawing) {
            return std::wstring(drawing.file) == kind.file;
        });
        ASSERT_NE(found, drawings.end());
        // Exactly one block is required, which also makes index 0 valid below.
        ASSERT_EQ(found->blocks.size(), 1U);
        EXPECT_EQ(std::wstring(found->blocks[0].name), kind.block);
    }
}

TEST(TemplateDrawings, TheMarksTemplateHoldsTheRedAndTheBlackMark) {
    const auto& drawings = TemplateDrawings();
    const auto found = std::find_if(drawings.begin(), drawings.end(), [](const auto& drawing) {
        return std::wstring(drawing.file) == L"Шаблоны/Отметки.dwg";
    });
    ASSERT_NE(found, drawings.end());
    // Both the count and the order are fixed: the red mark is first and the black one second.
    ASSERT_EQ(found->blocks.size(), 2U);
    EXPECT_EQ(std::wstring(found->blocks[0].name), L"ВЛ_ОТМЕТКА_КРАСНАЯ");
    EXPECT_EQ(std::wstring(found->blocks[1].name), L"ВЛ_ОТМЕТКА_ЧЕРНАЯ");
}

// The thermal units' blocks are scaled to the unit's size, so each is one unit across.
TEST(TemplateDrawings, TheThermalUnitBlocksAreOneDrawingUnitAcross) {
    const auto& drawings = TemplateDrawings();
    const auto found = std::find_if(drawings.begin(), drawings.end(), [](const auto& drawing) {
        return std::wstring(drawing.file) == L"Шаблоны/Узлы тепловые.dwg";
    });
    ASSERT_NE(found, drawings.end());
    std::vector<std::wstring> names;
    for (const TemplateBlock& block : found->blocks) {
        names.push_back(block.name);
        // The bounds start inside out, so the first point taken sets all four. A block without
        // shapes would keep them that way and fail the size checks with a negative width.
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        const auto take = [&](double x, double y) {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        };
        // Measures from the shape descriptions, not from a drawing read back. Lines give their two
        // end points.
        for (const wl::datafolder::Shape& shape : block.shapes) {
            if (const auto* line = std::get_if<wl::datafolder::LineShape>(&shape)) {
                take(line->from.x, line->from.y);
                take(line->to.x, line->to.y);
            } else {
                // std::get throws for anything but a circle, so a further kind of shape needs its
                // own branch here.
                const auto& circle = std::get<wl::datafolder::CircleShape>(shape);
                // Two opposite corners of the square around the circle are enough for its bounds.
                // A centre at (0, 0) with radius 0.5 gives -0.5 to 0.5 both ways, a size of 1.
                take(circle.centre.x - circle.radius, circle.centre.y - circle.radius);
                take(circle.centre.x + circle.radius, circle.centre.y + circle.radius);
            }
        }
        EXPECT_DOUBLE_EQ(right - left, 1.0) << platform::WideToUtf8(block.name);
        EXPECT_DOUBLE_EQ(top - bottom, 1.0) << platform::WideToUtf8(block.name);
    }
    // The vectors are compared element by element, so this also fixes the number of blocks and
    // their order.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"ВЛ_КАМЕРА_КРУГЛАЯ", L"ВЛ_КАМЕРА_ПРЯМОУГОЛЬНАЯ",
                                                L"ВЛ_ПАВИЛЬОН"}));
}

// The loops show their sizes through dynamic properties; the bellows is dynamic too. On a
// profile every loop shows both sizes.
TEST(TemplateDrawings, TheCompensatorBlocksComeBackDynamicWithTheirSizes) {
    // The order matters in the comparison below: width comes before height.
    const std::vector<std::wstring> both = {L"Ширина", L"Высота"};
    const struct {
        const wchar_t* file;
        const wchar_t* block;
        std::vector<std::wstring> properties;
    } blocks[] = {
        {L"Шаблоны/Компенсаторы.dwg", L"ВЛ_ПКОМПЕНСАТОР_ВЛЕВО", both},
        {L"Шаблоны/Компенсаторы.dwg", L"ВЛ_ПКОМПЕНСАТОР_ВПРАВО", both},
        {L"Шаблоны/Компенсаторы.dwg", L"ВЛ_ПКОМПЕНСАТОР_ВВЕРХ", {L"Ширина"}},
        {L"Шаблоны/Компенсаторы.dwg", L"ВЛ_ПКОМПЕНСАТОР_ВНИЗ", {L"Ширина"}},
        {L"Шаблоны/Компенсаторы.dwg", L"ВЛ_СКОМПЕНСАТОР", {L"bugFix"}},
        {L"Шаблоны/Профиль-компенсаторы.dwg", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВЛЕВО", both},
        {L"Шаблоны/Профиль-компенсаторы.dwg", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВВЕРХ", both},
        {L"Шаблоны/Профиль-компенсаторы.dwg", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВПРАВО", both},
        {L"Шаблоны/Профиль-компенсаторы.dwg", L"ВЛ_ПРОФ_ПКОМПЕНСАТОР_ВНИЗ", both},
        {L"Шаблоны/Профиль-компенсаторы.dwg", L"ВЛ_ПРОФ_СКОМПЕНСАТОР", {L"bugFix"}},
    };
    for (const auto& block : blocks) {
        SCOPED_TRACE(platform::WideToUtf8(block.block));
        // Each row reads its drawing into a fresh database, even where several rows share a file,
        // so a row does not depend on the one before it.
        AcDbDatabase database(false, true);
        // The path is joined as UTF-8 and widened at the end, because readDwgFile takes a wide
        // string.
        ASSERT_EQ(database.readDwgFile(platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) /
                                                             platform::WideToUtf8(block.file))
                                                                .string())
                                           .c_str()),
                  Acad::eOk);
        AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForRead);
        AcDbObjectId id;
        ASSERT_EQ(table->getAt(block.block, id), Acad::eOk);
        AcDbObjectPointer<AcDbBlockTableRecord> record(id, AcDb::kForRead);
        std::vector<std::wstring> names;
        for (const auto& property : platform::db::GetDynamicProperties(*record.object())) {
            names.push_back(property.name);
            // Every property's default must be a real number, "bugFix" of the bellows included.
            EXPECT_EQ(property.defaultValue.restype, RTREAL);
        }
        // Compares the whole list, so a missing, extra or reordered property fails, not only a
        // misspelt one.
        EXPECT_EQ(names, block.properties);
    }
}

// Five traverse heights and the traverse count, whose values are the only ones it takes.
TEST(TemplateDrawings, TheProfileSupportComesBackWithItsTraverses) {
    AcDbDatabase database(false, true);
    ASSERT_EQ(database.readDwgFile(
                  platform::Utf8ToWide((std::filesystem::path(KEST_PLAN_DATA) /
                                        platform::WideToUtf8(L"Шаблоны/Профиль-опоры.dwg"))
                                           .string())
                      .c_str()),
              Acad::eOk);
    AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(table->getAt(L"ВЛ_ОПОРА", id), Acad::eOk);
    AcDbObjectId fixed;
    // The fixed support's block must be in the same drawing. It is only looked up, and a failure
    // here lets the checks of the other block go on.
    EXPECT_EQ(table->getAt(L"WL_PROF_FIXED_SUPPORT", fixed), Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    const auto properties = platform::db::GetDynamicProperties(*record.object());
    // Asserted before the indexing below, which reaches properties 0 to 5.
    ASSERT_EQ(properties.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        // The names count from one: property 0 is "ВЫСОТА_1" and property 4 is "ВЫСОТА_5".
        EXPECT_EQ(properties[i].name, L"ВЫСОТА_" + std::to_wstring(i + 1));
        EXPECT_EQ(properties[i].defaultValue.restype, RTREAL);
    }
    // The count comes after the five heights. Its values are strings and not reals, so they are
    // read through rstring.
    const auto& count = properties[5];
    EXPECT_EQ(count.name, L"КОЛИЧЕСТВО_ТРАВЕРС");
    ASSERT_EQ(count.allowedValues.size(), 5u);
    // Allowed values are indexed from zero, so index 1 is the second choice, "траверс-2", while
    // the default is "траверс-1".
    EXPECT_EQ(std::wstring(count.allowedValues[1].resval.rstring), L"траверс-2");
    EXPECT_EQ(std::wstring(count.defaultValue.resval.rstring), L"траверс-1");
}

// Compares every written drawing with the description it was built from. The nested traces name
// the file and the block in a failure message, and the first failed ASSERT ends the test for the
// remaining drawings as well.
TEST(TemplateDrawings, ThePlatformReadsEachBlockBackWithItsShapesAndPreview) {
    for (const TemplateDrawing& drawing : TemplateDrawings()) {
        SCOPED_TRACE(platform::WideToUtf8(drawing.file));
        AcDbDatabase database(false, true);
        ASSERT_EQ(database.readDwgFile(platform::Utf8ToWide(Built(drawing).string()).c_str()),
                  Acad::eOk);
        AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForRead);
        ASSERT_EQ(table.openStatus(), Acad::eOk);
        for (const TemplateBlock& block : drawing.blocks) {
            SCOPED_TRACE(platform::WideToUtf8(block.name));
            AcDbObjectId id;
            ASSERT_EQ(table->getAt(block.name, id), Acad::eOk);
            AcDbObjectPointer<AcDbBlockTableRecord> record(id, AcDb::kForRead);
            ASSERT_EQ(record.openStatus(), Acad::eOk);
            // Shapes and attribute definitions together must make up the whole record. A block of
            // three lines and two attributes has five entities, and one more or less fails.
            EXPECT_EQ(record->entityIds().size(), block.shapes.size() + block.attributes.size());
            const std::vector<platform::db::DynamicPropertyDefinition> properties =
                platform::db::GetDynamicProperties(*record);
            // The sizes come first among the properties and the choices after them. The loop below
            // therefore indexes both lists with the same i, comparing names and defaults of the
            // sizes; the choices are only counted here.
            ASSERT_EQ(properties.size(), block.sizes.size() + block.choices.size());
            for (std::size_t i = 0; i < block.sizes.size(); ++i) {
                EXPECT_EQ(properties[i].name, block.sizes[i].name);
                EXPECT_DOUBLE_EQ(properties[i].defaultValue.resval.rreal,
                                 block.sizes[i].defaultValue);
            }
            ASSERT_TRUE(record->hasPreviewIcon());
            AcArray<Adesk::UInt8> icon;
            ASSERT_EQ(record->getPreviewIcon(icon), Acad::eOk);
            // The expected icon is drawn again from the shapes alone, so attributes play no part
            // in it. A change to the icon drawing shows up here until the data folder is built
            // again.
            const std::vector<std::uint8_t> expected = wl::datafolder::PreviewIcon(block.shapes);
            // Equal lengths are required first, as the loop indexes both arrays by the length of
            // the one read.
            ASSERT_EQ(static_cast<std::size_t>(icon.length()), expected.size());
            for (int i = 0; i < icon.length(); ++i)
                ASSERT_EQ(icon[i], expected[static_cast<std::size_t>(i)]) << "byte " << i;
        }
    }
}

// Hands the drawing and its block names to a Python script and compares what it prints with lines
// made from the descriptions. This checks the files with a reader that shares no code with the
// platform's database.
TEST(TemplateDrawings, EzdxfFindsEachBlockWithItsPreview) {
    for (const TemplateDrawing& drawing : TemplateDrawings()) {
        SCOPED_TRACE(platform::WideToUtf8(drawing.file));
        // The script takes the drawing's path first; the block names are appended after it in the
        // loop.
        std::vector<std::string> command = {
            "/usr/bin/python3",
            (std::filesystem::path(KEST_TEST_DATA).parent_path() / "template_oracle.py").string(),
            Built(drawing).string()};
        std::vector<std::string> expected;
        for (const TemplateBlock& block : drawing.blocks) {
            command.push_back(platform::WideToUtf8(block.name));
            // Each type brings its own leading space. A block with two lines, a circle and one
            // attribute gives " LINE LINE CIRCLE ATTDEF", shapes in their described order and
            // attributes last.
            std::string types;
            for (const wl::datafolder::Shape& shape : block.shapes)
                types +=
                    std::holds_alternative<wl::datafolder::LineShape>(shape) ? " LINE" : " CIRCLE";
            for (std::size_t i = 0; i < block.attributes.size(); ++i) types += " ATTDEF";
            // A line holds the block's name, its entity types, the icon's size and depth, and the
            // number of its non-zero pixels after the slash.
            expected.push_back(
                platform::WideToUtf8(block.name) + ":" + types + ": 32x32x8/" +
                std::to_string(StrokeCount(wl::datafolder::PreviewIcon(block.shapes))) + "\n");
        }
        // The output is compared as one text, so line order counts. Sorting goes by the UTF-8
        // bytes of the whole line, not by the order in which the blocks were passed.
        std::sort(expected.begin(), expected.end());
        std::string lines;
        for (const std::string& line : expected) lines += line;
        const kest::testing::ProgramResult read = kest::testing::RunProgram(command);
        // This check does not stop the test, so the output is compared even when the script fails,
        // and its error text goes into the message.
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        EXPECT_EQ(read.output, lines);
    }
}

// The drawings the build ships, the report tables' among them, as another reader takes them.
TEST(TemplateDrawings, EveryDrawingOfTheDataFolderHoldsEachGroupInItsCodesType) {
    // Collects files from the folder itself instead of the template list, so drawings written from
    // other lists are covered too. The extension must be in lower case to match.
    std::vector<std::filesystem::path> drawings;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KEST_PLAN_DATA))
        if (entry.path().extension() == ".dwg" || entry.path().extension() == ".dxf")
            drawings.push_back(entry.path());
    // An empty folder would yield no wrong groups and pass, so more than one drawing must be found
    // first.
    EXPECT_GT(drawings.size(), 1u);
    // All the drawings go through in one call; an empty result means that no group was reported.
    EXPECT_EQ(kest::testing::DxfGroupsOfWrongType(drawings), "");
}

// Both readers find the styles a drawing lends, the cross-sections' among them.
TEST(TemplateDrawings, EachDrawingHoldsTheDimensionStylesItLends) {
    // Drawings that lend no styles are skipped below, so the loop alone would pass if the
    // cross-sections' drawing lost its styles or left the list. This flag makes either case fail
    // at the end.
    bool crossSections = false;
    for (const TemplateDrawing& drawing : TemplateDrawings()) {
        if (drawing.dimStyles.empty()) continue;
        SCOPED_TRACE(platform::WideToUtf8(drawing.file));
        crossSections |= std::wstring(drawing.file) == L"Шаблоны/Трасса разрез.dwg";
        AcDbDatabase database(false, true);
        ASSERT_EQ(database.readDwgFile(platform::Utf8ToWide(Built(drawing).string()).c_str()),
                  Acad::eOk);
        AcDbObjectPointer<AcDbDimStyleTable> table(database.dimStyleTableId(), AcDb::kForRead);
        ASSERT_EQ(table.openStatus(), Acad::eOk);
        // The script runs once per drawing, and its output is then searched for each style.
        const kest::testing::ProgramResult read = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "dimstyle_oracle.py").string(),
             Built(drawing).string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        for (const TemplateDimStyle& style : drawing.dimStyles) {
            SCOPED_TRACE(platform::WideToUtf8(style.name));
            AcDbObjectId id;
            EXPECT_EQ(table->getAt(style.name, id), Acad::eOk);
            // The line break closes the name, so a style "A" is not taken as found in a line "AB".
            EXPECT_NE(read.output.find(platform::WideToUtf8(style.name) + "\n"), std::string::npos)
                << read.output;
        }
    }
    EXPECT_TRUE(crossSections);
}

}  // namespace
