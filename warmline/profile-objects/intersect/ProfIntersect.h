#pragma once
// A crossing utility on a profile: an ellipse at its station and mark, true to the vertical
// scale and of a conventional width, with a solid fill when it has no diameter, ellipses for
// its case and its clear distance, a mark note and an ordinate carrying its name.

#include "model/network/records/IntersectInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfIntersect;

class CProfIntersectPropFiller : public IPropFiller {
public:
    explicit CProfIntersectPropFiller(CProfIntersect* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfIntersect* m_object;
};

// An intersection shows under its name.
class CProfIntersectTreeItemFiller : public ITreeFiller {
public:
    explicit CProfIntersectTreeItemFiller(CProfIntersect* object) : m_object(object) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;

private:
    CProfIntersect* m_object;
    CString m_name;
};

// Width and height of one of the ellipses in drawing units: the width along the profile's
// stations, the height along its marks.
struct EllipseSize {
    double width = 0.0;
    double height = 0.0;
};

class CProfIntersect
    : public CProfKindObject<CProfIntersect, IntersectInfo, CProfIntersectPropFiller,
                             CProfIntersectTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;
    // A copy starts with no sizes and no companions; an assignment keeps its own.
    CProfIntersect(const CProfIntersect& other) : CProfKindObject(other) {}
    CProfIntersect& operator=(const CProfIntersect& other) {
        CProfKindObject::operator=(other);
        return *this;
    }
    ~CProfIntersect() override = default;

    static const ProfKind& Kind() { return kProfIntersectKind; }

    // "nafig" for the graphics; the crossing's values and "COORD" for the extended data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // The crossing's values in order, each set as it is read; "COORD" when there.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;

    double GetPipeWidth() const { return m_pipe.width; }
    double GetPipeHeight() const { return m_pipe.height; }
    double GetCaseWidth() const { return m_case.width; }
    double GetCaseHeight() const { return m_case.height; }
    double GetLightWidth() const { return m_light.width; }
    double GetLightHeight() const { return m_light.height; }
    void SetPipeWidth(double width) { m_pipe.width = width; }
    void SetPipeHeight(double height) { m_pipe.height = height; }
    void SetCaseWidth(double width) { m_case.width = width; }
    void SetCaseHeight(double height) { m_case.height = height; }
    void SetLightWidth(double width) { m_light.width = width; }
    void SetLightHeight(double height) { m_light.height = height; }

    AcDbObjectId& GetHatchId() { return m_hatchId; }
    AcDbObjectId& GetCaseId() { return m_caseId; }
    AcDbObjectId& GetLightId() { return m_lightId; }
    AcDbObjectId& GetNoteId() { return m_noteId; }
    AcDbObjectId& GetOrdinateId() { return m_ordinateId; }

private:
    EllipseSize m_pipe;
    EllipseSize m_case;
    EllipseSize m_light;
    AcDbObjectId m_hatchId;
    AcDbObjectId m_caseId;
    AcDbObjectId m_lightId;
    AcDbObjectId m_noteId;
    AcDbObjectId m_ordinateId;
};

}  // namespace wl::profile
