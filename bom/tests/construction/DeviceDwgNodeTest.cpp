/*
 * Checks the bytes that CDeviceDwgNode files for its XML text and how it reacts to a damaged
 * length. filed() turns a text into bytes through a memory filer, and readBack() patches the
 * length and reads them into another node. The text is the last thing filed, so the tests find it
 * by counting back from the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "bom/construction/DeviceDwgNode.h"
#include "platform/db/database/Database.h"
#include "platform/db/filing/MemoryDwgFiler.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/xml/CMarkup.h"

namespace {

using platform::db::MemoryDwgFiler;

class NodeFiling : public testing::Test {
protected:
    // The module is loaded around each test, before a node is created and until the test is over.
    NodeFiling() { EXPECT_TRUE(acrxLoadModule(L"KestSpec.dll", false)); }
    ~NodeFiling() override { acrxUnloadModule(L"KestSpec.dll"); }

    // The filed bytes of a node holding the text.
    std::vector<unsigned char> filed(const wchar_t* text) {
        CDeviceDwgNode node;
        CMarkup document;
        EXPECT_TRUE(document.SetDoc(text));
        node.SetXml(document);
        MemoryDwgFiler filer(AcDb::kFileFiler, &database);
        EXPECT_EQ(node.dwgOutFields(&filer), Acad::eOk);
        return filer.bytes();
    }

    // Reads the bytes into a node that held `before`, with the count replaced.
    CString readBack(std::vector<unsigned char> bytes, size_t textBytes, Adesk::Int32 count,
                     const wchar_t* before = L"") {
        // The 4-byte count stands directly before the text, hence the offset of size minus
        // textBytes minus 4. textBytes includes the closing zero unit.
        std::memcpy(bytes.data() + bytes.size() - textBytes - 4, &count, 4);
        CDeviceDwgNode node;
        CMarkup document;
        document.SetDoc(before);
        node.SetXml(document);
        MemoryDwgFiler filer(AcDb::kFileFiler, &database, bytes);
        node.dwgInFields(&filer);
        return node.GetXml();
    }

    AcDbDatabase database;
};

TEST_F(NodeFiling, TheTextIsFiledAsItsUtf16UnitsWithOneZeroUnitAfterTheCount) {
    const std::vector<unsigned char> bytes = filed(L"<d a=\"Ж\"/>");
    // The text has 10 UTF-16 units of 2 bytes each, plus 2 bytes for the zero unit: 22.
    const size_t textBytes = 2 * 10 + 2;
    ASSERT_GE(bytes.size(), textBytes + 4);
    Adesk::Int32 count = 0;
    std::memcpy(&count, bytes.data() + bytes.size() - textBytes - 4, 4);
    EXPECT_EQ(count, static_cast<Adesk::Int32>(textBytes));
    // Ж is U+0416, low byte first. It is the seventh unit, so it starts 12 bytes into the text.
    const unsigned char cyrillic[] = {0x16, 0x04};
    EXPECT_EQ(std::memcmp(bytes.data() + bytes.size() - textBytes + 12, cyrillic, 2), 0);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
    EXPECT_EQ(readBack(bytes, textBytes, count), L"<d a=\"Ж\"/>");
}

TEST_F(NodeFiling, AnOversizedCountKeepsTheTextAndANegativeOneReadsEmpty) {
    const std::vector<unsigned char> bytes = filed(L"<data/>");
    const size_t textBytes = 2 * 7 + 2;
    // A count above the limit leaves the node's earlier text alone, whether that was <kept/> or
    // empty, while a negative count clears it.
    EXPECT_EQ(readBack(bytes, textBytes, 10'000'001, L"<kept/>"), L"<kept/>");
    EXPECT_EQ(readBack(bytes, textBytes, 10'000'001), L"");
    EXPECT_EQ(readBack(bytes, textBytes, -4, L"<kept/>"), L"");
}

}  // namespace
