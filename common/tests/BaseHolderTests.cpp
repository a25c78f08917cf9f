// The versioned data-file frame: what is written, which versions are read,
// and that a failed load or save keeps both the data and the file.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "DataFileSupport.h"
#include "common/testing/DataHolderSupport.h"
#include "platform/base/files/File.h"

namespace {

using holdertest::CPipeHolder;
using holdertest::LogLines;

class BaseHolderTest : public ::testing::Test {
protected:
    BaseHolderTest() { config.RegisterHolder(&holder); }

    void SetUp() override {
        config.RegisterHolderLog(new holdertest::RecordingLog(lines));
        holder.SetPath(Path());
    }

    CString Path() const { return datatest::Wide(folder / "pipe.xml"); }
    std::string Bytes() const { return datatest::ReadBytes(folder / "pipe.xml"); }
    void Write(const std::string& bytes) const { datatest::WriteBytes(folder / "pipe.xml", bytes); }
    CString Line(const CString& text) const { return L"CONFIG: [holdertest::CPipeHolder] " + text; }
    bool Logged(const CString& line) const {
        return std::find(lines->begin(), lines->end(), line) != lines->end();
    }

    // A file in the frame with the given version attribute text and body.
    static std::string File(const std::string& versionAttribute, const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Pipe" + versionAttribute + ">" +
               body + "</Pipe>";
    }
    static std::string Body(const std::string& count = "3") {
        return "<Name>Main</Name><Length>2,5</Length><Count>" + count +
               "</Count><Active>true</Active><Size diameter=\"0.2\" steel=\"true\"/>";
    }

    void ExpectDefaults() const {
        EXPECT_EQ(holder.name, L"default");
        EXPECT_EQ(holder.length, 1.0);
        EXPECT_EQ(holder.count, 1);
        EXPECT_FALSE(holder.active);
        EXPECT_EQ(holder.diameter, 0.1);
    }

    datatest::TempFolder folder;
    std::shared_ptr<LogLines> lines = std::make_shared<LogLines>();
    CPipeHolder holder;
    holdertest::CTestConfig config;
};

TEST_F(BaseHolderTest, SavedFileHasTheExactFrame) {
    holder.name = L"Труба <1>";
    holder.length = 2.5;
    holder.count = -4;
    holder.active = true;
    holder.diameter = 1.0 / 3.0;
    holder.comment = L"Pipes of the network";
    holder.Save();
    ASSERT_TRUE(holder.IsSaved());
    EXPECT_FALSE(holder.IsModified());
    EXPECT_EQ(Bytes(),
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
              "<Pipe version=\"2.1\"><!-- Pipes of the network -->\r\n"
              "<Name>Труба &lt;1&gt;</Name>\r\n"
              "<Length>2,5</Length>\r\n"
              "<Count>-4</Count>\r\n"
              "<Active>true</Active>\r\n"
              "<Size diameter=\"0,333333333333\" steel=\"false\"/>\r\n"
              "</Pipe>\r\n");
    EXPECT_EQ(datatest::XmllintComplaint(folder / "pipe.xml"), "");
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().Find(Line(L"Saving time ")), 0) << lines->front();
    EXPECT_EQ(lines->front().Right(3), L" ms");
}

TEST_F(BaseHolderTest, WithoutCommentTheRootHoldsOnlyTheData) {
    holder.Save();
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.find("<Pipe version=\"2.1\">\r\n<Name>default</Name>"), 40u) << bytes;
    EXPECT_EQ(bytes.find("<!--"), std::string::npos);
}

TEST_F(BaseHolderTest, RoundTripGivesTheValuesBack) {
    holder.name = L"  spaced  ";
    holder.length = -1234.000000000001;
    holder.count = 2147483647;
    holder.active = true;
    holder.steel = true;
    holder.Save();
    CPipeHolder read;
    read.SetPath(Path());
    read.Load();
    ASSERT_TRUE(read.IsLoaded());
    EXPECT_TRUE(read.IsSaved());
    EXPECT_EQ(read.name, holder.name);
    EXPECT_EQ(read.length, holder.length);
    EXPECT_EQ(read.count, holder.count);
    EXPECT_TRUE(read.active);
    EXPECT_TRUE(read.steel);
    EXPECT_EQ(read.loadedMinor, 1u) << "the file's version is the holder's own";
}

