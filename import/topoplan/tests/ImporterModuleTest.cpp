// The importer as the host uses it: loaded by name, its exports looked up and called, then
// unloaded before the host reads and frees the records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "import/contract/TopoExports.h"
#include "import/topoplan/tests/TopoDrawing.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/LibrarySearch.h"
#include "platform/base/system/LastError.h"
#include "platform/db/entities/Polyline.h"
#include "platform/rx/ApiVersion.h"

namespace {

using namespace topotest;

// The maps file lists the files mapped into this process by path, so a library that is still
// loaded shows up by its name.
bool IsMapped(const std::string& fileName) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(fileName) != std::string::npos;
}

// A missing export is recorded as a failure under its name, and the null pointer is still
// returned.
template <class Function>
Function Export(HMODULE module, const char* name) {
    auto function = reinterpret_cast<Function>(GetProcAddress(module, name));
    EXPECT_NE(function, nullptr) << name;
    return function;
}

class ImporterModuleTest : public TopoDrawing {};

// The records are filled by the importer but read and freed by the host, so neither may depend on
// the importer's code or memory once it is unloaded.
TEST_F(ImporterModuleTest, TheHostKeepsTheRecordsAfterTheImporterIsGone) {
    AddObject<topo::model::point_object>(topo::model::point_metric{{1, 2, 3}});
    TopoObjectList records;
    std::wstring lastError;
    {
        const HMODULE importer = LoadLibraryW(L"TopoplanImport.dll");
        ASSERT_NE(importer, nullptr);
        const auto getLastError =
            Export<GetLastErrorMessageFunction>(importer, kGetLastErrorMessage);
        EXPECT_EQ(std::wstring(getLastError()), L"");
        const auto import = Export<VazizoVeruObjectsFunction>(importer, kVazizoVeruObjects);
        EXPECT_FALSE(import(nullptr));
        EXPECT_EQ(std::wstring(getLastError()), L"Неверный параметр вызова.");
        EXPECT_TRUE(import(&records));
        // The text is copied while the importer is loaded, because the returned pointer leads into
        // the importer's buffer. It still holds the error of the null call, as the successful
        // import leaves it alone.
        lastError = getLastError();
        IntersectedTopoObjectList met;
        // The line runs at x = 5 from y = -1 to 1, so it meets the coded polyline on y = 0 and
        // stops short of the one on y = 5.
        AcDbPolyline crossing;
        crossing.addVertexAt(0, AcGePoint2d(5, -1));
        crossing.addVertexAt(1, AcGePoint2d(5, 1));
        EXPECT_TRUE(Export<ExportIntersectedTopoObjectsFunction>(
            importer, kExportIntersectedTopoObjects)(&crossing, &met));
        EXPECT_EQ(met.size(), 1u);
        const std::wstring dump = platform::Utf8ToWide((m_folder / "dump.txt").string());
        EXPECT_TRUE(Export<VazizoVeruObjectsToTextFunction>(
            importer, kVazizoVeruObjectsToText)(dump.c_str()));
        EXPECT_TRUE(std::filesystem::exists(m_folder / "dump.txt"));
        EXPECT_EQ(Export<int (*)()>(importer, "acrxGetApiVersion")(), platform::rx::kApiVersion);
        EXPECT_TRUE(FreeLibrary(importer));
    }
    // The checks below prove something only if the importer is really unmapped by now.
    EXPECT_FALSE(IsMapped("TopoplanImport.dll"));
    EXPECT_EQ(lastError, L"Неверный параметр вызова.");
    // Five records come from the fixture's drawing and the sixth is the point added above.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(std::wstring(records[0].code), L"5020100002");
    EXPECT_EQ(std::wstring(records[0].attributes.at(kDescriptionAttribute)),
              L"Теплопровод подземный");
    EXPECT_EQ(records.back().points, (TopoPoints{{1, 2, 3}}));
    // Freeing the records here, and not at the end of the scope, makes it a step of the test.
    records.clear();
}

// The importer looks for the enabler in its own folder. Copied alone into the test's folder it
// finds none, its DllMain returns FALSE, and the load is refused.
TEST_F(ImporterModuleTest, WithoutTheEnablerBesideItTheImporterDoesNotLoad) {
    const std::optional<std::filesystem::path> built =
        platform::FindLibraryFile(L"TopoplanImport.dll");
    ASSERT_TRUE(built);
    const std::filesystem::path alone = m_folder / "TopoplanImport.dll";
    std::filesystem::copy_file(*built, alone);
    // Cleared first, so that the code checked below comes from this load.
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(platform::Utf8ToWide(alone.string()).c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_DLL_INIT_FAILED);
    EXPECT_FALSE(IsMapped(alone.string()));
}

}  // namespace
