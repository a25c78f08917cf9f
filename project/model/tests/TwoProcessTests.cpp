#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "project/model/tests/ProjectTestSupport.h"

using namespace projecttest;

namespace {

constexpr int kWaitMs = 60000;
constexpr int kFilesEach = 25;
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
bool AddFiles(const ProjectFolder& folder, const std::string& who) {
    CProjectHolder holder;
    if (!UntilUnlocked([&] { return holder.Load(folder.Project()); })) return false;
    for (int i = 0; i < kFilesEach; ++i) {
        const CString name = FileName(who, i);
        if (holder.AddFile({}, FileItem(name, folder.Drawing(Narrow(name))))) continue;
        if (!UntilUnlocked([&] { return holder.Save(holder.GetProjPath()); })) return false;
    }
    return true;
}

TEST(TwoProcesses, SavingOneProjectUnderTheLockLoseNoEdit) {
    ProjectFolder folder;
    folder.Created();
    folder.MakeLockFile();
    for (int i = 0; i < kFilesEach; ++i) {
        folder.Drawing(Narrow(FileName("parent", i)));
        folder.Drawing(Narrow(FileName("child", i)));
    }
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe2(toParent, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(toChild, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(toParent[0]);
        ::close(toChild[1]);
        pollfd start{toChild[0], POLLIN, 0};
        char answer = 'F';
        if (::poll(&start, 1, kWaitMs) == 1) answer = AddFiles(folder, "child") ? 'D' : 'F';
        (void)!::write(toParent[1], &answer, 1);
        ::_exit(0);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    (void)!::write(toChild[1], "g", 1);
    const bool parentDone = AddFiles(folder, "parent");
    pollfd ready{toParent[0], POLLIN, 0};
    char answer = 0;
    if (::poll(&ready, 1, kWaitMs) == 1) (void)!::read(toParent[0], &answer, 1);
    if (answer == 0) ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(toParent[0]);
    ::close(toChild[1]);
    ASSERT_TRUE(parentDone);
    ASSERT_EQ(answer, 'D');

    CProjectHolder result = folder.Loaded();
    std::vector<CString> names;
    result.GetFiles({}, names);
    EXPECT_EQ(names.size(), 2u * kFilesEach);
    for (const char* who : {"parent", "child"})
        for (int i = 0; i < kFilesEach; ++i)
            EXPECT_NE(std::find(names.begin(), names.end(), FileName(who, i)), names.end())
                << who << i;
    EXPECT_EQ(XmllintComplaint(folder.ProjectFile()), "");
}

}  // namespace
