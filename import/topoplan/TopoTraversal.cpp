/*
 * Finds the entities of the current drawing that carry Topoplan's marks and passes them to a
 * handler as their concrete classes. One filtered selection gives the list; its entities are then
 * opened for read one at a time, so a pointer handed to HandleEntity holds only until that call
 * returns. The first failing step throws and ends the traversal, and the selection set is freed on
 * the way out.
 */
#include <memory>
#include <typeinfo>

#include "import/support/Errors.h"
#include "import/topoplan/TopoEntityHandler.h"
#include "import/topoplan/TopoplanResource.h"
#include "platform/base/system/Exception.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"

namespace topoplan {
namespace {

struct ResBufRelease {
    void operator()(resbuf* chain) const { acutRelRb(chain); }
};

// A selection set of the current drawing, freed when it goes.
class SelectionSet {
public:
    SelectionSet() = default;
    ~SelectionSet() {
        // The name stays {0, 0} until acedSSGet succeeds, so only a set marked by Selected() is
        // given back.
        if (m_selected) acedSSFree(m_set);
    }
    SelectionSet(const SelectionSet&) = delete;
    SelectionSet& operator=(const SelectionSet&) = delete;

    ads_name& Name() { return m_set; }
    void Selected() { m_selected = true; }

private:
    ads_name m_set = {0, 0};
    bool m_selected = false;
};

// Topoplan's own objects by their type names, the others by their extended data.
void SelectTopoEntities(SelectionSet& set) {
    // The two -4 entries bracket an OR group: either the type name fits the pattern or the entity
    // has extended data of the named application.
    const std::unique_ptr<resbuf, ResBufRelease> filter(acutBuildList(
        -4, L"<OR", RTDXF0, L"IGG_*_OBJECT", 1001, L"IGG_Topoplan", -4, L"OR>", RTNONE));
    if (!filter) AfxThrowMemoryException();
    if (acedSSGet(L"_X", nullptr, nullptr, filter.get(), set.Name()) != RTNORM)
        throw Support::CError(IDS_NO_TOPOPLAN_SIGNS);
    set.Selected();
}

// typeid compares the exact class, so an object of a class derived from Class is not taken.
template <class Class>
bool Dispatch(const AcDbEntity* entity, CTopoEntityHandlerI& handler) {
    if (typeid(*entity) != typeid(Class)) return false;
    handler.HandleEntity(static_cast<const Class*>(entity));
    return true;
}

}  // namespace

void CheckCadResult(int result) {
    if (result != RTNORM) {
        CString code;
        code.Format(L"%d", result);
        throw Support::CError(IDS_CAD_CALL_ERROR, code);
    }
}

void CTopoEntityHandlerI::ForEachTopoEntity() {
    SelectionSet set;
    SelectTopoEntities(set);
    Adesk::Int32 length = 0;
    CheckCadResult(acedSSLength(set.Name(), &length));
    for (Adesk::Int32 index = 0; index < length; ++index) {
        ads_name name;
        CheckCadResult(acedSSName(set.Name(), index, name));
        AcDbObjectId id;
        if (const Acad::ErrorStatus es = acdbGetObjectId(id, name); es != Acad::eOk)
            throw Support::CErrorStatus(es);
        const AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead, false);
        if (entity.openStatus() != Acad::eOk) throw Support::CErrorStatus(entity.openStatus());
        const AcDbEntity* opened = entity.object();
        // The chain stops at the first class that fits. An entity of another class that passed the
        // filter is skipped without an error.
        Dispatch<topo::model::line_object>(opened, *this) ||
            Dispatch<topo::model::area_object>(opened, *this) ||
            Dispatch<topo::model::point_object>(opened, *this) ||
            Dispatch<topo::model::vector_object>(opened, *this) ||
            Dispatch<AcDbHatch>(opened, *this) || Dispatch<AcDbPolyline>(opened, *this);
    }
}

}  // namespace topoplan
