/*
 * Turns a tree of layer filters into Xrecords in a dictionary and back. Writing flattens the tree
 * into a list with parents ahead of their children and stores one record per filter, its parent
 * given as an index into that list; reading walks the dictionary and links each filter to one
 * already read. The root is not stored: every read makes a new one, and the parent index -1 stands
 * for it. Both directions open the dictionary through one helper, which creates it only for
 * writing. Groups with unknown codes travel on the filter and are put back on the next write.
 */
#include "platform/db/tables/LayerFilter.h"

#include <algorithm>
#include <cwchar>
#include <map>

#include "platform/db/database/Database.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/Dictionary.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/Xrecord.h"

namespace {

constexpr const ACHAR* kFiltersKey = L"ACLYDICTIONARY";
constexpr const ACHAR* kRootName = L"All";
constexpr const ACHAR* kGroupClass = L"AcLyLayerGroup";
constexpr const ACHAR* kFilterClass = L"AcLyLayerFilter";

// The constructor's order matters: setName refuses once renaming is forbidden, so the name has to
// be set first.
class RootFilter : public AcLyLayerFilter {
public:
    RootFilter() {
        setName(kRootName);
        forbidRename();
    }
};

// The filters under the root in the order a walk from the root meets them, each with the
// index of its parent in that order (-1 for the root's own).
void Flatten(const AcLyLayerFilter* filter, int parentIndex,
             std::vector<std::pair<const AcLyLayerFilter*, int>>& flat) {
    const AcArray<AcLyLayerFilter*>& nested = filter->getNestedFilters();
    for (int i = 0; i < nested.length(); ++i) {
        flat.emplace_back(nested[i], parentIndex);
        // The entry just added is the last one, so size - 1 is the parent index for its children.
        // For a root holding A and C, with B inside A, the list becomes A -1, B 0, C -1.
        Flatten(nested[i], static_cast<int>(flat.size()) - 1, flat);
    }
}

// Compares addresses, not names, and counts the tree's own top as contained, so setFilters accepts
// the root as the current filter.
bool Contains(const AcLyLayerFilter* tree, const AcLyLayerFilter* filter) {
    if (tree == filter) return true;
    const AcArray<AcLyLayerFilter*>& nested = tree->getNestedFilters();
    for (int i = 0; i < nested.length(); ++i)
        if (Contains(nested[i], filter)) return true;
    return false;
}

std::wstring KeyOf(size_t index) {
    wchar_t key[16];
    // Zero padding gives keys of equal length for indexes up to 99999, so they sort as text in
    // index order: 12 becomes F00012 and stands after F00002.
    std::swprintf(key, 16, L"F%05zu", index);
    return key;
}

// The filters' dictionary in the layer table's extension dictionary, opened as asked;
// made when writing and it is not there.
Acad::ErrorStatus OpenFilterDictionary(AcDbDatabase* database, AcDb::OpenMode mode,
                                       AcDbObjectPointer<AcDbDictionary>& filters) {
    // The layer table is opened in the caller's mode because creating its extension dictionary
    // needs it open for write. When reading, a missing dictionary at either level gives
    // eKeyNotFound, which getFilters takes to mean that no filters are stored.
    AcDbObjectPointer<AcDbLayerTable> layers(database->layerTableId(), mode);
    if (layers.openStatus() != Acad::eOk) return layers.openStatus();
    if (layers->extensionDictionary().isNull()) {
        if (mode == AcDb::kForRead) return Acad::eKeyNotFound;
        if (const Acad::ErrorStatus es = layers->createExtensionDictionary(); es != Acad::eOk)
            return es;
    }
    AcDbObjectPointer<AcDbDictionary> extension(layers->extensionDictionary(), mode);
    if (extension.openStatus() != Acad::eOk) return extension.openStatus();
    AcDbObjectId id;
    if (extension->getAt(kFiltersKey, id) != Acad::eOk) {
        if (mode == AcDb::kForRead) return Acad::eKeyNotFound;
        auto* made = new AcDbDictionary;
        // The new dictionary belongs to the caller until setAt succeeds, so it is deleted on
        // refusal. Once accepted it is closed, which lets the open by id at the end use the
        // caller's mode.
        if (const Acad::ErrorStatus es = extension->setAt(kFiltersKey, made, id); es != Acad::eOk) {
            delete made;
            return es;
        }
        made->close();
    }
    return filters.open(id, mode);
}

// One stored filter read back: its kind, name, parent, layers and whether it is current,
// and the groups of no meaning here with their places.
struct StoredFilter {
    std::unique_ptr<AcLyLayerFilter> filter;
    int parent = -1;
    bool current = false;
    std::vector<std::pair<size_t, platform::db::GroupValue>> kept;
};

StoredFilter ReadFilter(const AcDbXrecord& record) {
    StoredFilter stored;
    resbuf* data = nullptr;
    record.rbChain(&data);
    const ResBufChain chain(data);
    size_t place = 0;
    // The place counts every item, known or not, so a kept group remembers its position in the
    // whole record and not just among the unknown ones.
    for (const resbuf* item = data; item != nullptr; item = item->rbnext, ++place) {
        switch (item->restype) {
            // Group 1 creates the object that the name and layer groups fill in, so it has to come
            // before them. A record without it returns a null filter, which getFilters passes
            // over. Any class name other than the group's makes a plain filter.
            case 1:
                if (std::wcscmp(item->resval.rstring, kGroupClass) == 0)
                    stored.filter = std::make_unique<AcLyLayerGroup>();
                else
                    stored.filter = std::make_unique<AcLyLayerFilter>();
                break;
            case 300:
                if (stored.filter) stored.filter->setName(item->resval.rstring);
                break;
            case 90:
                stored.parent = item->resval.rlong;
                break;
            case 290:
                stored.current = item->resval.rint != 0;
                break;
            case 330:
                if (auto* group = dynamic_cast<AcLyLayerGroup*>(stored.filter.get())) {
                    AcDbObjectId layer;
                    // A layer whose id cannot be obtained is left out of the group, and the rest
                    // of the record is still read.
                    if (acdbGetObjectId(layer, item->resval.rlname) == Acad::eOk)
                        group->addLayerId(layer);
                }
                break;
            default:
                if (platform::db::GroupValue group; platform::db::FromResBuf(*item, group))
                    stored.kept.emplace_back(place, std::move(group));
                break;
        }
    }
    return stored;
}

}  // namespace

