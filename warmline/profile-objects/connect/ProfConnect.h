#pragma once
// A connection point of the route on a profile: a small ellipse at its profile position that
// reads as a circle of 0.075 m at the profile's scales, with an elevation note. Its name and
// branch angle are stored; the position comes back from the ellipse's centre.

#include "model/network/records/ConnectInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

class AcDbEllipse;
class CProfInfo;

namespace wl::profile {

class CProfConnect;

class CProfConnectPropFiller : public IPropFiller {
public:
    explicit CProfConnectPropFiller(CProfConnect* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfConnect* m_object;
};

// Every connection has the same caption.
class CProfConnectTreeItemFiller : public ITreeFiller {
public:
    explicit CProfConnectTreeItemFiller(CProfConnect*) {}
    const CString& GetTypeName() override;
    const CString& GetItemName() override;
};

class CProfConnect : public CProfKindObject<CProfConnect, ConnectInfo, CProfConnectPropFiller,
                                            CProfConnectTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;

    static const ProfKind& Kind() { return kProfConnectKind; }

    // The map is emptied, then "ProfNameMapKey" and "ConAngle"; the graphics keep "nafig".
    void Data2Map(CoreMap& map, DataType part) const override;
    // Both keys must be there; a name read before a missing angle stays.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;

    // The leader line of the elevation note; null until drawn or read.
    AcDbObjectId& GetNoteId() { return m_noteId; }

private:
    AcDbObjectId m_noteId;
};

// The ellipse centred on the connection's profile position, with semi-axes of 0.075 m at the
// vertical scale (along the mark axis) and at the horizontal one, no wider than it is high.
void ShapeConnectSymbol(const CProfInfo& info, const CProfConnect* connection,
                        AcDbEllipse* ellipse);

}  // namespace wl::profile
