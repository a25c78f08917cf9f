// The line types of the data folder's "WL.lin", which the option records name bare: each
// loads once the templates folder is on $KEST_SUPPORT_PATH, and none without it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/database/LinetypeFile.h"
#include "platform/db/database/SupportFolders.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/testing/ScopedEnv.h"

namespace {

// The host's search as $KEST_SUPPORT_PATH gives it, for the life of the test.
class SupportPath : public ::testing::Test {
protected:
    // The variable is set before DefaultSupportFolders() is called, so that the folders it returns
    // reflect the new path.
    void Search(const std::string& path) {
        env.emplace("KEST_SUPPORT_PATH", path);
        acdbHostApplicationServices()->setSupportFolders(platform::db::DefaultSupportFolders());
    }
    // The host services outlive the test, so the saved folders are put back for whatever runs
    // next. GoogleTest calls this after a failed ASSERT too.
    void TearDown() override {
        env.reset();
        acdbHostApplicationServices()->setSupportFolders(previous);
    }

    // Read while the fixture is constructed, before Search can replace the folders.
    std::vector<std::wstring> previous = acdbHostApplicationServices()->supportFolders();
    std::optional<kest::testing::ScopedEnv> env;
    AcDbDatabase database;
};

// Positive lengths are strokes, negative ones gaps and zero a dot: {12, -2, 0, -2, 0, -2} is a
// stroke and two dots, repeating every 18 units.
struct LineTypeCase {
    const wchar_t* name;
    std::vector<double> dashes;
    // The text of the dash that carries one, else empty.
    const wchar_t* text = L"";
};

TEST_F(SupportPath, EachLineTypeOfTheRouteLoadsFromTheTemplatesFolder) {
    Search(std::string(KEST_PLAN_DATA) + "/Шаблоны");
    const std::vector<LineTypeCase> cases = {
        {L"Подземная", {12.0, -3.0}},
        {L"Трасса в непроходном канале", {12.0, -2.0, 2.0, -2.0}},
        {L"Трасса в проходном канале", {12.0, -2.0, 0.0, -2.0, 0.0, -2.0}},
        {L"Стенка канала", {6.0, -2.0}},
        {L"Дренаж", {8.0, -2.0, -2.0}, L"Д"},
    };
    for (const LineTypeCase& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.name));
        // The file is named without a folder, so it can be found only through the support folders
        // set above.
        ASSERT_EQ(acdbLoadLineTypeFile(c.name, L"WL.lin", &database), Acad::eOk);
        AcDbObjectPointer<AcDbLinetypeTable> table(database.linetypeTableId(), AcDb::kForRead);
        AcDbObjectId id;
        ASSERT_EQ(table->getAt(c.name, id), Acad::eOk);
        AcDbObjectPointer<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
        std::vector<double> dashes;
        std::wstring text;
        // The texts of all dashes are joined, so a plain line type must yield an empty string and
        // a stray text on any dash fails the case. A dash without text may show as a refusal or as
        // a null pointer; both are passed over.
        for (int i = 0; i < record->numDashes(); ++i) {
            dashes.push_back(record->dashLengthAt(i));
            const ACHAR* dashText = nullptr;
            if (record->textAt(i, dashText) == Acad::eOk && dashText != nullptr) text += dashText;
        }
        // Exact comparison of doubles works here because the expected lengths are small whole
        // numbers.
        EXPECT_EQ(dashes, c.dashes);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(SupportPath, WithoutTheTemplatesFolderTheFileIsNotFound) {
    // The data folder itself is on the path but the file lies one level down, so this also shows
    // that subfolders are not searched.
    Search(std::string(KEST_PLAN_DATA));
    EXPECT_EQ(acdbLoadLineTypeFile(L"Подземная", L"WL.lin", &database), Acad::eFileNotFound);
}

}  // namespace
