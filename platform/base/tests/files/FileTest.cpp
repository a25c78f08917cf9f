#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/base/files/File.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

class FileTest : public ::testing::Test {
protected:
    filetest::TempFolder folder;
};

TEST_F(FileTest, WrittenBytesReadBackWithSeeksAndLength) {
    const std::wstring path = folder.Wide("data.bin", L'\\');
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("0123456789", 10);
        EXPECT_EQ(file.GetPosition(), 10u);
    }
    CFile file(path.c_str(), CFile::modeReadWrite);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
    char bytes[16] = {};
    EXPECT_EQ(file.Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "456");
    EXPECT_EQ(file.Seek(-2, CFile::current), 5u);
    EXPECT_EQ(file.Seek(-1, CFile::end), 9u);
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 1u);
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 0u);

    file.SetLength(6);
    EXPECT_EQ(file.GetLength(), 6u);
    EXPECT_EQ(file.GetPosition(), 6u);
    file.Write("AB", 2);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(bytes, sizeof bytes), 8u);
    EXPECT_EQ(std::string(bytes, 8), "012345AB");
    file.Flush();
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    EXPECT_EQ(ReadAll(folder.Path() / "data.bin"), "012345AB");
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncateIsGiven) {
    const fs::path onDisk = folder.Path() / "keep.txt";
    const std::wstring path = folder.Wide("keep.txt");
    WriteAll(onDisk, "old text");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 8u);
        file.SeekToEnd();
        file.Write("!", 1);
    }
    EXPECT_EQ(ReadAll(onDisk), "old text!");
    { CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite); }
    EXPECT_EQ(ReadAll(onDisk), "");
}

TEST_F(FileTest, PathAndNameOfTheOpenFile) {
    const std::wstring path = folder.Wide("sub/name.ext", L'\\');
    fs::create_directory(folder.Path() / "sub");
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone);
    EXPECT_EQ(file.GetFilePath(), path.c_str());
    EXPECT_EQ(file.GetFileName(), L"name.ext");

    const fs::path previous = fs::current_path();
    fs::current_path(folder.Path());
    CFile relative(L"sub\\name.ext", CFile::modeRead | CFile::shareDenyNone);
    fs::current_path(previous);
    EXPECT_EQ(relative.GetFilePath(), folder.Wide("sub\\name.ext").c_str());
}

TEST_F(FileTest, FailedOpensReportCauseAndWin32Code) {
    fs::create_directory(folder.Path() / "folder");
    WriteAll(folder.Path() / "plain.txt", "x");
    const struct {
        const char* name;
        UINT flags;
        int cause;
        LONG osError;
    } cases[] = {
        {"missing.txt", CFile::modeRead, CFileException::fileNotFound, 2},
        {"nowhere/missing.txt", CFile::modeRead, CFileException::badPath, 3},
        {"nowhere/new.txt", CFile::modeCreate | CFile::modeWrite, CFileException::badPath, 3},
        {"plain.txt/inside.txt", CFile::modeRead, CFileException::badPath, 3},
        {"folder", CFile::modeRead, CFileException::accessDenied, 5},
        {"folder", CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied, 5},
        {"plain.txt", 0x3, CFileException::genericException, 87},
    };
    for (const auto& c : cases) {
        const std::wstring path = folder.Wide(c.name, L'\\');
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path.c_str(), c.flags, &error)) << c.name;
        EXPECT_EQ(error.m_cause, c.cause) << c.name;
        EXPECT_EQ(error.m_lOsError, c.osError) << c.name;
        EXPECT_EQ(error.m_strFileName, path.c_str()) << c.name;
        EXPECT_EQ(file.m_hFile, CFile::hFileNull) << c.name;
    }
}

TEST_F(FileTest, ReadOnlyFileRefusesWriting) {
    const fs::path onDisk = folder.Path() / "locked.txt";
    WriteAll(onDisk, "x");
    fs::permissions(onDisk, fs::perms::owner_read);
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(folder.Wide("locked.txt").c_str(), CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_EQ(error.m_lOsError, 5);
}

TEST_F(FileTest, ConstructorThrowsTheOpenError) {
    const std::wstring path = folder.Wide("absent.xml", L'\\');
    try {
        CFile file(path.c_str(), CFile::modeRead);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e->m_lOsError, 2);
        wchar_t message[512];
        EXPECT_TRUE(e->GetErrorMessage(message, 512));
        EXPECT_EQ(std::wstring(message), path + L" was not found.");
        e->Delete();
    }
}

TEST_F(FileTest, OperationsThatFailThrowWithTheFileName) {
    const std::wstring path = folder.Wide("w.bin");
    CFile writer(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    char byte = 0;
    const struct {
        const char* what;
        std::function<void()> run;
        int cause;
        LONG osError;
    } cases[] = {
        {"read without read access", [&] { writer.Read(&byte, 1); }, CFileException::accessDenied,
         5},
        {"seek before the start", [&] { writer.Seek(-1, CFile::begin); }, CFileException::badSeek,
         131},
        {"seek from nowhere", [&] { writer.Seek(0, 7); }, CFileException::genericException, 87},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, c.cause) << c.what;
            EXPECT_EQ(e->m_lOsError, c.osError) << c.what;
            EXPECT_EQ(e->m_strFileName, path.c_str()) << c.what;
            e->Delete();
        }
    }
    writer.Close();
    try {
        writer.Write("x", 1);
        ADD_FAILURE() << "write on a closed file: no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::invalidFile);
        e->Delete();
    }
}

