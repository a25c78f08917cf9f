// Whole-file reading and replacing: files and pipes read back whole, the old file survives a
// failed write, and devices are never renamed over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FreshProcess.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

// A rename over a device would leave a regular file under its name, so this tells whether the
// device node is still in place. A path that cannot be examined counts as no device.
bool isCharacterDevice(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

using Replace = bool (*)(const std::string&, std::string_view, std::wstring&);

// Shared by the flushing and the non-flushing function, so both are held to the same result. It
// takes a plain function pointer, whose type also picks the overload of ReplaceFile that takes the
// bytes rather than a producer.
void ExpectReplacedKeepingModeWithNoTemporaryLeft(Replace replace) {
    const kest::testing::TempFolder folder;
    const std::string path = (folder / "data.bin").string();
    std::wstring error;
    // The length is given because the text holds a zero byte: 3 + 1 + 5 = 9. Built from the
    // literal alone, the string would end after "old".
    ASSERT_TRUE(replace(path, std::string("old\0bytes", 9), error));
    // The mode is set by hand, so the second replace has something to carry over from the old file
    // to the new one.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(replace(path, "new", error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "new");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // The folder was empty at the start, so one entry means that data.bin is there and no
    // temporary is.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WholeFile, ReplacedFileReadsBackAndKeepsItsModeWithNoTemporaryLeft) {
    ExpectReplacedKeepingModeWithNoTemporaryLeft(&ReplaceFile);
}

TEST(WholeFile, AFileReplacedWithoutTheFlushReadsBackAndKeepsItsModeAlike) {
    ExpectReplacedKeepingModeWithNoTemporaryLeft(&ReplaceFileWithoutFlush);
}

// Writes two pieces and says it succeeded whatever the writes answered.
FileProducer Careless() {
    return [](const std::function<bool(std::string_view)>& write) {
        // The answer of write is dropped here, so a failure has to be remembered on the other side
        // of the callback; the true returned at the end cannot be relied on.
        write(std::string(100000, 'a'));
        write(std::string(100000, 'b'));
        return true;
    };
}

TEST(WholeFile, DevicesAreWrittenInPlace) {
    std::wstring error;
    EXPECT_TRUE(ReplaceFile("/dev/null", "anything", error));
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    // Every write to /dev/full fails with ENOSPC, which brings about a full disk without filling
    // one.
    EXPECT_FALSE(ReplaceFile("/dev/full", "anything", error));
    EXPECT_NE(error.find(L"/dev/full"), std::wstring::npos);
    // Emptied so that the path found below can only come from the second call.
    error.clear();
    EXPECT_FALSE(ReplaceFile("/dev/full", Careless(), error));
    EXPECT_NE(error.find(L"/dev/full"), std::wstring::npos);
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
}

TEST(WholeFile, PathsThatNameNoFileAreRefused) {
    const kest::testing::TempFolder folder;
    std::wstring error;
    EXPECT_FALSE(ReplaceFile("", "x", error));
    // The trailing slash leaves no file name after the folder.
    EXPECT_FALSE(ReplaceFile(folder.Path().string() + "/", "x", error));
    EXPECT_FALSE(ReplaceFile((folder / "missing/data.bin").string(), "x", error));
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile((folder / "absent").string(), bytes, error));
    EXPECT_NE(error.find(L"absent"), std::wstring::npos);
}

// Writes `pieces` pieces of `size` bytes, each of its number's digit.
FileProducer Pieces(int pieces, size_t size, bool givesUp = false) {
    // Captures by copy, since the producer is called after Pieces has returned and its parameters
    // are gone. Pieces(3, 2) writes 00, 11 and 22; the digits start over after the tenth piece.
    return [=](const std::function<bool(std::string_view)>& write) {
        for (int i = 0; i < pieces; ++i)
            if (!write(std::string(size, static_cast<char>('0' + i % 10)))) return false;
        // With givesUp set, every piece has been written well and the producer still answers
        // false.
        return !givesUp;
    };
}