TEST_F(BaseHolderTest, FilesOfTheSameMajorVersionAreReadWithTheirMinorVersion) {
    const struct {
        const char* attribute;
        unsigned int minor;
    } accepted[] = {
        {"", 0},
        {" version=\"\"", 0},
        {" version=\"2.1\"", 1},
        {" version=\"2.0\"", 0},
        {" version=\"2.7\"", 7},
        {" version=\"2.\"", 0},
        {" version=\" +2.12abc\"", 12},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.attribute);
        Write(File(c.attribute, Body()));
        holder.Load();
        EXPECT_TRUE(holder.IsLoaded());
        EXPECT_EQ(holder.loadedMinor, c.minor);
        EXPECT_EQ(holder.length, 2.5);
        EXPECT_EQ(holder.diameter, 0.2);
    }
}

TEST_F(BaseHolderTest, OtherVersionsAreRefusedAndTheDataIsKept) {
    for (const char* version : {"1.9", "3.0", "21", "2.-1", "x.1"}) {
        SCOPED_TRACE(version);
        lines->clear();
        Write(File(std::string(" version=\"") + version + "\"", Body()));
        holder.Load();
        EXPECT_FALSE(holder.IsLoaded());
        EXPECT_FALSE(holder.IsSaved());
        ExpectDefaults();
        EXPECT_TRUE(Logged(Line(L"Unable to found root tag " + Path())));
        EXPECT_TRUE(
            Logged(Line(L"The file's version " + CString(version) + L" is not one of 2.1")));
    }
}

TEST_F(BaseHolderTest, MalformedTruncatedAndMissingFilesGiveClearErrors) {
    const std::string good = File(" version=\"2.1\"", Body());
    const struct {
        std::string bytes;
        const wchar_t* line;
    } cases[] = {
        {good.substr(0, good.size() / 2), L"Incorrect XML file "},
        {"not xml at all", L"Incorrect XML file "},
        {"", L"Incorrect XML file "},
        {"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Other version=\"2.1\"/>",
         L"Unable to found root tag "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        lines->clear();
        Write(c.bytes);
        holder.Load();
        EXPECT_FALSE(holder.IsLoaded());
        ExpectDefaults();
        ASSERT_GE(lines->size(), 2u);
        EXPECT_TRUE(Logged(Line(c.line + Path()))) << lines->front();
    }

    lines->clear();
    holder.SetPath(datatest::Wide(folder / "missing.xml"));
    holder.Load();
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_EQ(*lines, LogLines{Line(L"File not found on the disk " + holder.GetPath())});

    lines->clear();
    holder.SetPath(L"");
    holder.Load();
    holder.Save();
    EXPECT_EQ(*lines, (LogLines{Line(L"Config-file path is not specified"),
                                Line(L"Config-file path is not specified")}));
}

TEST_F(BaseHolderTest, DataThatCannotBeReadLeavesWhatWasLoadedIntact) {
    Write(File(" version=\"2.1\"", Body()));
    holder.Load();
    ASSERT_TRUE(holder.IsLoaded());
    const unsigned int loadingTime = holder.LoadingTime();

    lines->clear();
    const std::string broken = "<Name>Other</Name><Length>7</Length><Count>abc</Count>";
    Write(File(" version=\"2.1\"", broken));
    holder.Load();
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_TRUE(holder.IsSaved()) << "the data still agrees with the file it came from";
    EXPECT_EQ(holder.LoadingTime(), loadingTime);
    EXPECT_EQ(holder.name, L"Main");
    EXPECT_EQ(holder.length, 2.5);
    EXPECT_EQ(holder.count, 3);
    EXPECT_EQ(*lines, (LogLines{Line(L"Isn't Number abc tag - Count"),
                                Line(L"Unsuccessful data loading! " + Path())}));
}

TEST_F(BaseHolderTest, TagAndAttributeTextsReadByTheirRules) {
    const struct {
        const char* count;
        bool loads;
        int value;
    } counts[] = {
        {" 12 ", true, 12}, {"-7", true, -7},         {"12a", false, 0},
        {"-", false, 0},    {"2147483648", false, 0}, {"", false, 0},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.count);
        holder.count = 0;
        Write(File("", Body(c.count)));
        holder.Load();
        EXPECT_EQ(holder.IsLoaded(), c.loads);
        if (c.loads) {
            EXPECT_EQ(holder.count, c.value);
        }
    }

    const struct {
        const char* length;
        bool loads;
        double value;
    } lengths[] = {
        {"2,5", true, 2.5},  {" 2.5\n", true, 2.5}, {"-.5", true, -0.5},
        {"1.2.3", false, 0}, {"2e3", false, 0},     {"-", false, 0},
    };
    for (const auto& c : lengths) {
        SCOPED_TRACE(c.length);
        Write("<Pipe><Name>n</Name><Length>" + std::string(c.length) +
              "</Length><Count>1</Count><Active>True</Active><Size diameter=\"1\" steel=\"x\"/>"
              "</Pipe>");
        holder.active = true;
        holder.Load();
        EXPECT_EQ(holder.IsLoaded(), c.loads);
        if (!c.loads) continue;
        EXPECT_EQ(holder.length, c.value);
        EXPECT_FALSE(holder.active) << "only \"true\" is true";
        EXPECT_FALSE(holder.steel);
    }

    lines->clear();
    Write(
        "<Pipe><Name>n</Name><Length>1</Length><Count>1</Count><Active>true</Active>"
        "<Size diameter=\" 12 \" steel=\"true\"/></Pipe>");
    holder.Load();
    EXPECT_TRUE(holder.IsLoaded()) << "a real attribute is trimmed";
    Write(
        "<Pipe><Name>n</Name><Length>1</Length><Count>1</Count><Active>true</Active>"
        "<Size diameter=\"\" steel=\"true\"/></Pipe>");
    holder.Load();
    EXPECT_TRUE(Logged(Line(L"Empty attribute - diameterin tag - Size")));
}

