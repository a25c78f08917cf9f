/*
 * Values are written to a filer that keeps its bytes in memory and read back through a second
 * filer built on those bytes. Reads have to follow the order of the writes, and atEnd() then shows
 * that no byte is left over. The byte counts, overwriting after a seek and the reuse of a
 * handed-in buffer are checked on the same path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/filing/MemoryDwgFiler.h"

namespace {

using platform::db::MemoryDwgFiler;

std::wstring ReadText(MemoryDwgFiler& in) {
    AcString text;
    EXPECT_EQ(in.readString(text), Acad::eOk);
    return text.str();
}

// The samples cover no units at all, ASCII, a character that needs two UTF-16 units, a text of
// over 300 units, and half of a surrogate pair standing alone.
const std::wstring kTexts[] = {
    L"",
    L"DIM",
    L"Узел ТК-12 \U0001F525",
    std::wstring(300, L'ж') + L"\U00010000",
    std::wstring(1, wchar_t(0xD800)) + L"x",
};

TEST(MemoryDwgFilerTest, TextsAmongOtherValuesReadBackInOrderAndTheBytesEndAtTheLast) {
    MemoryDwgFiler out(AcDb::kCopyFiler, nullptr);
    std::size_t units = 0;
    for (const std::wstring& text : kTexts) {
        out.writeInt32(7);
        out.writeString(text.c_str());
        units += platform::WideToUtf16(text).size();
    }
    out.writeDouble(2.5);
    const std::size_t count = std::size(kTexts);
    // Each round writes 4 bytes for the integer, 4 that go with the text, and 2 for each UTF-16
    // unit, so "DIM" takes 4 + 4 + 6 = 14. The double at the end adds 8.
    EXPECT_EQ(out.bytes().size(), count * (4 + 4) + 2 * units + 8);

    MemoryDwgFiler in(AcDb::kCopyFiler, nullptr, out.take());
    for (const std::wstring& text : kTexts) {
        Adesk::Int32 seven = 0;
        in.readInt32(&seven);
        EXPECT_EQ(seven, 7);
        // The expected text goes through the same conversion to UTF-16 and back, because the lone
        // surrogate need not survive it unchanged.
        EXPECT_EQ(ReadText(in), platform::Utf16ToWide(platform::WideToUtf16(text)));
    }
    double last = 0;
    EXPECT_EQ(in.readDouble(&last), Acad::eOk);
    EXPECT_EQ(last, 2.5);
    EXPECT_TRUE(in.atEnd());
}

TEST(MemoryDwgFilerTest, ATextWrittenOverEarlierBytesLeavesThoseAfterItAndTheEnd) {
    MemoryDwgFiler out(AcDb::kCopyFiler, nullptr);
    out.writeString(L"abcd");
    out.writeInt32(42);
    out.writeString(L"tail");
    const std::size_t end = out.bytes().size();
    // A text of the same length in place of the first: the widest form's room reaches past
    // the values after it, which must stay.
    ASSERT_EQ(out.seek(0, SEEK_SET), Acad::eOk);
    out.writeString(L"wxyz");
    // The new text ends at 4 + 4 * 2 = 12, while the whole stays at 12 + 4 + 12 = 28 bytes.
    EXPECT_EQ(out.tell(), 4 + 8);
    EXPECT_EQ(out.bytes().size(), end);

    MemoryDwgFiler in(AcDb::kCopyFiler, nullptr, out.take());
    EXPECT_EQ(ReadText(in), L"wxyz");
    Adesk::Int32 value = 0;
    in.readInt32(&value);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(ReadText(in), L"tail");
    EXPECT_TRUE(in.atEnd());
}

TEST(MemoryDwgFilerTest, WritingIntoAnEarlierBufferKeepsNoneOfItsBytes) {
    MemoryDwgFiler first(AcDb::kCopyFiler, nullptr);
    for (int i = 0; i < 100; ++i) first.writeString(L"длинный прежний текст");
    std::vector<unsigned char> room = first.take();
    // Moving a vector hands over its storage, so this address can show later whether the same
    // memory was written. The room far exceeds the 10 bytes needed, so nothing forces a new
    // allocation.
    const unsigned char* storage = room.data();

    MemoryDwgFiler out(AcDb::kCopyFiler, nullptr);
    out.writeInto(std::move(room));
    out.writeInt16(3);
    out.writeString(L"ok");
    std::vector<unsigned char> bytes = out.take();
    EXPECT_EQ(bytes.size(), 2u + 4 + 4);
    EXPECT_EQ(bytes.data(), storage) << "the room was not reused";

    MemoryDwgFiler in(AcDb::kCopyFiler, nullptr, std::move(bytes));
    Adesk::Int16 three = 0;
    in.readInt16(&three);
    EXPECT_EQ(three, 3);
    EXPECT_EQ(ReadText(in), L"ok");
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
