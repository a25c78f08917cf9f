#pragma once
// A fixed support on a profile: a block first inserted on the ground line at its station,
// then set on the first pipe over it, with an ordinate through the station that shows its
// marking when the option asks. Its record is stored with the block.

#include "model/network/records/FixedSupportInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfFixedSupport;

class CProfFixedSupportPropFiller : public IPropFiller {
public:
    explicit CProfFixedSupportPropFiller(CProfFixedSupport* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfFixedSupport* m_object;
};

class CProfFixedSupportTreeItemFiller : public ITreeFiller {
public:
    explicit CProfFixedSupportTreeItemFiller(CProfFixedSupport* object) : m_object(object) {}
    const CString& GetTypeName() override;
    // The record's name, in one text overwritten on every call.
    const CString& GetItemName() override;

private:
    CProfFixedSupport* m_object;
};

class CProfFixedSupport
    : public CProfKindObject<CProfFixedSupport, FixedSupportInfo, CProfFixedSupportPropFiller,
                             CProfFixedSupportTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;
    // On the profile a fixed support is marked by its name.
    explicit CProfFixedSupport(const FixedSupportInfo& info);

    static const ProfKind& Kind() { return kProfFixedSupportKind; }

    // A copy of the record whose ordinate text is its name.
    void SetInfo(const FixedSupportInfo& info);

    // "nafig" for the graphics; "support_map", "ordinate" and "COORD" for the extended data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // "ordinate" must be there and names the record; nothing changes without it.
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

    // Null until drawn or read; a copy keeps it.
    AcDbObjectId& GetOrdinateId() { return m_ordinateId; }

private:
    AcDbObjectId m_ordinateId;
};

}  // namespace wl::profile
