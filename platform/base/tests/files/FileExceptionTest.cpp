#include <gtest/gtest.h>

#include <thread>

#include "platform/base/files/FileException.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/system/LastError.h"

namespace {

std::wstring MessageOf(const CFileException& e, UINT capacity = 512) {
    std::wstring buffer(capacity, L'#');
    if (!e.GetErrorMessage(buffer.data(), capacity)) return L"<none>";
    return buffer.c_str();
}

TEST(FileExceptionTest, MessagesNameTheFile) {
    const struct {
        int cause;
        const wchar_t* expected;
    } cases[] = {
        {CFileException::none, L"No error occurred."},
        {CFileException::genericException, L"An unknown error occurred while accessing C:\\a.txt."},
        {CFileException::fileNotFound, L"C:\\a.txt was not found."},
        {CFileException::badPath, L"C:\\a.txt contains an incorrect path."},
        {CFileException::accessDenied, L"Access to C:\\a.txt was denied."},
        {CFileException::sharingViolation,
         L"Encountered a sharing violation while accessing C:\\a.txt."},
        {CFileException::endOfFile, L"Attempted to access C:\\a.txt past its end."},
        {99, L"An unknown error occurred while accessing C:\\a.txt."},
        {-1, L"An unknown error occurred while accessing C:\\a.txt."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf(CFileException(c.cause, -1, L"C:\\a.txt")), c.expected) << c.cause;
    }
    EXPECT_EQ(MessageOf(CFileException(CFileException::diskFull)),
              L"Disk full while accessing an unnamed file.");
}

TEST(FileExceptionTest, MessageIsCutToTheBuffer) {
    const CFileException e(CFileException::fileNotFound, 2, L"report.xml");
    EXPECT_EQ(MessageOf(e, 10), L"report.xm");
    EXPECT_EQ(MessageOf(e, 1), L"");
    EXPECT_FALSE(e.GetErrorMessage(nullptr, 10));
}

TEST(FileExceptionTest, Win32CodesBecomeCauses) {
    const struct {
        LONG osError;
        int cause;
    } cases[] = {
        {0, CFileException::none},
        {2, CFileException::fileNotFound},
        {3, CFileException::badPath},
        {4, CFileException::tooManyOpenFiles},
        {5, CFileException::accessDenied},
        {6, CFileException::invalidFile},
        {16, CFileException::removeCurrentDir},
        {32, CFileException::sharingViolation},
        {33, CFileException::lockViolation},
        {38, CFileException::endOfFile},
        {80, CFileException::accessDenied},
        {112, CFileException::diskFull},
        {131, CFileException::badSeek},
        {1117, CFileException::hardIO},
        {12345, CFileException::genericException},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << c.osError;
    }
    EXPECT_EQ(CFileException::ErrnoToException(ENOENT), CFileException::fileNotFound);
}

TEST(FileExceptionTest, ThrownByPointerAndCaughtAsBase) {
    EXPECT_NO_THROW(CFileException::ThrowOsError(0, L"x"));
    try {
        CFileException::ThrowOsError(ERROR_SHARING_VIOLATION, L"lock.sync");
        FAIL() << "no exception";
    } catch (CException* e) {
        auto* file = dynamic_cast<CFileException*>(e);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->m_cause, CFileException::sharingViolation);
        EXPECT_EQ(file->m_lOsError, 32);
        EXPECT_EQ(file->m_strFileName, L"lock.sync");
        e->Delete();
    }
    try {
        CFileException::ThrowErrno(ENOSPC, L"big.bin");
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        EXPECT_EQ(e->m_lOsError, 112);
        e->Delete();
    }
}

TEST(FileExceptionTest, ReportErrorShowsTheMessage) {
    auto& interaction = platform::Interaction::instance();
    interaction.Reset();
    CFileException(CFileException::accessDenied, 5, L"D:\\net.xml").ReportError(MB_ICONERROR);
    const auto shown = interaction.ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"Access to D:\\net.xml was denied.");
    EXPECT_EQ(shown[0].type, MB_ICONERROR);
    interaction.Reset();
}

// Counts destructions to see what Delete() does.
struct Counted : CFileException {
    using CFileException::CFileException;
    ~Counted() override { ++destroyed; }
    static inline int destroyed = 0;
};

TEST(FileExceptionTest, DeleteFreesOnlyWhatNewMade) {
    Counted::destroyed = 0;
    (new Counted(CFileException::badPath))->Delete();
    EXPECT_EQ(Counted::destroyed, 1);
    {
        Counted local(CFileException::badPath);
        local.Delete();
        EXPECT_EQ(Counted::destroyed, 1);
        Counted copy(local);
        copy.Delete();
        EXPECT_EQ(Counted::destroyed, 1);
    }
    EXPECT_EQ(Counted::destroyed, 3);
    auto* kept = new Counted(CFileException::badPath);
    Counted stackCopy(*kept);
    stackCopy.Delete();
    EXPECT_EQ(Counted::destroyed, 3);
    kept->Delete();
    EXPECT_EQ(Counted::destroyed, 4);
}

// A destructor that throws and deletes a file exception at its thread's end, after the
// thread's objects made later are gone, as a plug-in's log is closed at exit.
struct ThrowsAtThreadEnd {
    ~ThrowsAtThreadEnd() {
        try {
            throw new Counted(CFileException::diskFull);
        } catch (CFileException* e) {
            e->Delete();
        }
    }
};

TEST(FileExceptionTest, AnExceptionMadeAtTheEndOfItsThreadIsStillDeleted) {
    Counted::destroyed = 0;
    std::thread([] {
        thread_local ThrowsAtThreadEnd closing;
        (void)closing;
        // An exception of the thread's own before: what keeps track of new ones is made
        // after `closing`, so goes before it.
        (new Counted(CFileException::badPath))->Delete();
    }).join();
    EXPECT_EQ(Counted::destroyed, 2);
}

}  // namespace
