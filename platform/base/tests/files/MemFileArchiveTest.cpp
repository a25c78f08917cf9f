#include <gtest/gtest.h>

#include <vector>

#include "platform/base/files/Archive.h"
#include "platform/base/files/MemFile.h"
#include "platform/base/system/OleDateTime.h"

namespace {

// The exception `action` threw, deleted, as its class name; empty when none.
template <class Action>
std::string Thrown(Action action) {
    try {
        action();
    } catch (CMemoryException* failure) {
        failure->Delete();
        return "memory";
    } catch (CArchiveException* failure) {
        const int cause = failure->m_cause;
        failure->Delete();
        return "archive " + std::to_string(cause);
    }
    return {};
}

TEST(MemFileTest, GrowsInStepsAndAGivenBufferDoesNot) {
    CMemFile growing(1024);
    const std::vector<BYTE> bytes(1500, 7);
    growing.Write(bytes.data(), 1500);
    EXPECT_EQ(growing.GetLength(), 1500u);
    EXPECT_EQ(growing.Seek(-500, CFile::end), 1000u);
    BYTE buffer[600] = {};
    EXPECT_EQ(growing.Read(buffer, 600), 500u);
    EXPECT_EQ(growing.Read(buffer, 600), 0u);

    CMemFile fixed(std::vector<BYTE>(10, 1), 0);
    fixed.Seek(8, CFile::begin);
    EXPECT_EQ(Thrown([&] { fixed.Write(bytes.data(), 4); }), "memory");
    EXPECT_EQ(fixed.GetLength(), 10u);
    fixed.Attach(fixed.Detach(), 16);
    fixed.SeekToEnd();
    fixed.Write(bytes.data(), 4);
    EXPECT_EQ(fixed.GetLength(), 14u);
}

TEST(ArchiveTest, WriterBuffersUntilFlushedAndReaderGivesBackWhatItHasNotHandedOut) {
    CMemFile file;
    {
        CArchive out(&file, CArchive::store, 16);
        out << 1 << 2;
        EXPECT_EQ(file.GetLength(), 0u);
        out << 3 << 4 << 5;  // past the buffer
        EXPECT_EQ(file.GetLength(), 16u);
        out.Flush();
        EXPECT_EQ(file.GetLength(), 20u);
        out << 6;
    }  // the destructor flushes
    EXPECT_EQ(file.GetLength(), 24u);
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    int value = 0;
    in >> value;
    EXPECT_EQ(value, 1);
    in.Flush();
    EXPECT_EQ(file.GetPosition(), 4u);
    in >> value;
    EXPECT_EQ(value, 2);
    EXPECT_EQ(Thrown([&] { in << 1; }), "archive 2");
    EXPECT_EQ(Thrown([&] {
                  long long big = 0;
                  for (int i = 0; i < 3; ++i) in >> big;
              }),
              "archive 3");
}

TEST(ArchiveTest, LongsAreFourBytes) {
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        out << -1L << 2UL;
    }
    EXPECT_EQ(file.GetLength(), 8u);
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    long signedValue = 0;
    unsigned long unsignedValue = 0;
    in >> signedValue >> unsignedValue;
    EXPECT_EQ(signedValue, -1L);
    EXPECT_EQ(unsignedValue, 2UL);
}

TEST(ArchiveTest, DamagedStringLengthFailsWithoutTakingTheMemory) {
    // The wide marker, then a 32-bit length of two thousand million characters.
    const std::vector<BYTE> bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0x00, 0x00, 0x00, 0x78, 'a',  0};
    CMemFile file(bytes, 0);
    CArchive in(&file, CArchive::load);
    CString text;
    EXPECT_EQ(Thrown([&] { in >> text; }), "archive 3");
}

TEST(OleDateTimeTest, DatesAroundTheEpoch) {
    const struct {
        int year, month, day, hour, minute, second;
        DATE date;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},     {1899, 12, 30, 18, 0, 0, 0.75},
        {1899, 12, 29, 6, 0, 0, -1.25},   {1900, 1, 1, 0, 0, 0, 2.0},
        {2024, 2, 29, 12, 0, 0, 45351.5},
    };
    for (const auto& c : cases) {
        const COleDateTime made(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(made.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(made.m_dt, c.date) << c.year << "-" << c.month << "-" << c.day;
        const COleDateTime read(c.date);
        EXPECT_EQ(read.GetYear(), c.year);
        EXPECT_EQ(read.GetMonth(), c.month);
        EXPECT_EQ(read.GetDay(), c.day);
        EXPECT_EQ(read.GetHour(), c.hour);
    }
    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetYear(), -1);
    // 30 December 1899 was a Saturday.
    EXPECT_EQ(COleDateTime(0.0).GetDayOfWeek(), 7);
}

}  // namespace