TEST_F(FileTest, OpenOnAnOpenFileIsRefusedAndKeepsIt) {
    WriteAll(folder.Path() / "a.txt", "a");
    WriteAll(folder.Path() / "b.txt", "b");
    CFile file(folder.Wide("a.txt").c_str(), CFile::modeRead | CFile::shareDenyNone);
    CFileException error;
    EXPECT_FALSE(file.Open(folder.Wide("b.txt").c_str(), CFile::modeRead, &error));
    char byte = 0;
    EXPECT_EQ(file.Read(&byte, 1), 1u);
    EXPECT_EQ(byte, 'a');
}

TEST_F(FileTest, RemoveAndRenameThrowOnFailure) {
    const std::wstring first = folder.Wide("first.txt", L'\\');
    const std::wstring second = folder.Wide("second.txt", L'\\');
    WriteAll(folder.Path() / "first.txt", "1");
    WriteAll(folder.Path() / "taken.txt", "t");

    CFile::Rename(first.c_str(), second.c_str());
    EXPECT_FALSE(fs::exists(folder.Path() / "first.txt"));
    EXPECT_EQ(ReadAll(folder.Path() / "second.txt"), "1");

    const struct {
        const char* what;
        std::function<void()> run;
        int cause;
        LONG osError;
    } cases[] = {
        {"rename a missing file", [&] { CFile::Rename(first.c_str(), L"/tmp/never"); },
         CFileException::fileNotFound, 2},
        {"rename onto an existing file",
         [&] { CFile::Rename(second.c_str(), folder.Wide("taken.txt").c_str()); },
         CFileException::accessDenied, 183},
        {"remove a missing file", [&] { CFile::Remove(first.c_str()); },
         CFileException::fileNotFound, 2},
        {"remove in a missing folder", [&] { CFile::Remove(folder.Wide("no\\x").c_str()); },
         CFileException::badPath, 3},
        {"remove a folder", [&] { CFile::Remove(folder.Wide("").c_str()); },
         CFileException::accessDenied, 5},
    };
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, c.cause) << c.what;
            EXPECT_EQ(e->m_lOsError, c.osError) << c.what;
            e->Delete();
        }
    }
    EXPECT_EQ(ReadAll(folder.Path() / "taken.txt"), "t");

    CFile::Remove(second.c_str());
    EXPECT_FALSE(fs::exists(folder.Path() / "second.txt"));
}

TEST_F(FileTest, DispositionsSetWin32LastErrors) {
    const struct {
        DWORD disposition;
        bool exists;
        bool opens;
        DWORD lastError;
        const char* contentAfter;  // nullptr: no file afterwards
    } cases[] = {
        {CREATE_NEW, false, true, 0, ""},
        {CREATE_NEW, true, false, 80, "old"},
        {CREATE_ALWAYS, false, true, 0, ""},
        {CREATE_ALWAYS, true, true, 183, ""},
        {OPEN_EXISTING, false, false, 2, nullptr},
        {OPEN_EXISTING, true, true, 0, "old"},
        {OPEN_ALWAYS, false, true, 0, ""},
        {OPEN_ALWAYS, true, true, 183, "old"},
        {TRUNCATE_EXISTING, false, false, 2, nullptr},
        {TRUNCATE_EXISTING, true, true, 0, ""},
    };
    for (const auto& c : cases) {
        const fs::path onDisk = folder.Path() / "f.txt";
        fs::remove(onDisk);
        if (c.exists) WriteAll(onDisk, "old");
        SetLastError(12345);
        const HANDLE file =
            CreateFileW(folder.Wide("f.txt", L'\\').c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                        nullptr, c.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = GetLastError();
        const std::string label =
            std::to_string(c.disposition) + (c.exists ? " existing" : " missing");
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << label;
        EXPECT_EQ(error, c.lastError) << label;
        if (file != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(file)) << label;
        }
        EXPECT_EQ(fs::exists(onDisk), c.contentAfter != nullptr) << label;
        if (c.contentAfter != nullptr) {
            EXPECT_EQ(ReadAll(onDisk), c.contentAfter) << label;
        }
    }

    const HANDLE inMissingFolder = CreateFileW(folder.Wide("none/f.txt").c_str(), GENERIC_WRITE, 0,
                                               nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_EQ(inMissingFolder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, Win32HandlesReadAndWrite) {
    const std::wstring path = folder.Wide("h.bin");
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    EXPECT_TRUE(WriteFile(file, "handle", 6, &done, nullptr));
    EXPECT_EQ(done, 6u);
    LARGE_INTEGER position{};
    LARGE_INTEGER size{};
    EXPECT_TRUE(SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_BEGIN));
    EXPECT_TRUE(GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, 6);
    char bytes[8] = {};
    EXPECT_TRUE(ReadFile(file, bytes, sizeof bytes, &done, nullptr));
    EXPECT_EQ(std::string(bytes, done), "handle");
    EXPECT_TRUE(CloseHandle(file));

    // A closed handle is stale, and so is one never handed out.
    EXPECT_FALSE(ReadFile(file, bytes, 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(CloseHandle(reinterpret_cast<HANDLE>(std::intptr_t{3})));
    EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
}

TEST_F(FileTest, ReplacingMoveOverwritesTheTarget) {
    WriteAll(folder.Path() / "new.tmp", "new");
    WriteAll(folder.Path() / "data.xml", "old");
    EXPECT_TRUE(MoveFileExW(folder.Wide("new.tmp").c_str(), folder.Wide("data.xml").c_str(),
                            MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadAll(folder.Path() / "data.xml"), "new");
    EXPECT_FALSE(fs::exists(folder.Path() / "new.tmp"));
}

}  // namespace
