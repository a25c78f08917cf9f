/*
 * Runs two processes that edit one project file at the same time, then loads the file and checks
 * that no edit of either side was lost. OnBothSides forks and gives each process a name, which
 * begins the names of the files it works on, so the two never edit the same item. Each side loads
 * its own holder after the fork and shares only the files on disk with the other. The child's
 * outcome comes back as one byte, and the checks of the result are made in the parent.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;

namespace {

// The longest wait, in milliseconds, for the start signal in the child and for the child's answer
// in the parent.
constexpr int kWaitMs = 60000;
constexpr int kFilesEach = 25;
// With a sleep of 1 ms after each failure this gives an operation at least five seconds to get
// through.
constexpr int kAttempts = 5000;

CString FileName(const std::string& who, int n) { return Wide(who + std::to_string(n) + ".dwg"); }

// Tries again while the other side's lock keeps the operation out.
template <class Operation>
bool UntilUnlocked(Operation operation) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (operation()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Adds this side's files one by one; a save kept out by the lock is made again later, the
// change staying in memory meanwhile.
bool AddFiles(const ProjectFolder& folder, const std::string& who, int count) {
    CProjectHolder holder;
    if (!UntilUnlocked([&] { return holder.Load(folder.Project()); })) return false;
    for (int i = 0; i < count; ++i) {
        const CString name = FileName(who, i);
        // A true result needs no further save. After a false one only the save is repeated, not
        // the add, because the holder already has the new file in memory.
        if (holder.AddFile({}, FileItem(name, folder.Drawing(Narrow(name))))) continue;
        if (!UntilUnlocked([&] { return holder.Save(holder.GetProjPath()); })) return false;
    }
    return true;
}

// Both start as false, so a failed pipe or fork, which returns early, is reported as a failure of
// both sides.
struct BothSides {
    bool parent = false;
    bool child = false;
};

// Runs `work` in a child process as "child" and here as "parent", both at once.
template <class Work>
BothSides OnBothSides(Work work) {
    BothSides done;
    int toParent[2];
    int toChild[2];
    if (::pipe2(toParent, O_CLOEXEC) != 0 || ::pipe2(toChild, O_CLOEXEC) != 0) return done;
    const pid_t pid = ::fork();
    if (pid < 0) return done;
    // The child leaves through _exit, so it neither returns into the test runner nor runs
    // destructors of objects copied by the fork, such as the parent's ProjectFolder.
    if (pid == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        // Waiting for the parent's byte makes both sides start at about the same time. Without a
        // signal within the limit the child does no work and answers 'F'.
        pollfd start{toChild[0], POLLIN, 0};
        char answer = 'F';
        if (::poll(&start, 1, kWaitMs) == 1) answer = work("child") ? 'D' : 'F';
        (void)!::write(toParent[1], &answer, 1);
        ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    (void)!::write(toChild[1], "g", 1);
    // The parent works before it reads the answer; the child's single byte fits in the pipe's
    // buffer, so the child is not held up meanwhile.
    done.parent = work("parent");
    pollfd ready{toParent[0], POLLIN, 0};
    char answer = 0;
    if (::poll(&ready, 1, kWaitMs) == 1) (void)!::read(toParent[0], &answer, 1);
    // The answer is still 0 after a timeout or when the child ended without writing. Killing it
    // first keeps the waitpid below from blocking on a child that hangs.
    if (answer == 0) ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(toParent[0]);
    ::close(toChild[1]);
    done.child = answer == 'D';
    return done;
}

void ExpectAllAdded(const ProjectFolder& folder, int each) {
    CProjectHolder result = folder.Loaded();
    std::vector<CString> names;
    result.GetFiles({}, names);
    // The count finds files listed twice or left over, and the search by name finds missing ones;
    // with 25 files each there must be exactly 50.
    EXPECT_EQ(names.size(), 2u * each);
    for (const char* who : {"parent", "child"})
        for (int i = 0; i < each; ++i)
            EXPECT_NE(std::find(names.begin(), names.end(), FileName(who, i)), names.end())
                << who << i;
    EXPECT_EQ(XmllintComplaint(folder.ProjectFile()), "");
}

TEST(TwoProcesses, SavingOneProjectUnderTheLockLoseNoEdit) {
    ProjectFolder folder;
    folder.Created();
    folder.MakeLockFile();
    for (int i = 0; i < kFilesEach; ++i) {
        folder.Drawing(Narrow(FileName("parent", i)));
        folder.Drawing(Narrow(FileName("child", i)));
    }
    const BothSides done =
        OnBothSides([&](const std::string& who) { return AddFiles(folder, who, kFilesEach); });
    ASSERT_TRUE(done.parent);
    ASSERT_TRUE(done.child);
    ExpectAllAdded(folder, kFilesEach);
}

constexpr int kSavesEach = 500;
constexpr int kKeptEach = 10;  // files of each side still listed at the end
// Each side adds 255 files and drops all but the last ten, 245, which makes 500 saves.
constexpr int kAddsEach = (kSavesEach + kKeptEach) / 2;

bool Listed(const CProjectHolder& holder, const CString& name) {
    std::vector<CString> names;
    holder.GetFiles({}, names);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Saves kSavesEach times, adding file i and dropping file i - kKeptEach in turn, so that the
// project stays small. An add the other side wrote over is missing when its drop comes; a
// drop it wrote over is listed again at the end.
bool AddAndDropFiles(const ProjectFolder& folder, const std::string& who) {
    CProjectHolder holder;
    if (!UntilUnlocked([&] { return holder.Load(folder.Project()); })) return false;
    // The operation has already run when its result arrives here as the argument, so only the save
    // is repeated.
    const auto saved = [&](bool operationSaved) {
        return operationSaved || UntilUnlocked([&] { return holder.Save(holder.GetProjPath()); });
    };
    for (int i = 0; i < kAddsEach; ++i) {
        const CString name = FileName(who, i);
        if (!saved(holder.AddFile({}, FileItem(name, folder.Drawing(Narrow(name)))))) return false;
        if (i < kKeptEach) continue;
        // The first drop comes at i = 10 and removes file 0; the last, at i = 254, removes file
        // 244, which leaves files 245 to 254.
        const CString dropped = FileName(who, i - kKeptEach);
        if (!Listed(holder, dropped) || !saved(holder.DelFile({}, dropped))) return false;
    }
    return true;
}

// Without a lock file nothing keeps a save out, so only the project file's own lock stops
// two saves from merging against the same version.
TEST(TwoProcesses, FiveHundredSavesEachLoseNoEditWithAndWithoutALockFile) {
    static_assert(kAddsEach + kAddsEach - kKeptEach == kSavesEach);
    for (const bool lockFile : {false, true}) {
        SCOPED_TRACE(lockFile ? "with a lock file" : "without a lock file");
        ProjectFolder folder;
        folder.Created();
        if (lockFile) folder.MakeLockFile();
        const BothSides done =
            OnBothSides([&](const std::string& who) { return AddAndDropFiles(folder, who); });
        ASSERT_TRUE(done.parent);
        ASSERT_TRUE(done.child);
        CProjectHolder result = folder.Loaded();
        std::vector<CString> names;
        result.GetFiles({}, names);
        // Ten files of each side make 20; a drop that was lost would raise the count.
        EXPECT_EQ(names.size(), 2u * kKeptEach);
        for (const char* who : {"parent", "child"})
            for (int i = kAddsEach - kKeptEach; i < kAddsEach; ++i)
                EXPECT_TRUE(Listed(result, FileName(who, i))) << who << i;
        EXPECT_EQ(XmllintComplaint(folder.ProjectFile()), "");
        // Saving must neither create a lock file nor remove the one that was there.
        EXPECT_EQ(std::filesystem::exists(folder.LockFile()), lockFile);
    }
}

// Each side's own files, edited in rounds: a description set, a file deleted, one renamed and
// one moved into the side's folder, all saved at once while the other side does the same.
constexpr int kRounds = 15;
// Each kind names the one operation done to its file, so every round needs four files per side,
// 120 in all.
const std::vector<std::string> kKinds = {"edit", "drop", "name", "move"};

// Round 3 of the parent's edits, for example, uses "parent-edit3.dwg".
CString Item(const std::string& who, const std::string& kind, int round) {
    return Wide(who + "-" + kind + std::to_string(round) + ".dwg");
}
CString Renamed(const std::string& who, int round) {
    return Wide(who + "-renamed" + std::to_string(round) + ".dwg");
}
CString SideFolder(const std::string& who) { return Wide(who + "-folder"); }

bool Saved(CProjectHolder& holder, bool operationSaved) {
    return operationSaved || UntilUnlocked([&] { return holder.Save(holder.GetProjPath()); });
}

// The four operations of a round are joined by &&, so each one is saved before the next begins and
// the first that cannot be saved ends the side's work.
bool EditOwnItems(const ProjectFolder& folder, const std::string& who) {
    CProjectHolder holder;
    if (!UntilUnlocked([&] { return holder.Load(folder.Project()); })) return false;
    for (int r = 0; r < kRounds; ++r) {
        ProjFile edited = FileItem(Item(who, "edit", r), CString(), Wide("edited by " + who));
        ProjFile renamed = FileItem(Item(who, "name", r), CString());
        const bool done =
            Saved(holder, holder.SetFileDescr({}, edited)) &&
            Saved(holder, holder.DelFile({}, Item(who, "drop", r))) &&
            Saved(holder, holder.RenameFile({}, renamed, Renamed(who, r))) &&
            Saved(holder, holder.MoveFileW({}, {SideFolder(who)}, Item(who, "move", r), -1));
        if (!done) return false;
    }
    return true;
}

TEST(TwoProcesses, EditsDeletesRenamesAndMovesFromBothSidesLoseNothing) {
    for (const bool lockFile : {false, true}) {
        SCOPED_TRACE(lockFile ? "with a lock file" : "without a lock file");
        ProjectFolder folder;
        CProjectHolder creator = folder.Created();
        for (const std::string who : {"parent", "child"}) {
            // The setup has the project to itself, so each operation must succeed at once, without
            // retries. The folders have to exist before the sides move files into them.
            ASSERT_TRUE(creator.AddFilter({}, ProjFilter(SideFolder(who), L"", L"")));
            for (int r = 0; r < kRounds; ++r)
                for (const std::string& kind : kKinds) {
                    const CString name = Item(who, kind, r);
                    ASSERT_TRUE(creator.AddFile({}, FileItem(name, folder.Drawing(Narrow(name)))));
                }
        }
        if (lockFile) folder.MakeLockFile();
        const BothSides done =
            OnBothSides([&](const std::string& who) { return EditOwnItems(folder, who); });
        ASSERT_TRUE(done.parent);
        ASSERT_TRUE(done.child);

        CProjectHolder result = folder.Loaded();
        std::vector<CString> root;
        result.GetFiles({}, root);
        const auto inRoot = [&](const CString& name) {
            return std::find(root.begin(), root.end(), name) != root.end();
        };
        // Two sides with two remaining kinds and 15 rounds leave 60 files; the dropped ones are
        // gone and the moved ones are listed in the side folders.
        EXPECT_EQ(root.size(), 2u * 2 * kRounds) << "edited and renamed files stay";
        for (const std::string who : {"parent", "child"}) {
            std::vector<CString> moved;
            result.GetFiles({SideFolder(who)}, moved);
            EXPECT_EQ(moved.size(), static_cast<std::size_t>(kRounds)) << who;
            for (int r = 0; r < kRounds; ++r) {
                // The item passed in carries the name but no description, so the text compared
                // below has to come from the loaded project.
                ProjFile edited = FileItem(Item(who, "edit", r), CString());
                ASSERT_TRUE(result.GetFile({}, edited)) << who << r;
                EXPECT_EQ(edited.description, Wide("edited by " + who)) << who << r;
                EXPECT_FALSE(inRoot(Item(who, "drop", r))) << who << r;
                EXPECT_FALSE(inRoot(Item(who, "name", r))) << who << r;
                EXPECT_TRUE(inRoot(Renamed(who, r))) << who << r;
                EXPECT_FALSE(inRoot(Item(who, "move", r))) << who << r;
                EXPECT_NE(std::find(moved.begin(), moved.end(), Item(who, "move", r)), moved.end())
                    << who << r;
            }
        }
        EXPECT_EQ(XmllintComplaint(folder.ProjectFile()), "");
    }
}

}  // namespace
