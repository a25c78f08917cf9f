// A drawing cut off or broken in its structure is refused with the line where it breaks and
// what is missing, never read in part: cut points over drawings another program wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/testing/FileBytes.h"

namespace {

// A pair as its two lines stand in the file, line ends included.
struct Pair {
    std::string code;
    std::string value;
};

// A line without its end and its leading blanks.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // If only blanks are left, find_first_not_of gives npos and the erase empties the text.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Keeps each line with its line feed, so joining the pairs again gives back the same bytes. What
// follows the last line feed is dropped, and so is an odd last line: five lines make two pairs.
std::vector<Pair> PairsOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', start)) {
        lines.push_back(bytes.substr(start, end - start + 1));
        start = end + 1;
    }
    std::vector<Pair> pairs;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) pairs.push_back({lines[i], lines[i + 1]});
    return pairs;
}

bool Is(const Pair& pair, int code, const std::string& value) {
    return Trimmed(pair.code) == std::to_string(code) && Trimmed(pair.value) == value;
}

// The file line of the code of the pair at `index`.
unsigned LineOf(size_t index) { return static_cast<unsigned>(2 * index + 1); }

// The text is a whole file with one defect; the error is the exact message expected for it, line
// number included.
struct CutCase {
    std::string what;
    std::string text;
    std::string error;
};

// Holds the pairs of an unbroken drawing and makes broken copies without changing them. Indexes
// therefore refer to the whole file, and a pair before the cut has the same line number in the
// copy.
class CutDrawing {
public:
    explicit CutDrawing(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}

    size_t find(int code, const std::string& value, size_t from = 0) const {
        for (size_t i = from; i < m_pairs.size(); ++i)
            if (Is(m_pairs[i], code, value)) return i;
        // A pair that is not found gives size(), which ends the loop over the sections in
        // CutCases.
        return m_pairs.size();
    }
    // The index of the next pair of code 0 after `index`.
    size_t nextRecord(size_t index) const { return find0(index + 1); }
    // The value of the first group of the code in the record that starts at `record`.
    std::string valueOf(size_t record, int code) const {
        for (size_t i = record + 1; i < nextRecord(record); ++i)
            if (Trimmed(m_pairs[i].code) == std::to_string(code)) return Trimmed(m_pairs[i].value);
        return {};
    }
    const Pair& operator[](size_t index) const { return m_pairs[index]; }
    size_t size() const { return m_pairs.size(); }

    // The pairs before `end`, and `extra` after them.
    std::string upTo(size_t end, const std::string& extra = "") const {
        return without(end, m_pairs.size()) + extra;
    }
    // The file without the pairs from `first` to before `last`.
    std::string without(size_t first, size_t last) const {
        std::string text;
        for (size_t i = 0; i < m_pairs.size(); ++i)
            if (i < first || i >= last) text += m_pairs[i].code + m_pairs[i].value;
        return text;
    }

private:
    size_t find0(size_t from) const {
        while (from < m_pairs.size() && Trimmed(m_pairs[from].code) != "0") ++from;
        return from;
    }
    std::vector<Pair> m_pairs;
};

std::string At(unsigned line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

std::vector<CutCase> CutCases(const CutDrawing& file) {
    std::vector<CutCase> cases;
    for (size_t at = file.find(0, "SECTION"); at < file.size();
         at = file.find(0, "SECTION", at + 1)) {
        const std::string name = Trimmed(file[at + 1].value);
        const std::string missing = "the " + name + " section has no ENDSEC";
        const size_t end = file.find(0, "ENDSEC", at);
        cases.push_back(
            {name + " cut before its end", file.upTo(end), At(LineOf(end) - 1, missing)});
        cases.push_back(
            {name + " without its end", file.without(end, end + 1), At(LineOf(end), missing)});
    }
    const size_t entities = file.find(2, "ENTITIES");
    const size_t firstEntity = entities + 1;
    cases.push_back({"cut inside an entity", file.upTo(firstEntity + 3),
                     At(LineOf(firstEntity + 3) - 1, "the ENTITIES section has no ENDSEC")});
    // Adds a code line alone after the entity's first three pairs, so the file ends on a code and
    // the error names that line.
    cases.push_back({"cut inside a pair", file.upTo(firstEntity + 3, file[firstEntity + 3].code),
                     At(LineOf(firstEntity + 3), "the group has no value")});
    const size_t eof = file.find(0, "EOF");
    cases.push_back({"no EOF", file.upTo(eof), At(LineOf(eof) - 1, "the file ends without EOF")});
    const size_t layers = file.find(2, "LAYER", file.find(2, "TABLES"));
    const size_t endtab = file.find(0, "ENDTAB", layers);
    cases.push_back({"a table without its end", file.without(endtab, endtab + 1),
                     At(LineOf(endtab), "the LAYER table has no ENDTAB")});
    const size_t block = file.find(0, "BLOCK", file.find(2, "BLOCKS"));
    const size_t endblk = file.find(0, "ENDBLK", block);
    const std::string blockName = file.valueOf(block, 2);
    // ENDBLK can have groups of its own, so its record goes whole; left behind, they would join
    // the record before it.
    cases.push_back({"a block without its end", file.without(endblk, file.nextRecord(endblk)),
                     At(LineOf(endblk), "the block " + blockName + " has no ENDBLK")});
    return cases;
}

class CutOffFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(CutOffFiles, AreRefusedWithTheLineAndWhatIsMissing) {
    dbtest::TempFolder folder;
    const auto source = folder / "source.dxf";
    const dbtest::ProgramResult made =
        dbtest::RunScript("make_drawing.py", {GetParam(), source.string()});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const std::string bytes = kest::testing::ReadBytes(source);
    {
        // The uncut file has to be read without error first, so that each refusal below is due to
        // the cut.
        AcDbDatabase whole(false);
        ASSERT_EQ(whole.readDwgFile(dbtest::Wide(source).c_str()), Acad::eOk)
            << whole.lastFileError();
    }
    for (const CutCase& c : CutCases(CutDrawing(PairsOf(bytes)))) {
        const auto cut = folder / "cut.dxf";
        kest::testing::WriteBytes(cut, c.text);
        // A new database for each case keeps an error text left by one from passing for the next
        // one's.
        AcDbDatabase database(false);
        EXPECT_EQ(database.readDwgFile(dbtest::Wide(cut).c_str()), Acad::eDwgNotRecoverable)
            << c.what;
        // The whole message is compared, so At and the texts in CutCases have to match the
        // reader's wording to the letter.
        EXPECT_EQ(platform::WideToUtf8(database.lastFileError()), c.error) << c.what;
    }
}

// The version becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(EveryVersion, CutOffFiles, ::testing::Values("R12", "R2000", "R2018"),
                         [](const auto& version) { return std::string(version.param); });

}  // namespace
