#pragma once
// A forked child process for tests of what two processes do to one file, lock or store:
// the child runs a job (at once, or when the parent says go), sends its one-character
// answer, and then keeps what the job holds (an open file, a lock) until released.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/base/files/UniqueFd.h"

namespace kest::testing {

class ChildProcess {
public:
    enum class Begin { AtOnce, OnStart };
    enum class After { Exit, Hold };

    // Every wait is bounded: the child gives up waiting for go or release after this long,
    // the parent waits this long for an answer.
    static constexpr int kWaitMs = 30000;

    // The job runs in the child only; its answer is sent to the parent before the child
    // holds or exits.
    explicit ChildProcess(std::function<char()> job, Begin begin = Begin::AtOnce,
                          After after = After::Exit) {
        int toParent[2];
        int toChild[2];
        if (::pipe2(toParent, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        if (::pipe2(toChild, O_CLOEXEC) != 0) {
            ::close(toParent[0]);
            ::close(toParent[1]);
            throw std::runtime_error("pipe2 failed");
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            pollfd signal{toChild[0], POLLIN, 0};
            char answer = 'F';
            char go = 0;
            if (begin == Begin::AtOnce ||
                (::poll(&signal, 1, kWaitMs) == 1 && ::read(toChild[0], &go, 1) == 1))
                answer = job();
            (void)!::write(toParent[1], &answer, 1);
            if (after == After::Hold) ::poll(&signal, 1, kWaitMs);
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        m_answers = platform::UniqueFd(toParent[0]);
        m_signal = platform::UniqueFd(toChild[1]);
        if (m_pid < 0) throw std::runtime_error("fork failed");
    }
    ~ChildProcess() {
        if (m_pid > 0) Kill();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Lets a child made with Begin::OnStart run its job.
    void Start() { (void)!::write(m_signal.Get(), "g", 1); }

    // The child's answer, or 0 when it said nothing in time.
    char Answer() {
        pollfd ready{m_answers.Get(), POLLIN, 0};
        char answer = 0;
        if (::poll(&ready, 1, kWaitMs) == 1) (void)!::read(m_answers.Get(), &answer, 1);
        return answer;
    }

    // Lets a holding child end, and waits for it.
    void Release() {
        m_signal.Close();
        Wait();
    }

    void Kill() {
        ::kill(m_pid, SIGKILL);
        Wait();
    }

private:
    void Wait() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    platform::UniqueFd m_answers;
    platform::UniqueFd m_signal;
};

}  // namespace kest::testing