// Deletes the whole subtree, as each nested filter does the same for its own. The parent's list is
// not touched, so a filter that is still nested must go through removeNested before a caller
// deletes it.
AcLyLayerFilter::~AcLyLayerFilter() {
    for (int i = 0; i < m_nested.length(); ++i) delete m_nested[i];
}

Acad::ErrorStatus AcLyLayerFilter::setName(const ACHAR* name) {
    if (!m_allowRename || name == nullptr || *name == L'\0') return Acad::eInvalidInput;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcLyLayerFilter::addNested(AcLyLayerFilter* filter) {
    // A filter has at most one parent, since two owners would both delete it. To move one, take it
    // out with removeNested first, which clears the parent.
    if (filter == nullptr || filter->m_parent != nullptr || filter == this)
        return Acad::eInvalidInput;
    // Names are compared exactly, case included, and only among siblings; the same name may occur
    // under different parents.
    for (int i = 0; i < m_nested.length(); ++i)
        if (m_nested[i]->m_name == filter->m_name) return Acad::eDuplicateKey;
    filter->m_parent = this;
    m_nested.append(filter);
    return Acad::eOk;
}

Acad::ErrorStatus AcLyLayerFilter::removeNested(AcLyLayerFilter* filter) {
    if (filter == nullptr || !m_nested.remove(filter)) return Acad::eInvalidInput;
    filter->m_parent = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus AcLyLayerGroup::addLayerId(const AcDbObjectId& id) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (m_layers.contains(id)) return Acad::eDuplicateKey;
    m_layers.append(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcLyLayerGroup::removeLayerId(const AcDbObjectId& id) {
    return m_layers.remove(id) ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcLyLayerFilterManager::getFilters(AcLyLayerFilter*& root,
                                                     AcLyLayerFilter*& current) {
    // The tree stays in a unique_ptr until the end, so an early error return frees it and leaves
    // both output arguments unset.
    auto tree = std::make_unique<RootFilter>();
    AcLyLayerFilter* chosen = tree.get();
    AcDbObjectPointer<AcDbDictionary> filters;
    const Acad::ErrorStatus es = OpenFilterDictionary(m_database, AcDb::kForRead, filters);
    if (es != Acad::eOk && es != Acad::eKeyNotFound) return es;
    if (es == Acad::eOk) {
        std::vector<AcLyLayerFilter*> read;
        const std::unique_ptr<AcDbDictionaryIterator> entries(filters->newIterator());
        for (; !entries->done(); entries->next()) {
            AcDbObjectPointer<AcDbXrecord> record(entries->objectId(), AcDb::kForRead);
            if (record.openStatus() != Acad::eOk) continue;
            StoredFilter stored = ReadFilter(*record);
            if (!stored.filter) continue;
            // Only filters already accepted are in the list, so an index is used if it points to
            // an earlier one. With two filters read, 0 and 1 are valid, while -1 or 2 puts the
            // filter directly under the root.
            AcLyLayerFilter* parent =
                stored.parent >= 0 && stored.parent < static_cast<int>(read.size())
                    ? read[stored.parent]
                    : tree.get();
            AcLyLayerFilter* filter = stored.filter.get();
            // Ownership passes to the parent only on success. When a duplicate sibling name is
            // refused, the unique_ptr still holds the filter and deletes it; otherwise it must be
            // released below, or the filter would be deleted twice.
            if (parent->addNested(stored.filter.get()) != Acad::eOk) continue;
            for (auto& [place, group] : stored.kept)
                filter->m_kept.push_back({place, std::move(group)});
            stored.filter.release();
            read.push_back(filter);
            if (stored.current) chosen = filter;
        }
    }
    current = chosen;
    root = tree.release();
    return Acad::eOk;
}

Acad::ErrorStatus AcLyLayerFilterManager::setFilters(AcLyLayerFilter* root,
                                                     AcLyLayerFilter* current) {
    // Checked before anything is opened, so a bad argument leaves the stored filters as they were.
    // A null current filter is allowed.
    if (root == nullptr || (current != nullptr && !Contains(root, current)))
        return Acad::eInvalidInput;
    AcDbObjectPointer<AcDbDictionary> filters;
    if (const Acad::ErrorStatus es = OpenFilterDictionary(m_database, AcDb::kForWrite, filters);
        es != Acad::eOk)
        return es;
    // The ids are gathered first and the iterator is gone before the loop below removes entries,
    // so the dictionary never changes under a running walk.
    std::vector<AcDbObjectId> old;
    {
        const std::unique_ptr<AcDbDictionaryIterator> entries(filters->newIterator());
        for (; !entries->done(); entries->next()) old.push_back(entries->objectId());
    }
    for (const AcDbObjectId& id : old) {
        filters->remove(id);
        AcDbObjectPointer<AcDbObject> record(id, AcDb::kForWrite);
        if (record.openStatus() == Acad::eOk) record->erase();
    }
    std::vector<std::pair<const AcLyLayerFilter*, int>> flat;
    Flatten(root, -1, flat);
    for (size_t i = 0; i < flat.size(); ++i) {
        const auto& [filter, parent] = flat[i];
        std::vector<platform::db::GroupValue> data;
        auto add = [&](int code, platform::db::Value value) {
            data.push_back({code, std::move(value)});
        };
        add(1, std::wstring(filter->isIdFilter() ? kGroupClass : kFilterClass));
        add(300, std::wstring(filter->name()));
        add(90, Adesk::Int32(parent));
        // The root has no record, so if it is current, or current is null, every filter gets 0
        // here and getFilters falls back to the root.
        add(290, Adesk::Int16(filter == current ? 1 : 0));
        if (const auto* group = dynamic_cast<const AcLyLayerGroup*>(filter))
            for (int layer = 0; layer < group->layerIds().length(); ++layer)
                add(330, group->layerIds()[layer]);
        // Kept groups are in ascending place order, so each insertion counts on the earlier ones
        // being in position. Place 2 lands between the name and the parent index. The min guards
        // against a list that has become shorter, for instance after layers were removed: place 9
        // in a list of 6 goes to the end.
        for (const AcLyLayerFilter::KeptGroup& kept : filter->m_kept)
            data.insert(
                data.begin() + static_cast<std::ptrdiff_t>(std::min(kept.place, data.size())),
                kept.group);
        const ResBufChain chain = platform::db::ToResBufChain(data);
        auto* record = new AcDbXrecord;
        AcDbObjectId id;
        Acad::ErrorStatus es = filters->setAt(KeyOf(i).c_str(), record, id);
        if (es == Acad::eOk) es = record->setFromRbChain(*chain);
        // A non-null id means the dictionary has taken the record, so it is closed even if filling
        // it failed; only a record that was never accepted is deleted here.
        if (id.isNull())
            delete record;
        else
            record->close();
        if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
}

AcLyLayerFilterManager* aclyGetLayerFilterManager(AcDbDatabase* database) {
    if (database == nullptr) return nullptr;
    static std::map<AcDbDatabase*, std::unique_ptr<AcLyLayerFilterManager>> managers;
    // The lookup inserts an empty entry for a database not met before, which the next line fills,
    // so repeated calls with the same pointer return the same manager.
    auto& manager = managers[database];
    if (!manager) manager = std::make_unique<AcLyLayerFilterManager>(database);
    return manager.get();
}
