/*
 * Exercises the self-test machinery from the bottom up: runners over stub tests, a session of
 * runners, a family that writes its results to drive D, and the program layer that selects and
 * runs entry points. The stubs note their calls in a shared log, so the order and number of hook
 * calls can be compared as one list. KEST_DRIVE_D names the folder that stands for D:\, and
 * ScopedEnv sets it for one scope. Entry points hand back a file name and three counts through
 * reference parameters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "common/selftest/EntryPoints.h"
#include "common/selftest/SelfTestProgram.h"
#include "common/selftest/TypeTestRunner.h"
#include "common/tests/SelfTestStubs.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace kest;
using kest::testing::CallLog;
using kest::testing::ScopedEnv;
using kest::testing::StubSet;
using kest::testing::StubTest;
using kest::testing::TempFolder;

// The number of "type" elements of each group, as Python's own XML reader counts them.
std::string CountTypes(const std::filesystem::path& file) {
    // Prints the count attribute and then the three group sizes, such as "6 0 0 6". The group
    // names must match the elements of the file letter for letter, 'errorrs' included: find gives
    // None for an absent one, and the script then fails without printing.
    return kest::testing::RunProgram(
               {"/usr/bin/python3", "-c",
                "import sys, xml.etree.ElementTree as E\n"
                "r = E.parse(sys.argv[1]).getroot()\n"
                "print(r.get('count'), *(len(r.find(g).findall('type')) for g in "
                "('errorrs', 'warnings', 'success')))",
                file.string()})
        .output;
}

std::shared_ptr<CTypeTest> ThreeMembers(const std::shared_ptr<CallLog>& log) {
    // A gives 3 calls, B 1 and C 2, so a run makes 6 in all. The member without hooks between them
    // must add nothing, not even an error, as long as others have some. One log is shared, which
    // puts the calls of all members into a single sequence.
    auto family = std::make_shared<CRelatedTypeTest>();
    family->AddTest(
        StubSet({{L"A", {Hook::Void, Hook::Int, Hook::CMetr}}, {L"B", {Hook::CMetr}}}, log));
    family->AddTest(StubSet({}, log));
    family->AddTest(StubSet({{L"C", {Hook::Double, Hook::CMetr}}}, log));
    return family;
}

TEST(SelfTestDriver, CallsExactlyTheHooksOfEachTestInOrderWithFreshPartners) {
    const TempFolder folder;
    const auto log = std::make_shared<CallLog>();
    const auto collector =
        std::make_shared<CCommonMessageCollector>(folder.Wide("results.xml").c_str());
    CTypeTestRunner(L"Family", ThreeMembers(log)).Run(collector);
    EXPECT_EQ(*log,
              (CallLog{L"A:void", L"A:int", L"A:CMetr", L"B:CMetr", L"C:double", L"C:CMetr"}));
    EXPECT_EQ(collector->GetSuccessCount(), 6);
    EXPECT_EQ(collector->GetErrorCount() + collector->GetWarningCount(), 0);
    ASSERT_TRUE(collector->Save());
    EXPECT_EQ(CountTypes(folder / "results.xml"), "6 0 0 6\n");
}

TEST(SelfTestDriver, ARunWithoutAnyHookIsAnError) {
    const TempFolder folder;
    const auto log = std::make_shared<CallLog>();
    auto empty = std::make_shared<CRelatedTypeTest>();
    empty->AddTest(StubSet({{L"A", {}}}, log));
    // A family whose one test has no hooks and a null test must end alike, with one error.
    // Otherwise a run that checked nothing would pass for a success.
    for (const std::shared_ptr<CTypeTest>& test :
         {std::shared_ptr<CTypeTest>(empty), std::shared_ptr<CTypeTest>()}) {
        const auto collector = std::make_shared<CCommonMessageCollector>(L"unused.xml");
        CTypeTestRunner(L"Family", test).Run(collector);
        EXPECT_EQ(collector->GetErrorCount(), 1);
        EXPECT_EQ(collector->GetSuccessCount() + collector->GetWarningCount(), 0);
    }
    EXPECT_TRUE(log->empty());
}

TEST(SelfTestDriver, TheSessionRunsItsTestsInTheOrderOfAdding) {
    const auto log = std::make_shared<CallLog>();
    const auto collector = std::make_shared<CCommonMessageCollector>(L"unused.xml");
    CTestSession session(collector);
    session.AddTest(std::make_shared<CTypeTestRunner>(L"1", StubSet({{L"A", {Hook::Void}}}, log)));
    // A null test does not stop the session and adds no success: the log goes from A straight to
    // B.
    session.AddTest(nullptr);
    session.AddTest(std::make_shared<CTypeTestRunner>(L"2", StubSet({{L"B", {Hook::Void}}}, log)));
    session.RunAll();
    EXPECT_EQ(*log, (CallLog{L"A:void", L"B:void"}));
    const CTestSummary summary = session.GetSummary();
    EXPECT_EQ(summary.fileName.str(), L"unused.xml");
    EXPECT_EQ(summary.successCount, 2);
}

TEST(SelfTestDriver, AFamilyWithoutTestsWritesItsErrorOnDriveD) {
    const TempFolder drive;
    const ScopedEnv driveD("KEST_DRIVE_D", drive.Path().string());
    CString fileName = L"stale";
    // Starting from -1, which is no valid count, shows that each count is really written, the
    // zeros included.
    int errors = -1, warnings = -1, successes = -1;
    RunFamilyTests(L"Nothing", L"D:\\NothingTestResults.xml", fileName, errors, warnings,
                   successes);
    EXPECT_EQ(fileName.str(), L"D:\\NothingTestResults.xml");
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(CountTypes(drive / "NothingTestResults.xml"), "1 1 0 0\n");
    // The wide text is turned into UTF-8 first because the search runs over the raw bytes of the
    // file. The family name serves as the name of the error entry.
    EXPECT_NE(kest::testing::ReadBytes(drive / "NothingTestResults.xml")
                  .find(platform::WideToUtf8(L"<type name=\"Nothing\">Нет ни одного теста")),
              std::string::npos);
}

TEST(SelfTestDriver, AResultFileThatCannotBeWrittenIsReported) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const TempFolder&)> drive;
    };
    const Case cases[] = {
        {"a read-only result file",
         [](const TempFolder& folder) {
             kest::testing::WriteBytes(folder / "NothingTestResults.xml", "kept");
             ::chmod((folder / "NothingTestResults.xml").c_str(), 0444);
             return folder.Path();
         }},
        {"a missing drive folder", [](const TempFolder& folder) { return folder / "absent"; }},
        {"a drive that is a file",
         [](const TempFolder& folder) {
             kest::testing::WriteBytes(folder / "file", "");
             return folder / "file";
         }},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const ScopedEnv driveD("KEST_DRIVE_D", c.drive(folder).string());
        CString fileName = L"stale";
        int errors = 0, warnings = 0, successes = 0;
        RunFamilyTests(L"Nothing", L"D:\\NothingTestResults.xml", fileName, errors, warnings,
                       successes);
        // An empty file name tells the caller that the result file was lost. Errors reach 2: one
        // because the family has no tests, as in the test above, and one more for the failed
        // write.
        EXPECT_TRUE(fileName.IsEmpty()) << c.what;
        EXPECT_EQ(errors, 2) << c.what;
        // What was there stays as it was.
        if (std::filesystem::is_regular_file(folder / "NothingTestResults.xml")) {
            EXPECT_EQ(kest::testing::ReadBytes(folder / "NothingTestResults.xml"), "kept");
        }
    }
}

// Warnings are no failure, so 3 of them still go with exit code 0. The two functions below start
// from these values and change one each.
void Passing(CString& fileName, int& errors, int& warnings, int& successes) {
    fileName = L"D:\\Passing.xml";
    errors = 0;
    warnings = 3;
    successes = 7;
}

void Erring(CString& fileName, int& errors, int& warnings, int& successes) {
    Passing(fileName, errors, warnings, successes);
    errors = 1;
}

// The error count stays 0, so the empty file name alone has to turn the exit code to 1.
void Unwritten(CString& fileName, int& errors, int& warnings, int& successes) {
    Passing(fileName, errors, warnings, successes);
    fileName = CString();
}

TEST(SelfTestProgram, FailsOnAnyErrorOrLostFile) {
    using selftest::NamedEntryPoint;
    struct Case {
        std::vector<NamedEntryPoint> entries;
        int exitCode;
    };
    // The mixed pair comes in both orders, so a later pass must not wipe out an earlier failure.
    const Case cases[] = {
        {{{L"Passing", &Passing}}, 0},
        {{{L"Passing", &Passing}, {L"Erring", &Erring}}, 1},
        {{{L"Erring", &Erring}, {L"Passing", &Passing}}, 1},
        {{{L"Unwritten", &Unwritten}}, 1},
    };
    for (const Case& c : cases) {
        std::ostringstream log;
        EXPECT_EQ(selftest::RunEntryPoints(c.entries, log), c.exitCode) << log.str();
    }
    // The result file is told where it lies on disk.
    const ScopedEnv driveD("KEST_DRIVE_D", "/mnt/kest-d");
    // D:\Passing.xml is shown with the drive replaced by the folder from KEST_DRIVE_D. Passing
    // just fills its parameters and writes no file, so that folder need not exist.
    std::ostringstream log;
    selftest::RunEntryPoints({{L"Passing", &Passing}}, log);
    EXPECT_EQ(log.str(), "Passing /mnt/kest-d/Passing.xml: 0 errors, 3 warnings, 7 successes\n");
}

TEST(SelfTestProgram, MakesTheFolderOfDriveDWhenMissing) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const TempFolder&)> drive;
        bool made;
    };
    // In the second case both drives and D are missing, so parent folders have to be made as well.
    // In the third a regular file holds the name: the call must fail, name the path in its error
    // and leave the content alone.
    const Case cases[] = {
        {"a folder that is there", [](const TempFolder& folder) { return folder.Path(); }, true},
        {"a folder two levels down",
         [](const TempFolder& folder) { return folder / "drives" / "D"; }, true},
        {"a file in the way",
         [](const TempFolder& folder) {
             kest::testing::WriteBytes(folder / "D", "kept");
             return folder / "D";
         },
         false},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        kest::testing::WriteBytes(folder / "earlier.xml", "earlier");
        const std::filesystem::path drive = c.drive(folder);
        const ScopedEnv driveD("KEST_DRIVE_D", drive.string());
        std::string error;
        EXPECT_EQ(selftest::MakeDriveFolder(error), c.made) << c.what;
        EXPECT_EQ(std::filesystem::is_directory(drive), c.made) << c.what;
        if (c.made) {
            EXPECT_TRUE(error.empty()) << c.what;
        } else {
            EXPECT_NE(error.find(drive.string()), std::string::npos) << c.what << ": " << error;
            EXPECT_EQ(kest::testing::ReadBytes(drive), "kept") << c.what;
        }
        EXPECT_EQ(kest::testing::ReadBytes(folder / "earlier.xml"), "earlier") << c.what;
    }
}

TEST(SelfTestProgram, SelectsFamiliesByName) {
    std::vector<selftest::NamedEntryPoint> selected;
    // No names selects all 14 families. The same vector is passed again below and then holds 2, so
    // a selection replaces the earlier content instead of adding to it.
    ASSERT_TRUE(selftest::SelectEntryPoints({}, selected));
    ASSERT_EQ(selected.size(), 14u);
    EXPECT_EQ(selected.front().family, L"Length");
    EXPECT_EQ(selected.back().family, L"Power");
    ASSERT_TRUE(selftest::SelectEntryPoints({L"Area", L"Torque"}, selected));
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].run, &TestTorque);
    // An unknown name is refused rather than ignored, so a mistyped family cannot end in a run
    // that tests nothing.
    EXPECT_FALSE(selftest::SelectEntryPoints({L"Lenght"}, selected));
}

// Overrides the name and no Test overload, so the answers seen through it come from the base
// class.
class Bare : public COperationTest {
public:
    CString GetTestName() const override { return L"Bare"; }
};

TEST(OperationTestBase, AnswersEveryOverloadWithAWarningNamingItsType) {
    const Bare bare;
    // The cast relies on hook numbers running from 0 to kHookCount - 1 without gaps.
    for (int hook = 0; hook < kHookCount; ++hook) {
        const auto message = CallHook(bare, static_cast<Hook>(hook));
        EXPECT_NE(dynamic_cast<const CWarningMessage*>(message.get()), nullptr);
        EXPECT_EQ(message->GetName().str(), L"Bare");
        EXPECT_EQ(message->GetText().str().rfind(L"Не определено для типа ", 0), 0u);
    }
    EXPECT_EQ(kHookCount, 73);
    // The word in the message can differ from the enumerator: CMilliGramms answers CMilligramms
    // and CKiloGramm answers CKilogramms. Deriving the word from the enumerator's name would fail
    // here.
    const std::pair<Hook, const wchar_t*> words[] = {
        {Hook::Void, L"void"},
        {Hook::Int, L"int"},
        {Hook::String, L"CString"},
        {Hook::CBoolean, L"CBoolean"},
        {Hook::CMetrSquare, L"CMetrSquare"},
        {Hook::CMilliGramms, L"CMilligramms"},
        {Hook::CKiloGramm, L"CKilogramms"},
        {Hook::CGramms, L"CGramms"},
        {Hook::CHorsepower, L"CHorsepower"},
    };
    for (const auto& [hook, word] : words)
        EXPECT_EQ(CallHook(bare, hook)->GetText().str(),
                  std::wstring(L"Не определено для типа ") + word);
}

TEST(OperationTestBase, LeavesThePartnerAsItWas) {
    const Bare bare;
    int number = 42;
    CMetr length;
    // Test is called directly so that the same objects can be looked at afterwards; CallHook is
    // given just the hook. 3.5 has an exact binary form, so plain equality is enough.
    length.SetRealParam(3.5);
    bare.Test(number);
    bare.Test(length);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(length.GetRealParam(), 3.5);
}

}  // namespace
