/*
 * Keeps one catalog in memory, moves it to and from its file and answers queries on it. Load
 * builds the types from the registered kinds, and the reader then adds the groups to the types of
 * the same name; Save passes the same list to the writer. Apart from Find, which follows a key
 * down the tree, the queries flatten a type into a list of tables and work on that. Pointers to
 * types, groups and tables point into this tree and must not be kept across a Load.
 */
#include "catalog/file/TolmarchHolder.h"

#include <algorithm>

#include "catalog/file/CatalogNames.h"
#include "catalog/file/CatalogReader.h"
#include "catalog/file/CatalogWriter.h"
#include "catalog/kinds/PipeKinds.h"
#include "catalog/tree/Lineage.h"

namespace kest::devices {

namespace {

// The type's tables level by level: those of the top groups first, then
// those of the second-level groups, and so on.
std::vector<CDeviceTable*> TablesOf(const CDeviceType* type) {
    std::vector<CDeviceTable*> tables;
    // An unknown type id arrives here as null and gives an empty list, so callers need no check of
    // their own.
    if (type == nullptr) return tables;
    std::vector<const CDeviceGroup*> level;
    for (const CDeviceGroup& group : type->GetGroups()) level.push_back(&group);
    while (!level.empty()) {
        // With top groups A and B, and C inside A, the first pass takes the tables of A and B and
        // collects C; the second takes those of C and finds no more groups.
        std::vector<const CDeviceGroup*> next;
        for (const CDeviceGroup* group : level) {
            for (const std::shared_ptr<CDeviceTable>& table : group->GetTables())
                tables.push_back(table.get());
            for (const CDeviceGroup& child : group->GetGroups()) next.push_back(&child);
        }
        level.swap(next);
    }
    return tables;
}

CDeviceTable* TableByPath(const std::vector<CDeviceTable*>& tables, const CString& path) {
    const auto found = std::find_if(tables.begin(), tables.end(), [&path](const CDeviceTable* t) {
        return t->GetShortPath() == path;
    });
    // When several tables share a path, the first in level order wins.
    return found != tables.end() ? *found : nullptr;
}

// Calls `visit` with the property map of every device of the tables.
template <class Visit>
void ForEachDeviceMap(const std::vector<CDeviceTable*>& tables, Visit visit) {
    for (const CDeviceTable* table : tables) {
        const detail::TableProps props = detail::PropsOf(*table);
        // A table without property definitions yields no maps, however many devices it has.
        if (props.definitions.empty()) continue;
        for (const CDevice& device : table->Get()) {
            // A new map for each device keeps values of the one before from showing through; the
            // visitor receives it by move and may keep it.
            std::map<CString, CString> map;
            detail::FillDeviceProps(props, device, map);
            visit(std::move(map));
        }
    }
}

}  // namespace

CTolmarchHolder::CTolmarchHolder() : m_Register(std::make_shared<DeviceRegister>()) {}

void CTolmarchHolder::Create() {
    // Appends to the list, so the caller has to empty it first or each kind would appear twice.
    for (const DeviceFactory factory : DeviceRegister::GetDeviceTypes()) {
        const std::shared_ptr<CDeviceInfo> kind = factory();
        CDeviceType& type = m_Types.emplace_back();
        type.SetName(kind->GetName());
        type.SetId(kind->GetId());
        std::list<CDeviceParameter> props;
        kind->GetBaseProps(props);
        type.SetBaseProps(props);
    }
}

bool CTolmarchHolder::Load(const CString& path) {
    // The types must exist before the file is read, because the reader only fills types it finds
    // by name. Since the old ones are dropped first, nothing of the previous catalog remains after
    // a failed load.
    m_Types.clear();
    Create();
    m_LoadError.Empty();
    CMarkup doc;
    if (!doc.Load(path))
        m_LoadError = doc.GetError();
    else if (!file::ReadCatalog(doc, m_Types))
        m_LoadError.Format(L"\"%s\" is no device catalog: its root element is not <%s>",
                           path.GetString(), file::kRoot);
    // Success is judged by the error text alone, so a new failure branch has to set one.
    return m_LoadError.IsEmpty();
}

bool CTolmarchHolder::Save(const CString& path) const {
    return file::WriteCatalog(m_Types).Save(path);
}

const CDeviceType* CTolmarchHolder::GetDeviceTypeById(int id) const {
    const auto found = std::find_if(m_Types.begin(), m_Types.end(),
                                    [id](const CDeviceType& type) { return type.GetId() == id; });
    return found != m_Types.end() ? &*found : nullptr;
}

CDeviceType* CTolmarchHolder::GetDeviceTypeById4M(int id) {
    // Reuses the const search; removing const is allowed here because this method itself runs on a
    // non-const holder.
    return const_cast<CDeviceType*>(std::as_const(*this).GetDeviceTypeById(id));
}

bool CTolmarchHolder::Find(const KeyDV& key, std::map<CString, CString>& props) const {
    // The first value is the type id. With the values 3, 12, 40 and the rest undefined, last
    // becomes 2, so group 12 is looked up in type 3 and table 40 in that group.
    const CDeviceType* type = GetDeviceTypeById(key.m_Values[0]);
    if (type == nullptr) return false;
    // The table id is the last value set; the values before it are groups.
    int last = KeyDV::_VALUES_COUNT - 1;
    while (last > 0 && key.m_Values[last] == KeyDV::_UNDEF_VAL) --last;
    // Only the type is given, so there is no table to look for.
    if (last == 0) return false;
    const CDeviceGroup* reached = nullptr;
    for (int level = 1; level < last; ++level) {
        const int id = key.m_Values[level];
        if (id == KeyDV::_UNDEF_VAL) continue;
        const CDeviceGroup* group =
            reached != nullptr ? reached->FindGroup(id) : type->FindGroup(id);
        // An id that is not found is skipped, and the search goes on from the last group reached.
        // With 3, 12, 99, 40 and no group 99 below 12, table 40 is looked for in group 12.
        if (group != nullptr) reached = group;
    }
    // Tables hang on groups only, so a key that leads to no group cannot name one.
    if (reached == nullptr) return false;
    const auto& tables = reached->GetTables();
    const auto table = std::find_if(tables.begin(), tables.end(), [&key, last](const auto& t) {
        return t->GetId() == key.m_Values[last];
    });
    return table != tables.end() && (*table)->GetDevicePropsMap(key.m_DeviceId, props);
}

bool CTolmarchHolder::GetTablesPathSetByType(int typeId, std::set<CString>& paths) const {
    paths.clear();
    for (const CDeviceTable* table : TablesOf(GetDeviceTypeById(typeId)))
        paths.insert(table->GetShortPath());
    return !paths.empty();
}

bool CTolmarchHolder::GetRegDocsSet(int typeId, std::set<CString>& docs) const {
    docs.clear();
    ForEachDeviceMap(TablesOf(GetDeviceTypeById(typeId)), [&docs](std::map<CString, CString> map) {
        // Devices whose map lacks this property are left out; the set merges equal documents.
        const auto doc = map.find(CPipeInfo::RegDocPropName);
        if (doc != map.end()) docs.insert(doc->second);
    });
    return !docs.empty();
}

bool CTolmarchHolder::GetDevicePropsMapsByRequest(
    const CDeviceInfoRequest& request, std::vector<std::map<CString, CString>>& maps) const {
    std::vector<CDeviceTable*> tables = TablesOf(GetDeviceTypeById(request.GetDeviceType()));
    if (tables.empty()) return false;
    if (!request.GetTargetTablePath().IsEmpty()) {
        CDeviceTable* target = TableByPath(tables, request.GetTargetTablePath());
        // An unknown path ends the query and does not fall back to all tables of the type.
        if (target == nullptr) return false;
        tables = {target};
    }
    ForEachDeviceMap(tables, [&](std::map<CString, CString> map) {
        // The check comes first because the move gives the map's content away.
        if (request.CheckDeviceProps(map)) maps.push_back(std::move(map));
    });
    return !maps.empty();
}

bool CTolmarchHolder::GetDevicePropsMapsByUser(HWND parent, int typeId, const CString& text,
                                               std::map<CString, CString>& props, CString&,
                                               CString* tablePath, bool flag,
                                               const CDeviceInfoRequest* request) const {
    const IDeviceSelectorUI* selector = GetDeviceSelectorUI();
    if (selector == nullptr) return false;
    const std::vector<CDeviceTable*> tables = TablesOf(GetDeviceTypeById(typeId));
    // A path that matches no table gives null, and the selection still goes ahead.
    CDeviceTable* initial =
        tablePath != nullptr && !tablePath->IsEmpty() ? TableByPath(tables, *tablePath) : nullptr;
    selector->SetHelp(m_pHelp);
    if (!selector->SelectDevice(tables, initial, text, flag, request, parent, props)) return false;
    // Reached only after a choice was made, so a cancelled selection leaves the caller's path as
    // it was.
    if (tablePath != nullptr) *tablePath = selector->GetSelectedTablePath();
    return true;
}

}  // namespace kest::devices
