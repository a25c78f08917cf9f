// Another reader, ezdxf, finds the ordinates and connection symbols of a profile at the
// profile positions that its own arithmetic gives from the base point, the axes and the
// scales (a station of s metres s x scale x 1000 drawing units along the base line).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/ids/Handle.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/testing/RunProgram.h"
#include "warmline/profile-objects/ProfileCollections.h"
#include "warmline/profile-objects/charpoint/ProfCharPntCollection.h"
#include "warmline/profile-objects/connect/ProfConnectCollection.h"
#include "warmline/profile-objects/tests/ProfileDrawing.h"
#include "warmline/session/tests/ScopedOption.h"

namespace {

using wl::profile::CProfObject;

// Draws a profile with a chosen base point and scales, puts objects on it, saves the drawing and
// has a Python script read the shapes back. The script gets the base and scales as arguments, so
// its positions do not depend on the code that drew them.
class ProfileShapes : public proftest::ProfileDrawing {
protected:
    // Only the base point and the two scales change; the ground and the rest of the profile are
    // the shared test data.
    CProfObject* DrawAt(const AcGePoint2d& base, double horScale, double vertScale) {
        CProfInfo info = profiletest::GroundProfile();
        info.basePoint = base;
        info.horScale = horScale;
        info.vertScale = vertScale;
        return DrawProfile(info);
    }

    // The height given is 0 because the test checks only the stations of an ordinate. The frame is
    // set before the object is created, and the id is read after, when the object is in the
    // drawing.
    AcDbObjectId CharPoint(CProfObject* frame, double station) {
        wl::CharPointInfo info;
        info.SetName(L"ХТ");
        info.SetProfPos(kest::geometry::CPoint2d(station, 0.0));
        auto point = std::make_shared<wl::profile::CProfCharPnt>(info);
        point->SetProfile(frame);
        EXPECT_TRUE(draft->GetProfCharPntCollection().CreateObject(point));
        return point->getObjectId();
    }

    AcDbObjectId Connection(CProfObject* frame, double station, double mark) {
        wl::ConnectInfo info;
        info.SetProfPos(kest::geometry::CPoint2d(station, mark));
        auto connection = std::make_shared<wl::profile::CProfConnect>(info);
        connection->SetProfile(frame);
        EXPECT_TRUE(draft->GetProfConnectCollection().CreateObject(connection));
        return connection->getObjectId();
    }

    // The shapes as ezdxf reads them from the saved drawing, in the frame's terms.
    std::string Read(const AcGePoint2d& base, double horScale, double vertScale,
                     const std::vector<AcDbObjectId>& ids) {
        const std::filesystem::path saved = folder / "shapes.dxf";
        // The script reads the file and not the open database, so the save has to come first.
        EXPECT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
        std::vector<std::string> command = {
            "/usr/bin/python3",
            std::string(KEST_PROFILE_OBJECT_TESTS) + "/profile_kinds.py",
            "shapes",
            saved.string(),
            std::to_string(base.x),
            std::to_string(base.y),
            "0",
            std::to_string(horScale),
            std::to_string(vertScale),
            "100"};
        // Object ids mean something only in this session, while handles are written to the file.
        // The script's output follows the order of the ids passed in.
        for (const AcDbObjectId& id : ids)
            command.push_back(platform::WideToUtf8(platform::db::HandleText(id.handle())));
        const auto read = kest::testing::RunProgram(command);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    // With the mark note switched off, a connection is read back as its ellipse alone, which the
    // exact comparisons below need. It is set before any test body draws.
    const wltest::ScopedOption<bool> notes{L"prof-connect-opt", L"show-mark-note", false};
};

TEST_F(ProfileShapes, OrdinatesStandAtTheirStationsAndSymbolsAtTheirPositions) {
    const AcGePoint2d base(1000.0, 2000.0);
    CProfObject* frame = DrawAt(base, 0.002, 0.01);
    ASSERT_NE(frame, nullptr);
    const std::vector<AcDbObjectId> ids = {CharPoint(frame, 50.0), CharPoint(frame, 200.0),
                                           Connection(frame, 100.0, 106.0)};
    const std::string read = Read(base, 0.002, 0.01, ids);
    std::vector<std::string> lines;
    // Only text ended by a line break counts as a line; an unfinished tail would be dropped.
    for (std::size_t at = 0, next = 0; (next = read.find('\n', at)) != std::string::npos;
         at = next + 1)
        lines.push_back(read.substr(at, next - at));
    ASSERT_EQ(lines.size(), 3u) << read;
    // An ordinate runs up its station from the ground line.
    for (const auto& [line, station] :
         {std::pair{lines[0], "50.000000"}, {lines[1], "200.000000"}}) {
        ASSERT_EQ(line.rfind("line ", 0), 0u) << line;
        std::vector<std::string> parts;
        // Starts at 5, just past "line ". When no space is left, next is clamped to the line's
        // size, so the step sets at to size + 1 and the loop ends; npos + 1 would wrap to 0 and
        // start over.
        for (std::size_t at = 5, next = 0; at <= line.size(); at = next + 1) {
            next = line.find(' ', at);
            if (next == std::string::npos) next = line.size();
            parts.push_back(line.substr(at, next - at));
        }
        ASSERT_GE(parts.size(), 4u) << line;
        // Fields 0 and 2 are the stations of the first two vertices. Both equal the object's
        // station, so the line is vertical; the heights between them are not compared.
        EXPECT_EQ(parts[0], station) << line;
        EXPECT_EQ(parts[2], station) << line;
    }
    // At 1:500 along the profile and 1:100 up it.
    EXPECT_EQ(lines[2], "ellipse 100.000000 106.000000 0.750000 0.150000");
}

// The height follows from the width by the ratio of the scales: 0.75 x 0.01 / 0.01 = 0.75, so both
// values agree. The base point also differs from the other test's, so a position that ignored it
// would show.
TEST_F(ProfileShapes, AtEqualScalesTheConnectionSymbolIsACircle) {
    const AcGePoint2d base(5000.0, 2000.0);
    CProfObject* frame = DrawAt(base, 0.01, 0.01);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Read(base, 0.01, 0.01, {Connection(frame, 30.0, 104.5)}),
              "ellipse 30.000000 104.500000 0.750000 0.750000\n");
}

}  // namespace
