// The trace decoration's template drawing: the two dimension styles the decoration copies,
// read back with the platform's database and found by ezdxf too.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/testing/RunProgram.h"

namespace {

const std::filesystem::path kDrawing = std::filesystem::path(KEST_PLAN_DATA) /
                                       std::filesystem::u8path("Шаблоны/Оформление трассы.dwg");

TEST(DimStyleTemplate, HoldsTheLeadersAndTheAngleNotesStyles) {
    AcDbDatabase drawing(false);
    ASSERT_EQ(drawing.readDwgFile(platform::Utf8ToWide(kDrawing.string()).c_str()), Acad::eOk);
    const struct {
        const wchar_t* name;
        int decimals;
    } styles[] = {{L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ", 2}, {L"ВЛ_ТРАССА_ОФОРМЛЕНИЕ_УГОЛ", 0}};
    for (const auto& style : styles) {
        SCOPED_TRACE(platform::WideToUtf8(style.name));
        AcDbObjectPointer<AcDbDimStyleTableRecord> record(
            platform::db::FindRecord(&drawing, platform::db::TableKind::kDimStyle, style.name),
            AcDb::kForRead);
        ASSERT_EQ(record.openStatus(), Acad::eOk);
        EXPECT_EQ(record->dimdec(), style.decimals);
        EXPECT_DOUBLE_EQ(record->dimtxt(), 2.5);
    }
    const kest::testing::ProgramResult read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, ezdxf\n"
         "doc = ezdxf.readfile(sys.argv[1])\n"
         "print(sorted(s.dxf.name for s in doc.dimstyles if s.dxf.name.startswith('ВЛ')))",
         kDrawing.string()},
        std::chrono::seconds(60));
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output, "['ВЛ_ТРАССА_ОФОРМЛЕНИЕ', 'ВЛ_ТРАССА_ОФОРМЛЕНИЕ_УГОЛ']\n");
}

}  // namespace
