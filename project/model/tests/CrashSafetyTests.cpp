// Saves are crash-safe: a process killed at a random moment while it saves a project, a data
// file and a drawing leaves each of them either as it was or as one of its saves wrote it,
// whole, and the next save leaves no temporary file behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "common/testing/DataHolderSupport.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;

namespace {

constexpr int kKills = 200;
// Gives each round its own range of versions: round 1 writes from 100000, round 2 from 200000. The
// number found in a file thus tells which round wrote it.
constexpr int kVersionsPerRound = 100000;

// One version of all three files; every file tells which version it holds.
class Files {
public:
    explicit Files(const ProjectFolder& folder)
        : m_folder(folder), m_drawing(Wide(folder / "plan.dxf")) {
        m_data.SetPath(Wide(folder / "pipe.xml"));
    }

    bool Save(int version) {
        const CString text = Wide("version " + std::to_string(version));
        m_project.SetProjDescr(text);
        m_data.name = text;
        // The number is stored twice, as text in the name and as count. A file put together from
        // two saves, say "version 7" with count 8, is then seen as broken by DataVersion.
        m_data.count = version;
        m_data.Save();
        // The drawing is saved last, and not at all if the project or the data file failed.
        return m_project.Save(m_folder.Project()) && m_data.IsSaved() && SaveDrawing(version);
    }

    bool LoadProject() { return m_project.Load(m_folder.Project()); }

    // The version each file holds, or -1 when it does not load whole.
    int ProjectVersion() {
        // A new holder is used for each reading, so that nothing left in m_project can pass for
        // what is on disk.
        CProjectHolder project;
        if (!project.Load(m_folder.Project())) return -1;
        return VersionOf(project.GetProjDescr());
    }
    int DataVersion() {
        holdertest::CPipeHolder data;
        data.SetPath(Wide(m_folder / "pipe.xml"));
        data.Load();
        if (!data.IsLoaded() || VersionOf(data.name) != data.count) return -1;
        return data.count;
    }
    int DrawingVersion() {
        // Built without the default drawing, because readDwgFile is to fill it.
        AcDbDatabase drawing(false);
        if (drawing.readDwgFile(m_drawing.c_str()) != Acad::eOk) return -1;
        AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForRead);
        // SaveDrawing puts exactly one line into the model space; another count means the drawing
        // is not whole.
        if (space.openStatus() != Acad::eOk || space->entityIds().size() != 1) return -1;
        AcDbObjectPointer<AcDbLine> line(space->entityIds().front(), AcDb::kForRead);
        if (line.openStatus() != Acad::eOk) return -1;
        // The line runs from the origin to x = version, so version 100003 ends at (100003, 0, 0).
        return static_cast<int>(line->endPoint().x);
    }

private:
    static int VersionOf(const CString& text) {
        const std::string narrow = Narrow(text);
        if (!narrow.starts_with("version ")) return -1;
        // Cuts off the eight characters of the prefix: "version 12" gives 12.
        return std::stoi(narrow.substr(8));
    }

    bool SaveDrawing(int version) {
        AcDbDatabase drawing;
        {
            AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.modelSpaceId(), AcDb::kForWrite);
            AcDbObjectId id;
            if (platform::db::AppendNewEntity(
                    *space, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(version, 0, 0)), id) !=
                Acad::eOk)
                return false;
        }
        // The block above has ended, so the model space opened for writing is closed before the
        // database is saved.
        return drawing.saveAs(m_drawing.c_str()) == Acad::eOk;
    }

    // Only a reference, so the folder must outlive this object.
    const ProjectFolder& m_folder;
    CProjectHolder m_project;
    holdertest::CPipeHolder m_data;
    std::wstring m_drawing;
};

std::vector<std::string> Temporaries(const ProjectFolder& folder) {
    std::vector<std::string> found;
    // Looks at the project folder itself, not into its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder / ""))
        if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
    return found;
}

TEST(CrashSafety, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    ProjectFolder folder;
    folder.Created();
    Files files(folder);
    ASSERT_TRUE(files.LoadProject());
    // Puts all three files on disk as version 0 before the first kill, which matches the zeros in
    // before.
    ASSERT_TRUE(files.Save(0));
    int before[3] = {0, 0, 0};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> wait(0, 4000);
    for (int round = 1; round <= kKills; ++round) {
        SCOPED_TRACE(round);
        const int first = round * kVersionsPerRound;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test;
            // only the kill ends it.
            for (int version = first;; ++version) files.Save(version);
        }
        // Waits 0 to 4 milliseconds. A short wait may kill the child before its first save is
        // done, and then the files still hold the version in before.
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // The child has been waited for, so nothing writes any more while the files are read. They
        // may differ from each other, as the kill can fall between two of them; each is judged
        // alone.
        const int now[3] = {files.ProjectVersion(), files.DataVersion(), files.DrawingVersion()};
        const char* const names[3] = {"project", "data file", "drawing"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(now[i] == before[i] ||
                        (now[i] >= first && now[i] < first + kVersionsPerRound))
                << names[i] << " holds " << now[i] << ", was " << before[i];
        }
        // Picks up the project as the killed child left it, since this process still holds the
        // state from before the round.
        ASSERT_TRUE(files.LoadProject());
        // The version lies just below this round's range and below the next one's: after round 1
        // it is 99999, while round 2 starts at 200000. An old file is thus never taken for a new
        // one.
        ASSERT_TRUE(files.Save(first - 1));
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>());
        before[0] = before[1] = before[2] = first - 1;
    }
}

}  // namespace
