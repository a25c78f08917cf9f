/*
 * Runs a Python script as a child process and talks to it through a temporary folder and one pipe.
 * The constructor writes the script, spawns it and waits for the port number on its standard
 * output, so a constructed object already has a listening server. After that the two sides share
 * only files: Put adds to the served folder, the script appends to the log, and Requests reads
 * that log back. The destructor ends the process before the folder is removed.
 */
#pragma once
// A web server on 127.0.0.1 for tests of internet clients: Python's http.server serving
// the files of a folder, by plain HTTP or by TLS with a certificate made by openssl for
// the test, each request logged as "METHOD PATH Content-Type" on a line. A silent server
// accepts and never answers. The server is stopped when the object goes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace kest::testing {

// A self-signed certificate and its key; `subjectAltName` such as "IP:127.0.0.1".
struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// Writes the pair as files in `folder`: a name of "server" gives server.crt and server.key. The
// folder must already exist. The key is left without a passphrase (-nodes), so the server can load
// it unattended.
inline TestCertificate MakeTestCertificate(const std::filesystem::path& folder,
                                           const std::string& name,
                                           const std::string& subjectAltName) {
    TestCertificate made{folder / (name + ".crt"), folder / (name + ".key")};
    const ProgramResult result =
        RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=kest test", "-addext", "subjectAltName=" + subjectAltName,
                    "-keyout", made.key.string(), "-out", made.certificate.string()});
    // The exit code stays -1 when openssl could not be started or ran past the limit, so this one
    // test covers those cases too.
    if (result.exitCode != 0) throw std::runtime_error("openssl req failed: " + result.errors);
    return made;
}

class TestWebServer {
public:
    enum class Behaviour { Serve, Silent };

    // Without a certificate the server speaks plain HTTP.
    explicit TestWebServer(const TestCertificate* tls = nullptr,
                           Behaviour behaviour = Behaviour::Serve) {
        // Made before the server starts, so that Put has a folder to write into as soon as the
        // object exists.
        std::filesystem::create_directory(Root());
        const std::filesystem::path script = m_folder / "server.py";
        // The stream is a temporary: it is closed, and the script wholly on disk, by the end of
        // this statement, before python3 is started.
        std::ofstream(script) << kScript;
        // The order must match the script's unpacking of sys.argv[1:6]. The certificate and key
        // places are passed even for plain HTTP, so that the behaviour stays the fifth argument.
        std::vector<std::string> arguments{"/usr/bin/python3",
                                           script.string(),
                                           Root().string(),
                                           Log().string(),
                                           tls ? tls->certificate.string() : "",
                                           tls ? tls->key.string() : "",
                                           behaviour == Behaviour::Silent ? "silent" : "serve"};
        Start(arguments);
    }
    // The body runs before the members are destroyed, so the process is killed and reaped before
    // its folder goes. The test on m_pid matters: kill with -1 would signal every process it may
    // reach.
    ~TestWebServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    TestWebServer(const TestWebServer&) = delete;
    TestWebServer& operator=(const TestWebServer&) = delete;

    int Port() const { return m_port; }
    // The folder whose files are served.
    std::filesystem::path Root() const { return m_folder / "root"; }
    // Replaces a file of the same name. The script opens files as requests come, so this works
    // while the server runs.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(Root() / name, std::ios::binary) << bytes;
    }
    // The whole log so far; empty before the first GET, which creates the file. A GET is logged
    // before it is answered, so a client that has its reply will find its request here.
    std::string Requests() const {
        std::ifstream in(Log());
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    // Binding to port 0 lets the system pick a free port, which is printed only after any
    // certificate is loaded: a bad certificate ends the script with no port, and Start throws. The
    // flush is needed because output to a pipe is buffered.
    static constexpr const char* kScript = R"(import http.server, ssl, sys, time
root, log, certificate, key, behaviour = sys.argv[1:6]
class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)
    def do_GET(self):
        with open(log, 'a') as out:
            out.write('%s %s %s\n' % (self.command, self.path, self.headers.get('Content-Type', '')))
        if behaviour == 'silent':
            time.sleep(120)
            return
        super().do_GET()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
server.daemon_threads = True
if certificate:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

    std::filesystem::path Log() const { return m_folder / "requests.log"; }

    // Takes the arguments by value because argv needs writable pointers into strings that outlive
    // the spawn call.
    void Start(std::vector<std::string> arguments) {
        int out[2];
        // Close-on-exec leaves the child only the copy made on its standard output, so no stray
        // pipe end stays open in it.
        if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int spawned = ::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (spawned != 0) {
            ::close(out[0]);
            // A failed spawn may leave the pid unspecified, so it is put back to "no process".
            m_pid = -1;
            throw std::runtime_error("cannot start python3");
        }
        std::string line;
        pollfd ready{out[0], POLLIN, 0};
        char ch = 0;
        // Reads a byte at a time up to the newline, waiting at most 10 seconds for each. If the
        // script dies first, the read returns 0, since the parent's write end is already closed,
        // and the loop ends.
        while (line.find('\n') == std::string::npos && ::poll(&ready, 1, 10000) == 1 &&
               ::read(out[0], &ch, 1) == 1)
            line += ch;
        ::close(out[0]);
        // "40123\n" gives 40123; a line with no number gives 0, which counts as a failed start.
        m_port = std::atoi(line.c_str());
        if (m_port <= 0) throw std::runtime_error("the test web server did not start");
    }

    // Must stay declared before m_folder, whose initializer reads its path.
    TempFolder m_tempFolder;
    std::filesystem::path m_folder = m_tempFolder.Path();
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace kest::testing
