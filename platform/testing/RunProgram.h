#pragma once
// Runs an independent program (xmllint, iconv, python3) for a test: found on
// PATH, arguments passed as given, never through a shell, every wait bounded.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace kest::testing {

struct ProgramResult {
    bool ran = false;    // started and ended within the limit
    int exitCode = -1;   // -1 unless it ran and exited
    std::string output;  // standard output
    std::string errors;  // standard error
};

// `input` is written to the program's standard input (small inputs only: the
// pipe takes them whole before the program reads).
inline ProgramResult RunProgram(std::vector<std::string> arguments,
                                std::chrono::seconds limit = std::chrono::seconds(30),
                                const std::string& input = {}) {
    ProgramResult result;
    int pipes[3][2];
    int opened = 0;
    while (opened < 3 && ::pipe2(pipes[opened], O_CLOEXEC) == 0) ++opened;
    if (opened < 3) {
        for (int i = 0; i < opened; ++i) ::close(pipes[i][0]), ::close(pipes[i][1]);
        return result;
    }
    int* toChild = pipes[0];
    int* fromChild = pipes[1];
    int* errorsFromChild = pipes[2];
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, errorsFromChild[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    for (const int fd : {toChild[0], fromChild[1], errorsFromChild[1]}) ::close(fd);
    if (spawned != 0) {
        for (const int fd : {toChild[1], fromChild[0], errorsFromChild[0]}) ::close(fd);
        return result;
    }
    (void)!::write(toChild[1], input.data(), input.size());
    ::close(toChild[1]);

    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd streams[] = {{fromChild[0], POLLIN, 0}, {errorsFromChild[0], POLLIN, 0}};
    std::string* sinks[] = {&result.output, &result.errors};
    bool timedOut = false;
    char buffer[4096];
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        if (::poll(streams, 2, static_cast<int>(left.count())) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (streams[i].fd < 0 || streams[i].revents == 0) continue;
            const ssize_t got = ::read(streams[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(streams[i].fd);
                streams[i].fd = -1;  // poll skips negative descriptors
            }
        }
    }
    for (const pollfd& stream : streams)
        if (stream.fd >= 0) ::close(stream.fd);
    if (timedOut) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.ran = !timedOut;
    if (result.ran && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// What `xmllint --noout` says of the file: empty when it is well-formed;
// otherwise its complaint, or why it could not be asked.
inline std::string XmllintComplaint(const std::filesystem::path& file) {
    const ProgramResult lint = RunProgram({"xmllint", "--noout", file.string()});
    if (!lint.ran) return "xmllint could not be run to the end";
    if (lint.exitCode != 0) return lint.errors.empty() ? "xmllint refused the file" : lint.errors;
    return {};
}

}  // namespace kest::testing
