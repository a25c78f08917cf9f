#pragma once
// The collection of a kind whose own collection is not built yet: its objects load from the
// entities that have the kind's entity class and extended data, write nothing to the drawing,
// and follow the user's edits through the reactor base.

#include <vector>

#include "core/collections/KestCollection.h"
#include "warmline/session/ReactorBase.h"
#include "warmline/session/standins/StandInObject.h"

namespace wl {

template <class Object>
class CStandInCollection : public CKestCollection<Object, std::vector>, public CKestBaseReactorWL {
public:
    explicit CStandInCollection(const IObjectCache& cache);

    void GetObjectIds(AcDbObjectIdArray& ids) override;
    bool HasData(const AcDbObjectId& id) override;
    bool UpdateData(const AcDbObjectId& id) override;
    bool AddData(const AcDbObjectId& id) override;
    bool EraseData(const AcDbObjectId& id) override;
    bool GetObjectHint(const AcDbObjectId& id, CString& hint) override;

    CString GetClassName() const override;
    IReactorCollection* GetReactorCollection() override { return this; }

    // No editor stands behind a stand-in.
    bool EditObject(const AcDbObjectId&) { return false; }
};

// Placeholders until the stand-ins are written.
template <class Object>
CStandInCollection<Object>::CStandInCollection(const IObjectCache&) {}
template <class Object>
void CStandInCollection<Object>::GetObjectIds(AcDbObjectIdArray&) {}
template <class Object>
bool CStandInCollection<Object>::HasData(const AcDbObjectId&) {
    return false;
}
template <class Object>
bool CStandInCollection<Object>::UpdateData(const AcDbObjectId&) {
    return false;
}
template <class Object>
bool CStandInCollection<Object>::AddData(const AcDbObjectId&) {
    return false;
}
template <class Object>
bool CStandInCollection<Object>::EraseData(const AcDbObjectId&) {
    return false;
}
template <class Object>
bool CStandInCollection<Object>::GetObjectHint(const AcDbObjectId&, CString&) {
    return false;
}
template <class Object>
CString CStandInCollection<Object>::GetClassName() const {
    return CString();
}

}  // namespace wl
