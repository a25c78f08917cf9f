#pragma once
// A named group of entities, kept in the drawing's group dictionary under its name. The
// group is a persistent reactor of each of its entities, so an entity knows its groups.

#include <string>
#include <vector>

#include "platform/db/tables/imp/ObjectFields.h"

namespace platform::db {
template <class Record>
struct DxfField;
}

class AcDbGroup : public platform::db::FieldedObject<AcDbGroup> {
    ACRX_DECLARE_MEMBERS(AcDbGroup);

public:
    AcDbGroup() = default;
    explicit AcDbGroup(const ACHAR* description, bool selectable = true);

    // The key under which the group dictionary holds the group; empty outside it.
    const ACHAR* name() const;
    const ACHAR* description() const { return m_description.c_str(); }
    Acad::ErrorStatus setDescription(const ACHAR* description);
    bool isSelectable() const { return m_selectable; }
    Acad::ErrorStatus setSelectable(bool selectable);

    // The group must be open for write and in a database with the entity. eDuplicateKey
    // for an entity the group holds already; nothing is added then.
    Acad::ErrorStatus append(AcDbObjectId id);
    // Stops at the first entity refused, with its status.
    Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
    // eKeyNotFound for an entity the group does not hold.
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus remove(const AcDbObjectIdArray& ids);
    // The entities that are not erased, in order.
    Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;
    Adesk::UInt32 numEntities() const;
    bool has(const AcDbObjectId& id) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    static const platform::db::DxfObjectKind<AcDbGroup>& dxfKind();

protected:
    // The entities no longer know the group.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    std::wstring m_description;
    bool m_selectable = true;
    std::vector<AcDbObjectId> m_entities;
    mutable std::wstring m_name;
};
