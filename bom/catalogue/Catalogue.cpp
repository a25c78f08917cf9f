/*
 * Loads the device tables, keeps them by kind and document, and runs the dialogs that pick a row
 * from them. Load fills m_devices either from a database or from the cache file followed by the
 * workbooks whose stamps differ, then connects the column filter to the result. The ShowDevices
 * calls copy the wanted tables into m_workingTables and pass them to a modal dialog through
 * ShowChoice. The destructor writes the cache and the filter file, so changes reach the disk only
 * at the end of the object's life.
 */
#include "bom/catalogue/Catalogue.h"

#include <set>

#include "bom/catalogue/Catalog.h"
#include "bom/catalogue/CatalogueCache.h"
#include "bom/catalogue/DBTablesDlg.h"
#include "bom/catalogue/DatabaseTables.h"
#include "bom/catalogue/FileTimeStamp.h"
#include "bom/catalogue/NewDevSelectDlg.h"
#include "bom/specification/SpecConfig.h"
#include "bom/specification/SpecInstance.h"
#include "common/files/FileHelpers.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/modules/Resources.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "plinth/common/UnreadFileNotice.h"

namespace {

// The module's own resources current while its dialogs show.
class ModuleResources : public CAcModuleResourceOverride {
public:
    // The override lasts as long as the object, so each dialog is created and run within its
    // scope.
    ModuleResources() : CAcModuleResourceOverride(SpecInstance()) {}
};

std::vector<spec::StrTablePair> ReadWorkbook(const CString& path, bool& read) {
    CCatalog catalog(path, false, 0.0, false, false);
    std::vector<spec::StrTablePair> tables;
    read = catalog.GetData(tables);
    return tables;
}

}  // namespace

CCatalogue::CCatalogue()
    : m_format(std::make_unique<database::TFormat>()),
      m_columnFilter(std::make_unique<CColumnFilter>()) {}

CCatalogue::~CCatalogue() {
    m_format.reset();
    // Only LoadFromExcel sets m_modified, so a catalogue that came wholly from the cache or a
    // database is not written.
    if (m_modified) SaveXML();
    m_columnFilter->Save();
}

bool CCatalogue::Load(const CSpecConfigHolder& config, const CString& cachePath,
                      IProgressDlg* progress, const CString& databasePath, const CString& connect,
                      const CString& filterPath) {
    m_devices.clear();
    std::vector<CString> kinds;
    config.GetDevices(kinds);
    const bool database = IsDBAvailable(databasePath);
    // Must precede the workbooks, whose stamps are compared with the cached ones. The result can
    // be ignored: with nothing cached, every listed workbook is simply read.
    if (!database) LoadXML(cachePath);
    if (progress != nullptr) progress->SetRange(static_cast<int>(kinds.size()));
    if (database) {
        if (!LoadDatabase(databasePath, connect)) return false;
        // The database is read in one go, so the progress takes a single step whatever the number
        // of kinds.
        if (progress != nullptr) progress->Step();
    } else {
        for (const CString& kind : kinds) {
            if (!LoadFromExcel(config, kind)) return false;
            if (progress != nullptr) progress->Step();
        }
    }
    m_columnFilter->Load(filterPath);
    // The filter keeps the address of the member map and builds default column records from it, so
    // it sees the tables of a later Load as well.
    m_columnFilter->SetDevicesMap(&m_devices);
    return true;
}

bool CCatalogue::LoadDatabase(const CString& databasePath, const CString& connect) {
    // A description left from an earlier Load must not mix with the new one. The description is
    // read first because it tells ReadDatabaseTables what to fetch.
    m_format->clear();
    if (!database::ReadDatabaseXML(databasePath, *m_format)) {
        AfxMessageBox(L"Проверте формат данных в файле " + databasePath + L" !", MB_OK);
        return false;
    }
    if (!database::ReadDatabaseTables(connect, *m_format, m_devices)) {
        AfxMessageBox(L"Ошибка при доступе к базе данных!", MB_OK);
        return false;
    }
    return true;
}

bool CCatalogue::IsDBAvailable(const CString& path) const {
    return cmnCommonFuncs::IsFileExist(path);
}

bool CCatalogue::GetColunsToShow(const CString& kind, const CString& table,
                                 std::vector<CString>& columns) const {
    return m_columnFilter && m_columnFilter->GetColumnsToShow(kind, table, columns);
}

// An unknown kind gets the empty member rather than a temporary, so the returned reference stays
// valid. Unlike operator[], find adds no entry for it.
const spec::Docs& CCatalogue::GetDocs(const CString& kind) const {
    const auto documents = m_devices.find(kind);
    return documents != m_devices.end() ? documents->second : m_emptyDocs;
}

const std::vector<spec::StrTablePair>& CCatalogue::GetDevTables(const CString& kind,
                                                                const CString& document) const {
    const spec::Docs& documents = GetDocs(kind);
    const auto found = documents.find(document);
    return found != documents.end() ? found->second.tables : m_emptyTables;
}

