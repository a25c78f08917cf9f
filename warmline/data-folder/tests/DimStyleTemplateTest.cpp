// The template drawings that lend dimension styles: each style read back with the platform's
// database and found by ezdxf too.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/testing/RunProgram.h"

namespace {

// Holds no text height because ExpectStyles expects 2.5 of every style.
struct Style {
    const wchar_t* name;
    int decimals;
};

// Returns void as the ASSERT macros require; a fatal failure leaves this function only.
// `ezdxfNames` is the Python list exactly as print writes it, with the closing newline.
void ExpectStyles(const wchar_t* file, const std::vector<Style>& styles,
                  const std::string& ezdxfNames) {
    const std::filesystem::path drawingFile =
        std::filesystem::path(KEST_PLAN_DATA) / std::filesystem::u8path(platform::WideToUtf8(file));
    // false leaves the database without the default drawing, as readDwgFile expects.
    AcDbDatabase drawing(false);
    ASSERT_EQ(drawing.readDwgFile(platform::Utf8ToWide(drawingFile.string()).c_str()), Acad::eOk);
    for (const auto& style : styles) {
        SCOPED_TRACE(platform::WideToUtf8(style.name));
        AcDbObjectPointer<AcDbDimStyleTableRecord> record(
            platform::db::FindRecord(&drawing, platform::db::TableKind::kDimStyle, style.name),
            AcDb::kForRead);
        // Stops before the record is dereferenced if it did not open.
        ASSERT_EQ(record.openStatus(), Acad::eOk);
        EXPECT_EQ(record->dimdec(), style.decimals);
        EXPECT_DOUBLE_EQ(record->dimtxt(), 2.5);
    }
    // The path travels as an argument of its own, so its spaces and Cyrillic letters need no
    // quoting. The prefix filter leaves out styles such as the standard one, and sorting makes the
    // output independent of table order. Comparing the whole list also catches an extra style with
    // the prefix, which the loop above would miss.
    const kest::testing::ProgramResult read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf\n"
         "doc = ezdxf.readfile(sys.argv[1])\n"
         "print(sorted(s.dxf.name for s in doc.dimstyles if s.dxf.name.startswith('ВЛ')))",
         drawingFile.string()},
        std::chrono::seconds(60));
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, ezdxfNames);
}

TEST(DimStyleTemplate, HoldsTheLeadersAndTheAngleNotesStyles) {
    // Names and decimals repeat this file's row in TemplateDrawings(), so the two change together.
    ExpectStyles(L"Шаблоны/Оформление трассы.dwg",
                 {{L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ", 2}, {L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ_УГОЛ", 0}},
                 "['ВЛ_ТРАССА_ОФОРМЛЕНИЕ', 'ВЛ_ТРАССА_ОФОРМЛЕНИЕ_УГОЛ']\n");
}

// The profile takes its objects' dimension style from the frame's template.
TEST(DimStyleTemplate, TheProfileFrameHoldsTheProfilesDimensionStyle) {
    ExpectStyles(L"Шаблоны/Профиль.dwg", {{L"ВЛ_ПРОФИЛЬ_РАЗМЕРЫ", 2}}, "['ВЛ_ПРОФИЛЬ_РАЗМЕРЫ']\n");
}

TEST(DimStyleTemplate, HoldsTheUnfoldedPlansLengthAndTurnStyles) {
    // Lengths keep two decimals and turns none; the shorter name sorts first in the expected list.
    ExpectStyles(L"Шаблоны/Развернутый план.dwg",
                 {{L"ВЛ_Р_ПЛАН_РАЗМЕР", 2}, {L"ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ", 0}},
                 "['ВЛ_Р_ПЛАН_РАЗМЕР', 'ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ']\n");
}

}  // namespace
