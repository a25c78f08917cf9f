// Two processes change the same hive at the same time: no change is lost, and
// each sees what the other stored.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RegistryTestSupport.h"
#include "platform/base/UniqueFd.h"

namespace {

using platform::UniqueFd;
using platform::UniqueHKey;
using registrytest::RegistryTest;

// The parallel test ends with twice this many values in one key: child0 to child59 and parent0 to
// parent59.
constexpr int kValuesEach = 60;
// Limit in milliseconds, 30 seconds, for one wait on a pipe. The child uses it while waiting for
// the start, the parent while waiting for an answer.
constexpr int kWaitMs = 30000;

// Sets the values "<prefix>0" ... under HKEY_CURRENT_USER\Software\Shared; true when all were set.
bool SetValues(const std::wstring& prefix) {
    for (int i = 0; i < kValuesEach; ++i) {
        // The key is created or opened anew in each round, so the two writers can cross in the
        // open as well as in the set.
        UniqueHKey key;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Shared", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, key.Receive(), nullptr) != ERROR_SUCCESS) {
            return false;
        }
        const DWORD value = static_cast<DWORD>(i);
        // With prefix "child" and i = 7 this stores 7 under child7. The callers' prefixes differ,
        // so neither writer overwrites the other and a missing name means a lost change.
        const std::wstring name = prefix + std::to_wstring(i);
        if (RegSetValueExW(key.Get(), name.c_str(), 0, REG_DWORD,
                           reinterpret_cast<const BYTE*>(&value), sizeof value) != ERROR_SUCCESS) {
            return false;
        }
    }
    return true;
}

// A child that waits for the word to start, sets its values and answers 'D'
// (done) or 'F' (failed), then ends.
class ChildWriter {
public:
    explicit ChildWriter(const std::wstring& prefix) {
        int toParent[2];
        int toChild[2];
        // In each pair index 0 is the read end and index 1 the write end: the child writes to
        // toParent[1] and reads from toChild[0].
        if (::pipe2(toParent, O_CLOEXEC) != 0 || ::pipe2(toChild, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        m_pid = ::fork();
        // The child leaves through _exit, so it runs no destructors of objects it got with the
        // fork, such as the fixture's temporary folder, and never returns into the test runner.
        if (m_pid == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            // The start byte is not read, as its arrival is signal enough. When the wait times out
            // the answer stays 'F'.
            pollfd start{toChild[0], POLLIN, 0};
            char answer = 'F';
            if (::poll(&start, 1, kWaitMs) == 1) answer = SetValues(prefix) ? 'D' : 'F';
            (void)!::write(toParent[1], &answer, 1);
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        m_answers = UniqueFd(toParent[0]);
        m_start = UniqueFd(toChild[1]);
        // Checked after both remaining ends have an owner: a throwing constructor does not run
        // ~ChildWriter, but it does destroy the members already built.
        if (m_pid < 0) throw std::runtime_error("fork failed");
    }
    ~ChildWriter() {
        // After Answer the id is -1 and nothing is left to do. The test matters because kill with
        // -1 would signal every process this one may signal. A child that was not waited for, say
        // after a failed assertion, is ended and reaped here.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // A copy would kill and reap the same child a second time.
    ChildWriter(const ChildWriter&) = delete;
    ChildWriter& operator=(const ChildWriter&) = delete;

    void Start() { (void)!::write(m_start.Get(), "g", 1); }

    // 'D', 'F', or 0 when the child said nothing in time.
    char Answer() {
        pollfd ready{m_answers.Get(), POLLIN, 0};
        char answer = 0;
        // A timeout leaves 0, and so does a child that died without writing, as read then meets
        // the end of the pipe.
        if (::poll(&ready, 1, kWaitMs) == 1) (void)!::read(m_answers.Get(), &answer, 1);
        ::waitpid(m_pid, nullptr, 0);
        // The child is reaped and its id may be given to another process, so the destructor must
        // not signal it.
        m_pid = -1;
        return answer;
    }

private:
    pid_t m_pid = -1;
    UniqueFd m_answers;
    UniqueFd m_start;
};

TEST_F(RegistryTest, ChangesOfTwoProcessesAtOnceAreAllKept) {
    // The key exists before either writer begins, so both open the same one.
    Create(L"Software\\Shared");
    ChildWriter child(L"child");
    child.Start();
    // The result is asserted after the child's answer, so that a failure here does not cut the
    // child off halfway through its values.
    const bool parentSet = SetValues(L"parent");
    ASSERT_EQ(child.Answer(), 'D');
    ASSERT_TRUE(parentSet);

    // Read after both writers are done, through a key opened anew in the parent, which must find
    // the child's values beside its own.
    const UniqueHKey key = Create(L"Software\\Shared");
    for (const wchar_t* prefix : {L"child", L"parent"}) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::wstring name = prefix + std::to_wstring(i);
            DWORD value = 0;
            DWORD size = sizeof value;
            ASSERT_EQ(RegQueryValueExW(key.Get(), name.c_str(), nullptr, nullptr,
                                       reinterpret_cast<BYTE*>(&value), &size),
                      ERROR_SUCCESS)
                << platform::WideToUtf8(name) << " was lost";
            EXPECT_EQ(value, static_cast<DWORD>(i));
        }
    }
}

// The key is opened before the fork, so the child reads and writes through the handle it
// inherited, and the parent later reads the child's value through its own.
TEST_F(RegistryTest, AnotherProcessSeesWhatWasStoredAndShowsItsOwnChange) {
    const UniqueHKey key = Create(L"Software\\Shared");
    ASSERT_EQ(SetString(key.Get(), L"FromParent", L"hello"), ERROR_SUCCESS);
    int toParent[2];
    ASSERT_EQ(::pipe2(toParent, O_CLOEXEC), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(toParent[0]);
        // Sixteen zeroed characters leave room for the five of "hello" and a terminator, so the
        // text can be compared as a string.
        wchar_t text[16] = {};
        DWORD size = sizeof text;
        const bool seen = RegQueryValueExW(key.Get(), L"FromParent", nullptr, nullptr,
                                           reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
                          std::wstring(text) == L"hello";
        const bool set = SetDword(key.Get(), L"FromChild", 42) == ERROR_SUCCESS;
        const char answer = seen && set ? 'D' : 'F';
        (void)!::write(toParent[1], &answer, 1);
        ::_exit(0);
    }
    ::close(toParent[1]);
    const UniqueFd answers(toParent[0]);
    pollfd ready{answers.Get(), POLLIN, 0};
    char answer = 0;
    if (::poll(&ready, 1, kWaitMs) == 1) (void)!::read(answers.Get(), &answer, 1);
    // A child that has not answered may still be running, and the waitpid below has no time limit.
    if (answer == 0) ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_EQ(answer, 'D');
    DWORD value = 0;
    DWORD size = sizeof value;
    ASSERT_EQ(RegQueryValueExW(key.Get(), L"FromChild", nullptr, nullptr,
                               reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 42u);
}

}  // namespace
