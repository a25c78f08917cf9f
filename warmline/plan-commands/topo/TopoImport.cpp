/*
 * Collects topographic objects by loading importer libraries from the plug-in's folder, calling
 * their one export and appending what it delivers to the caller's result. ImportTopoObjects fixes
 * the order and picks the error text, while RunTopoExporter handles a single library. Objects
 * already in the result are kept, so a caller wanting a fresh list passes a fresh result.
 */
#include "warmline/plan-commands/topo/TopoImport.h"

#include "import/contract/TopoExports.h"
#include "platform/base/modules/ScopedLibrary.h"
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

// The plug-in's resources are its own module.
CString PluginFolder() { return CString(platform::ModuleFolder(DialogResources())); }

}  // namespace

bool RunTopoExporter(const CString& library, TopoImportResult& result) {
    // The records are freed only after the library is released: they hold nothing of it.
    TopoObjectList delivered;
    bool succeeded = false;
    {
        const platform::ScopedLibrary loaded(library.GetString());
        const auto run = loaded.Find<VazizoVeruObjectsFunction>(kVazizoVeruObjects);
        // Reached when the export cannot be found; the result is untouched and the caller reports
        // the component as not found.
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
    // Without the enabler the Topoplan step is skipped without an error, and the outcome rests on
    // CREDO alone.
    if (acrxLoadModule(enabler.GetString(), true, false) &&
        !RunTopoExporter(folder + kTopoplanImporter, result)) {
        result.error = kTopoplanMissing;
        return false;
    }
    if (RunTopoExporter(folder + kCredoImporter, result)) return true;
    // Topoplan's objects gathered above stay in the result even though the call fails.
    result.error = kCredoMissing;
    return false;
}

}  // namespace wl::plan
