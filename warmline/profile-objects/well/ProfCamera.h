#pragma once
// A thermal chamber on a profile: the open outline of its section under the ground line at its
// station (left wall, floor, right wall), the elevation note of its floor, the pipe depths
// left and right of it, and an ordinate that may carry its name.

#include "model/network/records/CameraInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfCamera;

class CProfWellPropFiller : public IPropFiller {
public:
    explicit CProfWellPropFiller(CProfCamera* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfCamera* m_object;
};

// A well shows under its name.
class CProfWellTreeItemFiller : public ITreeFiller {
public:
    explicit CProfWellTreeItemFiller(CProfCamera* object) : m_object(object) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    CProfCamera* m_object;
};

// The outline's horizontal size in millimetres: a round well's diameter, another's length.
double OutlineSize(const CameraInfo& info);
// The size read back from an outline into the dimension it was drawn from.
void SetOutlineSize(CameraInfo& info, double millimetres);

class CProfCamera : public CProfKindObject<CProfCamera, CameraInfo, CProfWellPropFiller,
                                           CProfWellTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;
    // A copy starts without a profile and without companions.
    CProfCamera(const CProfCamera& other) : CProfKindObject(other) {}
    // Takes the profile and the companions as well: an edited outline read back carries them.
    CProfCamera& operator=(const CProfCamera& other);
    ~CProfCamera() override = default;

    static const ProfKind& Kind() { return kProfWellKind; }

    // "nafig" for the graphics; the chamber's values, "name", "COORD" and the sizes of its
    // form for the extended data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // The chamber's values and "name" in order, each set as it is read, then the sizes of
    // the form read; "COORD" when there.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;

    AcDbObjectId& GetOrdinateId() { return m_ordinateId; }
    AcDbObjectId& GetNoteLineId() { return m_noteLineId; }
    AcDbObjectId& GetNoteId() { return m_noteId; }
    AcDbObjectId& GetLeftDepthId() { return m_leftDepthId; }
    AcDbObjectId& GetRightDepthId() { return m_rightDepthId; }

private:
    AcDbObjectId m_ordinateId;
    AcDbObjectId m_noteLineId;
    AcDbObjectId m_noteId;
    AcDbObjectId m_leftDepthId;
    AcDbObjectId m_rightDepthId;
};

}  // namespace wl::profile
