#pragma once
// A collection for the tests of the reactor base and the collection template: its objects
// load from the entities that have the kind's entity class and extended data, write nothing
// to the drawing, and follow the user's edits through the reactor base.

#include <memory>
#include <vector>

#include "core/collections/KestCollection.h"
#include "warmline/session/ReactorBase.h"
#include "warmline/session/tests/PlainDriver.h"
#include "warmline/session/tests/PlainObject.h"

namespace wl {

template <class Object>
class CPlainCollection : public CKestCollection<Object, std::vector>, public CKestBaseReactorWL {
public:
    explicit CPlainCollection(const IObjectCache& cache);

    void GetObjectIds(AcDbObjectIdArray& ids) override;
    bool HasData(const AcDbObjectId& id) override;
    bool UpdateData(const AcDbObjectId& id) override;
    bool AddData(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;

    CString GetClassName() const override;
    IReactorCollection* GetReactorCollection() override { return this; }

    // No editor stands behind it.
    bool EditObject(const AcDbObjectId&) { return false; }

private:
    using Base = CKestCollection<Object, std::vector>;

    // The entity read again into the object at the current position, which is then written.
    bool RefreshCurrent(std::unique_ptr<Object> loaded);
    std::unique_ptr<Object> LoadTemporary(const AcDbObjectId& id);
};

template <class Object>
CPlainCollection<Object>::CPlainCollection(const IObjectCache& cache) {
    Base::SetDriver(new CPlainDriver<Object>);
    Base::SetLoader(new CCacheLoader<Object>(&cache));
}

template <class Object>
void CPlainCollection<Object>::GetObjectIds(AcDbObjectIdArray& ids) {
    // Watched from the newest object.
    for (auto object = Base::m_objects.rbegin(); object != Base::m_objects.rend(); ++object)
        ids.append((*object)->getObjectId());
}

template <class Object>
bool CPlainCollection<Object>::HasData(const AcDbObjectId& id) {
    return Base::Find(id) && Base::GetCurrent()->GetAction() != CKestObject::eNone;
}

template <class Object>
std::unique_ptr<Object> CPlainCollection<Object>::LoadTemporary(const AcDbObjectId& id) {
    Object* loaded = nullptr;
    Base::LoadObject(id, loaded);
    return std::unique_ptr<Object>(loaded);
}

template <class Object>
bool CPlainCollection<Object>::RefreshCurrent(std::unique_ptr<Object> loaded) {
    Object* current = Base::GetCurrent();
    if (loaded == nullptr || current == nullptr) return false;
    *current = *loaded;
    return Base::UpdateObject(current);
}

template <class Object>
bool CPlainCollection<Object>::UpdateData(const AcDbObjectId& id) {
    return Base::Find(id) && RefreshCurrent(LoadTemporary(id));
}

template <class Object>
bool CPlainCollection<Object>::AddData(const AcDbObjectId& id) {
    std::unique_ptr<Object> loaded = LoadTemporary(id);
    if (loaded == nullptr) return false;
    if (Base::Find(id)) return RefreshCurrent(std::move(loaded));
    // Already in the drawing: nothing is drawn.
    Base::m_objects.push_back(std::shared_ptr<Object>(std::move(loaded)));
    return true;
}

template <class Object>
bool CPlainCollection<Object>::EraseData(const AcDbObjectId& id) {
    return Base::Find(id) && Base::EraseObject(Base::GetCurrent());
}

template <class Object>
bool CPlainCollection<Object>::GetObjectHint(const AcDbObjectId& id, CString& hint) {
    if (!Base::Find(id)) return false;
    hint = DisplayText(Object::GetKind());
    return true;
}

template <class Object>
CString CPlainCollection<Object>::GetClassName() const {
    return CString(Object::GetKind().collectionClass);
}

}  // namespace wl