TEST(WholeFile, AFileOfSeveralMegabytesArrivesWhole) {
    // Past a megabyte the pieces go to the disk while the producer goes on.
    const kest::testing::TempFolder folder;
    const std::string path = (folder / "data.bin").string();
    std::wstring error;
    // 25 pieces of 100003 bytes make 2500075, well past a megabyte, and the uneven size keeps the
    // pieces from ending on round block boundaries.
    ASSERT_TRUE(ReplaceFile(path, Pieces(25, 100003), error)) << error;
    std::string expected;
    for (int i = 0; i < 25; ++i) expected.append(100003, static_cast<char>('0' + i % 10));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, expected);
}

TEST(WholeFile, AFileWrittenInPiecesReplacesTheOldOnlyWhenAllWereWritten) {
    const kest::testing::TempFolder folder;
    const std::string path = (folder / "data.bin").string();
    std::wstring error;
    ASSERT_TRUE(ReplaceFile(path, Pieces(3, 100000), error));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes,
              std::string(100000, '0') + std::string(100000, '1') + std::string(100000, '2'));

    // A producer that gives up, and one whose pieces outgrow the file-size limit.
    error.clear();
    EXPECT_FALSE(ReplaceFile(path, Pieces(1, 10, true), error));
    // Giving up is the producer's own decision and no failure of the file, so the call returns
    // false without an error text.
    EXPECT_TRUE(error.empty());
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default the signal for passing the size limit ends the process. Ignored, it lets the
    // write fail with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // The first piece of 100000 bytes fits and the second, reaching 200000, does not. Just the
    // soft limit is lowered, because an unprivileged process may raise that again up to the hard
    // one.
    limited.rlim_cur = 150000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool replaced = ReplaceFile(path, Pieces(2, 100000), error);
    std::wstring carelessError;
    const bool carelessReplaced = ReplaceFile(path, Careless(), carelessError);
    // The results are kept in variables and judged after this point, so the limit and the signal
    // handler are back in place before any expectation can report or end the test early.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(replaced);
    EXPECT_NE(error.find(L"cannot write"), std::wstring::npos);
    // A producer that pays no heed to a failed piece replaces nothing either.
    EXPECT_FALSE(carelessReplaced);
    EXPECT_NE(carelessError.find(L"cannot write"), std::wstring::npos);
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    // Still the three pieces of 100000 from the first replace, after three attempts that failed.
    EXPECT_EQ(bytes.size(), 300000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WholeFile, AFileSizeLimitFailsTheWriteAsAFullDiskDoesAndLeavesNoTemporary) {
    const kest::testing::TempFolder folder;
    const std::string path = (folder / "data.bin").string();
    std::wstring error;
    ASSERT_TRUE(ReplaceFile(path, "old", error));
    // In a child: the limit's signal at its default would end the test program.
    kest::testing::InFreshProcess([&] {
        // The default action would end the child, so ReplaceFile itself has to keep the signal
        // from striking; otherwise there would be no error text to check.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limited{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limited), 0);
        limited.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        std::wstring limitError;
        // 2000 bytes meet a limit of 1000: the first 1000 fit and what follows is refused with
        // EFBIG, whose system text the message must carry.
        EXPECT_FALSE(ReplaceFile(path, Pieces(2, 1000), limitError));
        EXPECT_NE(limitError.find(L"cannot write"), std::wstring::npos);
        EXPECT_NE(limitError.find(Utf8ToWide(std::strerror(EFBIG))), std::wstring::npos)
            << WideToUtf8(limitError);
    });
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WholeFile, AFileIsReadInPiecesAndFromTheStartAgain) {
    const kest::testing::TempFolder folder;
    const std::string path = (folder / "data.bin").string();
    std::wstring error;
    ASSERT_TRUE(ReplaceFile(path, "abcdefg", error));
    ChunkedFileReader file;
    ASSERT_TRUE(file.Open(path, error));
    EXPECT_EQ(file.Size(), 7u);
    char buffer[4];
    size_t got = 0;
    // Seven bytes read by four come as 4, 3 and 0. The end is a successful read of nothing, so
    // false is left to mean an error.
    ASSERT_TRUE(file.ReadSome(buffer, 4, got, error));
    EXPECT_EQ(std::string(buffer, got), "abcd");
    ASSERT_TRUE(file.ReadSome(buffer, 4, got, error));
    EXPECT_EQ(std::string(buffer, got), "efg");
    ASSERT_TRUE(file.ReadSome(buffer, 4, got, error));
    EXPECT_EQ(got, 0u);
    ASSERT_TRUE(file.Rewind(error));
    ASSERT_TRUE(file.ReadSome(buffer, 2, got, error));
    EXPECT_EQ(std::string(buffer, got), "ab");
    // The reader still has data.bin open here, so this also covers opening a second path with the
    // same object.
    EXPECT_FALSE(file.Open((folder / "absent").string(), error));
    EXPECT_NE(error.find(L"cannot open"), std::wstring::npos);
}

