#pragma once
// Layer filters: a tree under the root filter "All" that the layer manager shows, and the
// filter that is current in it. Group filters list their layers by id. The tree is kept in
// the drawing, in the layer table's extension dictionary, so it is saved and read with it.

#include <memory>
#include <string>
#include <vector>

#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/ErrorStatus.h"

class AcDbDatabase;

class AcLyLayerFilter {
public:
    AcLyLayerFilter() = default;
    virtual ~AcLyLayerFilter();
    AcLyLayerFilter(const AcLyLayerFilter&) = delete;
    AcLyLayerFilter& operator=(const AcLyLayerFilter&) = delete;

    const ACHAR* name() const { return m_name.c_str(); }
    // eInvalidInput for an empty name or a filter that may not be renamed (the root).
    Acad::ErrorStatus setName(const ACHAR* name);
    bool allowRename() const { return m_allowRename; }
    AcLyLayerFilter* parent() const { return m_parent; }
    // The filter owns its nested filters and deletes them with itself.
    const AcArray<AcLyLayerFilter*>& getNestedFilters() const { return m_nested; }
    // Takes the filter over; eInvalidInput for a null filter or one nested elsewhere
    // already, eDuplicateKey for a name another nested filter has.
    Acad::ErrorStatus addNested(AcLyLayerFilter* filter);
    // Hands the filter back to the caller.
    Acad::ErrorStatus removeNested(AcLyLayerFilter* filter);
    virtual bool isIdFilter() const { return false; }

protected:
    void forbidRename() { m_allowRename = false; }

private:
    friend class AcLyLayerFilterManager;

    // A stored group the filter does not know, with its place among the filter's groups.
    struct KeptGroup {
        size_t place;
        platform::db::GroupValue group;
    };

    std::vector<KeptGroup> m_kept;
    std::wstring m_name;
    bool m_allowRename = true;
    AcLyLayerFilter* m_parent = nullptr;
    AcArray<AcLyLayerFilter*> m_nested;
};

class AcLyLayerGroup : public AcLyLayerFilter {
public:
    // eDuplicateKey for a layer the group holds already; eNullObjectId for a null id.
    Acad::ErrorStatus addLayerId(const AcDbObjectId& id);
    Acad::ErrorStatus removeLayerId(const AcDbObjectId& id);
    const AcArray<AcDbObjectId>& layerIds() const { return m_layers; }
    bool isIdFilter() const override { return true; }

private:
    AcArray<AcDbObjectId> m_layers;
};

class AcLyLayerFilterManager {
public:
    explicit AcLyLayerFilterManager(AcDbDatabase* database) : m_database(database) {}

    // A copy of the drawing's tree, which the caller deletes by its root, and the current
    // filter within it (the root when none is chosen).
    Acad::ErrorStatus getFilters(AcLyLayerFilter*& root, AcLyLayerFilter*& current);
    // Stores the tree under the root and the current filter, which must lie in it
    // (eInvalidInput otherwise); the caller keeps the tree.
    Acad::ErrorStatus setFilters(AcLyLayerFilter* root, AcLyLayerFilter* current);

private:
    AcDbDatabase* m_database;
};

// The drawing's manager, null for a null database; it lives as long as the process.
AcLyLayerFilterManager* aclyGetLayerFilterManager(AcDbDatabase* database);
