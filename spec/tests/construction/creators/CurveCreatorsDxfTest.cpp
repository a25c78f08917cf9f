/*
 * Makes an entity from each row of a table, saves them all to a DXF file and has a Python script
 * read the file back as one text line per entity. Position alone links input and result: entities
 * are appended, read and compared in table order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "spec/tests/construction/creators/CreatorRun.h"

namespace {

// The type and children go to create; the line read back is compared as a whole, so its numbers
// must agree to the fourth decimal.
struct SavedCurve {
    const wchar_t* type;
    const wchar_t* children;
    // The oracle's line: type, layer and geometry, tab-separated.
    const char* read;
};

// Every row's entity goes to model space; ezdxf reads them back in the same order.
const SavedCurve kSavedCurves[] = {
    {L"line", L"<start x=\"[w]/2\" y=\"h\"/><end x=\"1\" z=\"2.5\"/><thickness t=\"3\"/>",
     "LINE\t0\t20.0000,7.5000,0.0000\t1.0000,0.0000,2.5000\t0.0000,0.0000,1.0000\t3.0000"},
    {L"arcSCA", L"<start x=\"10\"/><center/><angle a=\"90\"/>",
     "ARC\t0\t0.0000,0.0000,0.0000\t10.0000\t0.0000\t90.0000\t0.0000,0.0000,1.0000"},
    {L"arcSER", L"<start/><end x=\"10\"/><radius r=\"5\"/>",
     "ARC\t0\t5.0000,0.0000,0.0000\t5.0000\t180.0000\t0.0000\t0.0000,0.0000,1.0000"},
    {L"arcSEA", L"<start/><end x=\"10\"/><angle a=\"180\"/>",
     "ARC\t0\t5.0000,0.0000,0.0000\t5.0000\t180.0000\t0.0000\t0.0000,0.0000,1.0000"},
    {L"arc3p", L"<first-point x=\"10\"/><second-point y=\"-10\"/><third-point x=\"-10\"/>",
     "ARC\t0\t0.0000,0.0000,0.0000\t10.0000\t180.0000\t0.0000\t0.0000,0.0000,1.0000"},
    {L"circleCD", L"<center x=\"1\" y=\"2\" z=\"3\"/><diameter d=\"8\"/>",
     "CIRCLE\t0\t1.0000,2.0000,3.0000\t4.0000\t0.0000,0.0000,1.0000"},
    {L"circle2p", L"<first-point/><second-point x=\"6\" y=\"8\"/>",
     "CIRCLE\t0\t3.0000,4.0000,0.0000\t5.0000\t0.0000,0.0000,1.0000"},
    {L"circle3p", L"<first-point y=\"10\"/><second-point x=\"10\"/><third-point/>",
     "CIRCLE\t0\t5.0000,5.0000,0.0000\t7.0711\t0.0000,0.0000,-1.0000"},
    {L"ellipseC", L"<center/><end-axis x=\"10\"/><length l=\"5\"/>",
     "ELLIPSE\t0\t0.0000,0.0000,0.0000\t10.0000,0.0000,0.0000\t0.5000\t0.0000\t6.2832\t"
     "0.0000,0.0000,1.0000"},
    {L"ellipseAEArc",
     L"<first-point x=\"4\" y=\"4\"/><second-point x=\"-4\" y=\"4\"/><length l=\"2\"/>"
     L"<end-angle a=\"180\"/>",
     "ELLIPSE\t0\t0.0000,4.0000,0.0000\t4.0000,0.0000,0.0000\t0.5000\t0.0000\t3.1416\t"
     "0.0000,0.0000,1.0000"},
    {L"pline",
     L"<vertexes><point bulge=\"1\"/><point x=\"10\" swidth=\"0.5\" ewidth=\"1\"/></vertexes>"
     L"<is-closed/><level l=\"2\"/>",
     "LWPOLYLINE\t0\tclosed\t2.0000\t0.0000\t0.0000\t0.0000;0.0000;0.0000;0.0000;1.0000\t"
     "10.0000;0.0000;0.5000;1.0000;0.0000"},
    {L"circleCR", L"<center/><radius r=\"2\"/><opt><layer name=\"ОСИ\"/></opt>",
     "CIRCLE\tОСИ\t0.0000,0.0000,0.0000\t2.0000\t0.0000,0.0000,1.0000"},
};

class CurvesInDxf : public CreatorRun {
protected:
    std::vector<std::string> savedAndRead() {
        {
            // The inner scope closes model space again before saveAs writes the file.
            AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
            for (const SavedCurve& row : kSavedCurves) {
                auto entity = create(row.type, row.children);
                if (entity == nullptr) {
                    ADD_FAILURE() << row.read << ": " << context.text.GetString();
                    // A skipped row leaves fewer lines than rows, which the size check in the test
                    // catches.
                    continue;
                }
                AcDbObjectId id;
                // release gives up the entity, since the database owns what is appended to it.
                EXPECT_EQ(platform::db::AppendNewEntity(*space, entity.release(), id), Acad::eOk);
            }
        }
        const std::string path = (folder / "curves.dxf").string();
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

    kest::testing::TempFolder folder;
};

// Some rows traced: arcSER joins (0, 0) and (10, 0) with radius 5, so its centre is (5, 0) and it
// runs from 180 to 0 degrees. arc3p is given clockwise from (10, 0) through (0, -10) to (-10, 0)
// and comes back counterclockwise, 180 to 0, with its normal still up. circle3p also takes its
// points clockwise, but there the normal turns down; its radius is the root of 50, 7.0711.
// ellipseC turns a length of 5 against an axis of 10 into the ratio 0.5.
TEST_F(CurvesInDxf, EzdxfReadsEveryCurveAsMade) {
    const std::vector<std::string> lines = savedAndRead();
    // More lines than rows would read past the table and fewer would shift the pairs, so the test
    // stops here.
    ASSERT_EQ(lines.size(), std::size(kSavedCurves));
    for (size_t row = 0; row < lines.size(); ++row) {
        EXPECT_EQ(lines[row], kSavedCurves[row].read) << "row " << row;
    }
}

}  // namespace