bool CCatalogue::LoadXML(const CString& cachePath) {
    // Kept before the reading, since SaveXML needs the path also when there was no usable cache.
    m_cachePath = cachePath;
    if (spec::LoadCatalogueCache(cachePath, m_devices)) return true;
    // The workbooks are read again in its place; what only the cache held (a workbook gone
    // since) stays in its copy.
    m_leaveCacheAsIs =
        cmnCommonFuncs::KeepUnreadFile(
            cachePath,
            L"\nНе удалось прочитать каталог изделий \"%s\": он прочитан заново из книг "
            L"каталога, прежний файл сохранен как \"%s\".",
            L"\nНе удалось прочитать каталог изделий \"%s\", и его не удалось сохранить как "
            L"\"%s\": он прочитан заново из книг каталога, файл оставлен как есть.") ==
        cmnCommonFuncs::KeptBeside::kNotKept;
    return false;
}

// Returns false without touching the file when an unreadable cache could not be set aside.
bool CCatalogue::SaveXML() {
    return !m_leaveCacheAsIs && spec::SaveCatalogueCache(m_cachePath, m_devices);
}

bool CCatalogue::LoadFromExcel(const CSpecConfigHolder& config, const CString& kind) {
    CSpecConfigHolder::GostMap gosts;
    // A kind without workbooks is no error, and a workbook that fails only prints a message, so
    // one bad file does not stop the rest.
    if (!config.GetDeviceOption(kind, gosts)) return true;
    // A workbook several GOSTs list is read once, also when the read fails.
    std::set<CString> tried;
    for (const auto& [gost, record] : gosts) {
        for (const CString& path : record.GetDocs()) {
            // The set belongs to one kind: a workbook listed by two GOSTs of a kind is handled
            // once, but one listed under two kinds is handled for each.
            if (!tried.insert(path).second) continue;
            // Fetched anew for every path: while the kind has no entry this is the shared empty
            // map, and LoadExcel may have added the entry since.
            const spec::Docs& documents = GetDocs(kind);
            const auto cached = documents.find(path);
            // Only a document that is held and whose stamp still fits its file is skipped; a new
            // or changed one is read.
            if (cached != documents.end() && spec::CheckSumm(cached->second.check, path)) continue;
            m_modified = true;
            if (!LoadExcel(kind, path))
                acutPrintf(L"\nНе удалось загрузить каталог %s(%s)", kind.GetString(),
                           path.GetString());
        }
    }
    return true;
}

bool CCatalogue::LoadExcel(const CString& kind, const CString& path) {
    if (kind.IsEmpty() || path.IsEmpty()) return false;
    // Creates the entry at once, so a new workbook that cannot be read remains listed with an
    // empty stamp and no tables, while one from the cache keeps its old tables.
    spec::DocTables& document = m_devices[kind][path];
    // Taken before the reading: if the workbook changes meanwhile, the older stamp no longer fits
    // and the next Load reads it again.
    const auto stamp = spec::GetFileTimeStamp(path);
    if (!stamp) return false;
    bool read = false;
    // Read into a local first, so that a failure leaves the stored tables untouched.
    auto tables = ReadWorkbook(path, read);
    // A failed read keeps the old stamp, so that the next Load tries the workbook again.
    if (!read) return false;
    document.check = *stamp;
    document.tables = std::move(tables);
    return true;
}

// Looks through the kinds in map order, and a document filed under two kinds is reported under the
// first. The kind is overwritten on the way, so it means something only when the result is true.
bool CCatalogue::GetTablesByPath(const CString& document, std::vector<spec::StrTablePair>& tables,
                                 CString& kind) const {
    for (const auto& [name, documents] : m_devices) {
        kind = name;
        const auto found = documents.find(document);
        if (found == documents.end()) continue;
        tables = found->second.tables;
        return true;
    }
    return false;
}

bool CCatalogue::ShowDevices(const CString& document, std::map<CString, CString>& choice) {
    CString kind;
    if (!GetTablesByPath(document, m_workingTables, kind)) {
        // Not filed under any kind: the search's last kind would be a guess.
        kind.Empty();
        bool read = false;
        m_workingTables = ReadWorkbook(document, read);
        if (!read) return false;
    }
    return ShowChoice(kind, document, choice);
}

bool CCatalogue::ShowDevices(std::map<CString, CString>& choice) {
    std::pair<CString, database::TableFormat> chosen;
    {
        const ModuleResources resources;
        database::CDBTablesDlg tables(m_format.get());
        if (tables.DoModal() != IDOK) return false;
        // Copied out because the dialog ends with this block, while its choice is needed for the
        // lookup below.
        chosen = tables.GetSelection();
    }
    // The description's name serves as the kind and the chosen key as the document. If the loaded
    // data has no such pair, no row dialog opens.
    const spec::Docs& documents = GetDocs(chosen.second.name);
    const auto found = documents.find(chosen.first);
    if (found == documents.end()) return false;
    m_workingTables = found->second.tables;
    return ShowChoice(chosen.second.name, CString(), choice);
}

bool CCatalogue::ShowChoice(const CString& kind, const CString& document,
                            std::map<CString, CString>& choice) {
    const ModuleResources resources;
    // The working tables are a member, so they outlive the dialog that shows them.
    CNewDevSelectDlg dialog(kind, m_workingTables, document, &choice, m_columnFilter.get());
    return dialog.DoModal() == IDOK;
}
