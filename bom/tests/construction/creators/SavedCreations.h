#pragma once
// Entities made by the creators, put in model space, saved and read back by ezdxf through
// the curve oracle, one line per entity in the order made.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bom/tests/construction/creators/CreatorRun.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

class SavedCreations : public CreatorRun {
protected:
    // Every row has the creator's type, the children and the line the oracle should print.
    template <class Rows>
    std::vector<std::string> savedAndRead(const Rows& rows) {
        {
            AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
            for (const auto& row : rows) {
                auto entity = create(row.type, row.children);
                if (entity == nullptr) {
                    ADD_FAILURE() << row.read << ": " << context.text.GetString();
                    continue;
                }
                AcDbObjectId id;
                EXPECT_EQ(platform::db::AppendNewEntity(*space, entity.release(), id), Acad::eOk);
            }
        }
        const std::string path = (folder / "made.dxf").string();
        EXPECT_EQ(db->saveAs(platform::Utf8ToWide(path).c_str()), Acad::eOk);
        const auto oracle = std::filesystem::path(KEST_TEST_DATA).parent_path() / "curve_oracle.py";
        const kest::testing::ProgramResult shown = kest::testing::RunProgram(
            {"/usr/bin/python3", oracle.string(), path}, std::chrono::seconds(120));
        EXPECT_EQ(shown.exitCode, 0) << shown.errors;
        std::vector<std::string> lines;
        std::istringstream text(shown.output);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    // Every row's line, compared in order.
    template <class Rows>
    void expectRead(const Rows& rows) {
        const std::vector<std::string> lines = savedAndRead(rows);
        ASSERT_EQ(lines.size(), std::size(rows));
        for (size_t row = 0; row < lines.size(); ++row) {
            EXPECT_EQ(lines[row], rows[row].read) << "row " << row;
        }
    }

    kest::testing::TempFolder folder;
};