class AttributeHolder : public CPipeHolder {
public:
    using CBaseHolder::LoadAttrib;
    using CBaseHolder::SaveAttrib;
};

TEST(BaseHolderAttributeTest, IntegerAttributesAreNotTrimmed) {
    AttributeHolder holder;
    auto lines = std::make_shared<LogLines>();
    holdertest::CTestConfig config;
    config.RegisterHolder(&holder);
    config.RegisterHolderLog(new holdertest::RecordingLog(lines));
    CMarkup document(L"<Size count=\" 12 \" plain=\"12\"/>");
    ASSERT_TRUE(document.FindElem(L"Size"));
    int value = 0;
    EXPECT_FALSE(holder.LoadAttrib(document, L"count", value));
    EXPECT_EQ(lines->back(),
              L"CONFIG: [(anonymous namespace)::AttributeHolder] Isn't Number  12  attribute - "
              L"count tag - Size");
    EXPECT_TRUE(holder.LoadAttrib(document, L"plain", value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(holder.SaveAttrib(document, L"bad name", 1));
    EXPECT_EQ(lines->back(),
              L"CONFIG: [(anonymous namespace)::AttributeHolder] Cann't add attribute - bad "
              L"namein tag - Size");
}

TEST_F(BaseHolderTest, ReadOnlyHolderWritesNothingAndSaysSo) {
    holder.readOnly = true;
    holder.Save();
    EXPECT_FALSE(std::filesystem::exists(folder / "pipe.xml"));
    EXPECT_FALSE(holder.IsSaved());
    EXPECT_EQ(*lines, LogLines{Line(L"Read-only data, the file is not written " + Path())});

    Write(File("", Body()));
    holder.Load();
    ASSERT_TRUE(holder.IsSaved());
    holder.name = L"changed";
    holder.Save();
    EXPECT_EQ(Bytes(), File("", Body())) << "the file is untouched";
}

TEST_F(BaseHolderTest, FailedSavesLeaveTheOldFileAsItWas) {
    const std::string old = File(" version=\"2.1\"", Body());
    Write(old);
    holder.failSaving = true;
    holder.Save();
    EXPECT_FALSE(holder.IsSaved());
    EXPECT_EQ(*lines, LogLines{Line(L"Unsuccessful data saving! ")});
    holder.failSaving = false;

    for (const wchar_t* comment : {L"a -- b", L"ends with -"}) {
        lines->clear();
        holder.comment = comment;
        holder.Save();
        EXPECT_EQ(*lines, LogLines{Line(L"Unable to save root tag " + Path())});
    }
    holder.comment.Empty();

    lines->clear();
    {
        CFile other(Path(), CFile::modeRead | CFile::shareExclusive);
        holder.Save();
    }
    EXPECT_FALSE(holder.IsSaved());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().Find(Line(L"File access denied!!! : ")), 0) << lines->front();
    EXPECT_EQ(Bytes(), old);

    lines->clear();
    holder.SetPath(datatest::Wide(folder / "no folder" / "pipe.xml"));
    holder.Save();
    EXPECT_FALSE(holder.IsSaved());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().Find(Line(L"File access denied!!! : ")), 0) << lines->front();
    EXPECT_FALSE(std::filesystem::exists(folder / "no folder")) << "nothing is created";
}

