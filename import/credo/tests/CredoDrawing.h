/*
 * Has a script write a DXF drawing and a text of expected lines, parses the text into a map by
 * block name and makes the loaded drawing the working database. A test finds the block of an
 * exported record by its handle through BlockOf, then compares the points with Expected. Members
 * are destroyed in reverse order, so the database goes before the folder its file lies in and
 * before the parser registration.
 */
#pragma once
// The working drawing of make_credo_drawing.py, read from the DXF file ezdxf wrote, with
// what the script expects of each inserted block: its reference's handle and the world
// points of its line.

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "import/support/testing/ParserSession.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/testing/DbTestSupport.h"

namespace credotest {

struct ExpectedLine {
    std::wstring handle;
    TopoPoints points;
};

// Reads one word of the form x,y,z: "10,2.5,0" gives (10, 2.5, 0).
inline AcGePoint3d ParsePoint(const std::string& text) {
    AcGePoint3d point;
    char comma = 0;
    std::istringstream in(text);
    in >> point.x >> comma >> point.y >> comma >> point.z;
    return point;
}

class CredoDrawing : public ::testing::Test {
protected:
    CredoDrawing() {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        const std::string drawing = (m_folder / "credo.dxf").string();
        const std::string expected = (m_folder / "credo-points.txt").string();
        const dbtest::ProgramResult made =
            dbtest::RunScript("make_credo_drawing.py", {drawing, expected});
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        std::ifstream lines(expected);
        // Each line holds a name, a handle and then any number of points, separated by blanks, so
        // neither a name nor a point may contain one.
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string name;
            std::string handle;
            words >> name >> handle;
            ExpectedLine& block = m_expected[name];
            block.handle = platform::Utf8ToWide(handle);
            for (std::string point; words >> point;) block.points.push_back(ParsePoint(point));
        }
        EXPECT_EQ(m_db.readDwgFile(platform::Utf8ToWide(drawing).c_str()), Acad::eOk);
        // Set only after the drawing has been read.
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    }
    // Runs before the members are destroyed, so the host does not keep a pointer to a dead
    // database.
    ~CredoDrawing() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // The block whose reference has the handle, or "".
    std::string BlockOf(const CString& handle) const {
        for (const auto& [name, block] : m_expected)
            if (block.handle == handle.GetString()) return name;
        return "";
    }
    const ExpectedLine& Expected(const std::string& name) const { return m_expected.at(name); }

    topotest::ParserRegistration m_parser;
    dbtest::TempFolder m_folder;
    // Made without the default drawing contents, as a database that is to be filled from a file
    // must be.
    AcDbDatabase m_db{false};
    std::map<std::string, ExpectedLine> m_expected;
};

}  // namespace credotest