// Bytes that differ from piece to piece, so that a piece read twice or left out shows.
std::string Numbered(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; bytes.size() < size; ++i) bytes += std::to_string(i) + ',';
    // The loop stops at or past the size and the rest is cut off: Numbered(5) collects "0,1,2,"
    // and keeps "0,1,2".
    bytes.resize(size);
    return bytes;
}

TEST(WholeFile, FilesOfEverySizeReadBackWhole) {
    const kest::testing::TempFolder folder;
    // One text read into again and again, growing and then shrinking; the largest is read
    // into huge pages.
    std::string bytes = "left from before";
    // Three sizes lie just below, on and just above 64 KiB, where an error of one byte in
    // block-wise reading would show; 9u << 20 is 9437184.
    for (const std::size_t size :
         {0u, 1u, 65535u, 65536u, 65537u, 300000u, 9u << 20, 65536u, 1u, 0u}) {
        const std::string path = (folder / "data.bin").string();
        const std::string written = Numbered(size);
        std::wstring error;
        ASSERT_TRUE(ReplaceFile(path, written, error));
        ASSERT_TRUE(ReadWholeFile(path, bytes, error)) << size;
        EXPECT_EQ(bytes, written) << size;
    }
}

// Neither has a size to read by: a pipe, and a file of /proc that tells a size of 0.
TEST(WholeFile, SourcesWithoutASizeAreReadToTheirEnd) {
    const kest::testing::TempFolder folder;
    const std::string pipePath = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    const std::string written = Numbered(200000);
    // Opening a pipe waits until its other end is opened too, so writing and reading need two
    // threads. The 200000 bytes also exceed a pipe's usual capacity, which makes the writer wait
    // for the reader midway.
    std::thread writer([&] {
        const int descriptor = open(pipePath.c_str(), O_WRONLY);
        if (descriptor < 0) return;
        std::string_view rest = written;
        while (!rest.empty()) {
            // A write to a pipe may take fewer bytes than offered, so the rest moves on by what
            // was taken.
            const ssize_t put = write(descriptor, rest.data(), rest.size());
            if (put <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(put));
        }
        // The reader sees the end of the pipe once its last writer has closed it; left open, it
        // would keep the read waiting.
        close(descriptor);
    });
    std::string bytes;
    std::wstring error;
    // An expectation rather than an assertion: returning before the join would destroy a running
    // thread object, and that ends the whole program.
    EXPECT_TRUE(ReadWholeFile(pipePath, bytes, error));
    writer.join();
    EXPECT_EQ(bytes, written);

    ASSERT_TRUE(ReadWholeFile("/proc/self/status", bytes, error));
    EXPECT_NE(bytes.find("Pid:"), std::string::npos);
}

}  // namespace
}  // namespace platform
