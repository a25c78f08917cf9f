#pragma once
// Keeps the links between drawing objects and their labels (separate text entities in model
// space that show one of an object's values), and creates, updates and reads labels for the
// object's driver. A link lives only on the label entity, in its extended data under the
// manager's key; the manager scans model space once for the labels of its kind and then finds
// an object's label by the object's handle.

#include <deque>
#include <list>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/params/CoreParam.h"
#include "core/params/LabelInfo.h"
#include "platform/db/entities/Entity.h"

class CKestObject;

class CLabelManager {
public:
    // Label type to the class names, or the application keys, of its labels.
    using KeyMap = std::map<int, std::vector<CString>>;

    CLabelManager() = default;
    CLabelManager(const CLabelManager& other);
    CLabelManager& operator=(const CLabelManager& other);
    virtual ~CLabelManager() = default;

    // Stores the object's label when `store`, else reads it.
    virtual bool SerializeLabel(CKestObject* object, AcDbEntity* entity, CoreMap& map, bool store);
    virtual bool StoreObject(CKestObject* object, AcDbEntity* entity, CoreMap& map);
    virtual bool LoadObject(CKestObject* object, AcDbEntity* entity, CoreMap& map);
    virtual CString GetLableKey() = 0;
    virtual CString GetLableClass() = 0;
    virtual int GetLableType() = 0;
    virtual int GetAdditionalInt(CKestObject* object);
    virtual double GetAdditionalReal(CKestObject* object);
    virtual AcGePoint3d GetAdditionalPoint(CKestObject* object);
    virtual void GetKeys(KeyMap& classes, KeyMap& keys);
    // A hook for changes to the label after its update.
    virtual bool UpdateLabelEntity(CKestObject* object, AcDbEntity* label, CoreMap& map);
    // True: the object's existing label is erased with its link and none is made.
    virtual bool IsNeedErased() const;
    virtual bool LoadLabel(CKestObject* object, CoreMap& map, AcDbEntity* label,
                           LabelInfo& info) = 0;
    virtual AcDbEntity* CreateLabel(CKestObject* object, CoreMap& map) = 0;
    virtual bool UpdateLabel(CKestObject* object, CoreMap& map, LabelInfo& newInfo,
                             LabelInfo& oldInfo, AcDbEntity* label) = 0;

    // Rebuilds the list from model space of the working drawing.
    bool LoadLabels();
    const std::list<LabelInfo>& GetLabels() const { return m_labels; }
    // The object's records, in list order.
    template <class Visit>
    void ForEachLabelOf(const AcDbHandle& object, Visit visit) const {
        if (const auto found = m_index.find(object.value()); found != m_index.end())
            for (const Record& record : found->second) visit(*record);
    }
    // The records that name the label entity, in no order.
    template <class Visit>
    void ForEachLinkTo(const AcDbHandle& label, Visit visit) const {
        if (const auto found = m_byLabel.find(label.value()); found != m_byLabel.end())
            for (const Record& record : found->second) visit(*record);
    }

protected:
    // True: a missing label is no error.
    virtual bool IsEaseControll() const;

    // The object's first recorded label when it resolves to an entity that is not erased.
    bool GetLabel(AcDbEntity* entity, AcDbObjectId& labelId, LabelInfo& info) const;
    // As GetLabel, and the record leaves the list once its handle resolves; false then when
    // the label was erased.
    bool PopLabel(AcDbEntity* entity, AcDbObjectId& labelId, LabelInfo& info);
    bool SetLableToXData(AcDbObject* label, const LabelInfo& info, const CString& key);
    bool GetLableFromXData(const AcDbObject* label, LabelInfo& info, const CString& key);
    bool CheckLabelKeys(const KeyMap& classes, const KeyMap& keys) const;
    // The entity's class name or its DXF name is one of the names.
    bool CheckEntType(const std::vector<CString>& classes, const AcDbEntity* entity) const;

private:
    using Record = std::list<LabelInfo>::iterator;

    // The first record of the object's, or null.
    const Record* FirstRecord(const AcDbHandle& object) const;
    void Append(const LabelInfo& info);
    void IndexByLabel(Record record);
    void Unindex(Record record);
    void RemoveFirst(const AcDbHandle& object);
    // Puts a popped record back before the object's other records.
    void Restore(const LabelInfo& info);
    bool StoreExisting(CKestObject* object, CoreMap& map, LabelInfo& info, const LabelInfo& old,
                       const AcDbObjectId& labelId);
    bool StoreNew(CKestObject* object, CoreMap& map, LabelInfo& info);

    std::list<LabelInfo> m_labels;
    // Object handle to its records in list order, so that finding an object's label does not
    // walk the list.
    std::unordered_map<Adesk::UInt64, std::deque<Record>> m_index;
    // Label handle to the records naming it, so that a label's owner is found without a walk.
    std::unordered_map<Adesk::UInt64, std::vector<Record>> m_byLabel;
};
