#pragma once
// A sliding support of an overhead route on a profile: a dynamic block standing on the ground
// line at its station, with a traverse for each pipe high enough above it, and an ordinate
// through the station. Its record is stored with the block; the station and mark come back
// from the block's position, the traverse height from its first height property.

#include "model/network/records/SLSupportInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfSupport;

class CProfSupportPropFiller : public IPropFiller {
public:
    explicit CProfSupportPropFiller(CProfSupport* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfSupport* m_object;
};

class CProfSupportTreeItemFiller : public ITreeFiller {
public:
    explicit CProfSupportTreeItemFiller(CProfSupport*) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;
};

class CProfSupport : public CProfKindObject<CProfSupport, SLSupportInfo, CProfSupportPropFiller,
                                            CProfSupportTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;
    // The ordinate shows the support's name.
    explicit CProfSupport(const SLSupportInfo& info);

    static const ProfKind& Kind() { return kProfSupportKind; }

    // A copy of the record whose ordinate text is its name.
    void SetInfo(const SLSupportInfo& info);

    // "nafig" for the graphics; "ordinate", "COORD" and "dev-h" for the extended data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // "ordinate" must be there and names the record; nothing changes without it.
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

    // Null until drawn or read; a copy keeps it, so that a support taken in again moves its
    // ordinate instead of drawing another.
    AcDbObjectId& GetOrdinateId() { return m_ordinateId; }

private:
    AcDbObjectId m_ordinateId;
};

}  // namespace wl::profile
