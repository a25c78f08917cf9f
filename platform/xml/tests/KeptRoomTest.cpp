// Documents read one after another on a thread share the room that the earlier ones left.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/CMarkup.h"
#include "platform/xml/tests/XmlTestSupport.h"

namespace {

using xmltest::TempFolder;
using xmltest::Wide;
using xmltest::WriteBytes;

// A document of `pipes` elements, each with attributes and text, so that its room is large.
std::string Pipes(int pipes, const std::string& material) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n<network>\r\n";
    for (int i = 0; i < pipes; ++i) {
        // For i = 0 the data reads back as "Участок 0 & отвод" while the document text keeps
        // "&amp;", so resolved data and source text can be told apart.
        text += "<pipe id=\"" + std::to_string(i) + "\" material=\"" + material + "\">Участок " +
                std::to_string(i) + " &amp; отвод</pipe>\r\n";
    }
    return text + "</network>\r\n";
}

bool Load(CMarkup& xml, const std::filesystem::path& file) { return xml.Load(Wide(file).c_str()); }

TEST(KeptRoom, SmallerFileAfterALargerOneHoldsOnlyItsOwnText) {
    TempFolder folder;
    const std::string large = Pipes(20000, "Сталь 20");
    const std::string small = Pipes(3, "ПЭ");
    WriteBytes(folder / "large.xml", large);
    WriteBytes(folder / "small.xml", small);
    {
        // The inner block destroys the large document before the small one is loaded on the same
        // thread; with both alive there would be no room left behind to take over.
        CMarkup first;
        ASSERT_TRUE(Load(first, folder / "large.xml")) << xmltest::Narrow(first.GetError());
    }
    CMarkup second;
    ASSERT_TRUE(Load(second, folder / "small.xml")) << xmltest::Narrow(second.GetError());
    // The whole text is compared, so anything left from the 20000 pipes behind the three would
    // show.
    EXPECT_EQ(second.GetDoc(), platform::Utf8ToWide(small));
    ASSERT_TRUE(second.FindElem() && second.IntoElem());
    int pipes = 0;
    // Each call moves on to the next pipe and the loop ends when there is none. The counter
    // doubles as the expected number: the third pipe must read "Участок 2 & отвод".
    while (second.FindElem(L"pipe")) {
        EXPECT_EQ(second.GetAttrib(L"material"), L"ПЭ");
        EXPECT_EQ(second.GetData(), L"Участок " + std::to_wstring(pipes) + L" & отвод");
        ++pipes;
    }
    EXPECT_EQ(pipes, 3);
}

TEST(KeptRoom, DocumentsOpenTogetherKeepTheirOwnText) {
    TempFolder folder;
    WriteBytes(folder / "a.xml", Pipes(5000, "Сталь 20"));
    WriteBytes(folder / "b.xml", Pipes(4000, "ПЭ"));
    // The second top-level element makes Load refuse the file, although SetDoc accepts such
    // fragments. It stands at the end, after 4000 well-formed pipes.
    WriteBytes(folder / "bad.xml", Pipes(4000, "ПЭ") + "<tail/>");
    {
        CMarkup warm;
        ASSERT_TRUE(Load(warm, folder / "a.xml"));
    }
    // All three are alive until the test ends, and the refused load comes between the two good
    // ones, so neither a nor b may be disturbed by it.
    CMarkup a;
    CMarkup failed;
    CMarkup b;
    ASSERT_TRUE(Load(a, folder / "a.xml"));
    EXPECT_FALSE(Load(failed, folder / "bad.xml"));
    ASSERT_TRUE(Load(b, folder / "b.xml")) << xmltest::Narrow(b.GetError());
    // Both documents are positioned before either is read, so the reads below switch between two
    // open documents.
    ASSERT_TRUE(a.FindElem() && a.IntoElem() && a.FindElem(L"pipe"));
    ASSERT_TRUE(b.FindElem() && b.IntoElem() && b.FindElem(L"pipe"));
    EXPECT_EQ(a.GetAttrib(L"material"), L"Сталь 20");
    EXPECT_EQ(b.GetAttrib(L"material"), L"ПЭ");
    EXPECT_EQ(failed.GetDoc(), L"");
    EXPECT_EQ(a.GetDoc(), platform::Utf8ToWide(Pipes(5000, "Сталь 20")));
    EXPECT_EQ(b.GetDoc(), platform::Utf8ToWide(Pipes(4000, "ПЭ")));
}

// A document a thread keeps to its end goes after the room the thread kept.
TEST(KeptRoom, DocumentThatOutlivesItsThreadsRoomIsReleased) {
    TempFolder folder;
    WriteBytes(folder / "a.xml", Pipes(2000, "Сталь 20"));
    bool loaded = false;
    std::thread([&] {
        // Objects local to a thread are destroyed in reverse order of construction. This one is
        // constructed before its first Load, so any such object first made during that Load is
        // gone by the time the document is released.
        thread_local CMarkup kept;
        loaded = Load(kept, folder / "a.xml");
        CMarkup other;
        // The second document loads while the first is still open, and is released when the lambda
        // returns, before the thread's own objects are.
        loaded = loaded && Load(other, folder / "a.xml");
    }).join();
    // Read after join, so the thread has finished, its local objects included.
    EXPECT_TRUE(loaded);
}

}  // namespace
