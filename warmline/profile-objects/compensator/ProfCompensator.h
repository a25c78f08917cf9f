#pragma once
// A U-shaped or bellows compensator on a profile: one block on the pipe in the middle of its
// span, turned along the pipe. A U-shaped block is dynamic and shows the compensator's back
// ("Ширина") and, pointing up or down, its reach ("Высота") at the profile's scales; the
// bellows block only takes "bugFix". The block is chosen by type and side.

#include "model/network/records/CompensatorInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfCompensator;

class CProfJackPropFiller : public IPropFiller {
public:
    explicit CProfJackPropFiller(CProfCompensator* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfCompensator* m_object;
};

class CProfJackTreeItemFiller : public ITreeFiller {
public:
    explicit CProfJackTreeItemFiller(CProfCompensator* object) : m_object(object) {}
    const CString& GetTypeName() override;
    // The record's name, in one text overwritten on every call.
    const CString& GetItemName() override;

private:
    CProfCompensator* m_object;
};

class CProfCompensator : public CProfKindObject<CProfCompensator, CompensatorInfo,
                                                CProfJackPropFiller, CProfJackTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;

    static const ProfKind& Kind() { return kProfCompensatorKind; }

    bool IsUShaped() const { return GetInfo().GetType() == CompensatorInfoType::kUShaped; }
    // Up or down: the block shows its reach as well as its back.
    bool ShowsReach() const;

    // "pos" for the graphics; type, name, side, height, width and "COORD" for the extended
    // data; the block's sizes at the frame's scales for the parameters.
    void Data2Map(CoreMap& map, DataType part) const override;
    // Each part's keys must be there ("COORD" and a missing "Высота" aside); the sizes come
    // back in metres.
    bool Map2Data(const CoreMap& map, DataType part) override;
    // By type and side; "Error" for a side outside the four.
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;
};

}  // namespace wl::profile
