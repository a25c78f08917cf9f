#include "warmline/plan-commands/topo/TopoImport.h"

#include <string_view>
#include <vector>

#include "import/contract/TopoExports.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/rx/DynamicLinker.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

constexpr wchar_t kTopoplanEnabler[] = L"TopoplanObj.dbx";
constexpr wchar_t kTopoplanImporter[] = L"TopoplanImport.dll";
constexpr wchar_t kCredoImporter[] = L"CredoImport.dll";
constexpr wchar_t kTopoplanMissing[] =
    L"Не найден компонент для импорта топографических объектов программы \"Топоплан2011\"";
constexpr wchar_t kCredoMissing[] =
    L"Не найден компонент для импорта топографических объектов программы CREDO \"Топоплан\"";

// The plug-in's resources are its own module. Its path is read wide: a folder named in
// letters outside the code page must still find the importers.
CString PluginFolder() {
    std::vector<wchar_t> path(32768, L'\0');
    const DWORD length =
        GetModuleFileNameW(DialogResources(), path.data(), static_cast<DWORD>(path.size()));
    if (length == 0 || length >= path.size()) return CString();
    const std::wstring_view folder = platform::SplitPath({path.data(), length}).folder;
    return CString(folder.data(), static_cast<int>(folder.size()));
}

class Library {
public:
    explicit Library(const CString& path) : m_module(LoadLibraryW(path.GetString())) {}
    ~Library() {
        if (m_module != nullptr) FreeLibrary(m_module);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    VazizoVeruObjectsFunction Export() const {
        if (m_module == nullptr) return nullptr;
        return reinterpret_cast<VazizoVeruObjectsFunction>(
            GetProcAddress(m_module, kVazizoVeruObjects));
    }

private:
    HMODULE m_module;
};

}  // namespace

bool RunTopoExporter(const CString& library, TopoImportResult& result) {
    // The records are freed only after the library is released: they hold nothing of it.
    TopoObjectList delivered;
    bool succeeded = false;
    {
        const Library loaded(library);
        const VazizoVeruObjectsFunction run = loaded.Export();
        if (run == nullptr) return false;
        succeeded = run(&delivered);
    }
    if (!succeeded) return delivered.empty();
    result.objects.insert(result.objects.end(), delivered.begin(), delivered.end());
    return true;
}

bool ImportTopoObjects(TopoImportResult& result) {
    result.error.Empty();
    const CString folder = PluginFolder();
    const CString enabler = folder + kTopoplanEnabler;
    if (acrxLoadModule(enabler.GetString(), true, false) &&
        !RunTopoExporter(folder + kTopoplanImporter, result)) {
        result.error = kTopoplanMissing;
        return false;
    }
    if (RunTopoExporter(folder + kCredoImporter, result)) return true;
    result.error = kCredoMissing;
    return false;
}

}  // namespace wl::plan