// The data held before a load that fails half-way comes back exactly: texts that are empty
// (a file could not give them), reals of sixteen digits and below the written decimals, NaN.
TEST_F(BaseHolderTest, AFailedLoadPutsBackThePreviousValuesExactly) {
    const struct {
        const char* what;
        CString name;
        double length;
        double diameter;
    } cases[] = {
        {"empty text", L"", 2.5, 0.2},
        {"sixteen significant digits", L"a", 0.1234567890123456, 1234567.890123456},
        {"below twelve decimals", L"b", 1e-13, -4.9e-300},
        {"not a number and infinite", L"c", std::nan(""), -HUGE_VAL},
    };
    Write(File(" version=\"2.1\"", "<Name>Other</Name><Length>7</Length><Count>abc</Count>"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        holder.name = c.name;
        holder.length = c.length;
        holder.diameter = c.diameter;
        holder.count = 5;
        holder.Load();
        EXPECT_FALSE(holder.IsLoaded());
        EXPECT_EQ(holder.name, c.name);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(holder.length),
                  std::bit_cast<std::uint64_t>(c.length));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(holder.diameter),
                  std::bit_cast<std::uint64_t>(c.diameter));
        EXPECT_EQ(holder.count, 5);
    }
}

// A real no reader takes back is not written, and the file keeps what it held.
TEST_F(BaseHolderTest, NotANumberOrInfinityIsNotSaved) {
    const std::string old = File(" version=\"2.1\"", Body());
    Write(old);
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        lines->clear();
        holder.length = bad;
        holder.Save();
        EXPECT_FALSE(holder.IsSaved());
        EXPECT_EQ(Bytes(), old);
        EXPECT_EQ(*lines, (LogLines{Line(L"Isn't finite Real Number tag - Length"),
                                    Line(L"Unsuccessful data saving! ")}));
    }
    holder.length = 2.5;
    holder.diameter = std::nan("");
    lines->clear();
    holder.Save();
    EXPECT_FALSE(holder.IsSaved());
    EXPECT_EQ(Bytes(), old);
}

// A text XML cannot hold is refused and the file keeps what it held.
TEST_F(BaseHolderTest, ATextXmlCannotHoldIsNotSaved) {
    const std::string old = File(" version=\"2.1\"", Body());
    Write(old);
    holder.name = L"a\x01z";
    holder.Save();
    EXPECT_FALSE(holder.IsSaved());
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(*lines, (LogLines{Line(L"Tag not add - Name"), Line(L"Unsuccessful data saving! ")}));
}

TEST(BaseHolderNoLogTest, FailuresLeaveOnlyTheFlags) {
    CPipeHolder holder;
    holder.Load();
    holder.Save();
    EXPECT_FALSE(holder.IsLoaded());
    EXPECT_FALSE(holder.IsSaved());
    EXPECT_EQ(holder.GetVersion(), L"2.1");
    EXPECT_EQ(holder.GetMajorVersion(), 2u);
    EXPECT_EQ(holder.GetMinorVersion(), 1u);
}

}  // namespace
