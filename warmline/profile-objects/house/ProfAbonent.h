#pragma once
// A consumer's or a source's building on a profile: a hatched rectangle at the connection's
// station from the construction depth below its profile position to the construction height
// above it, with an elevation note and a depth line at the record's depth-mark point and an
// ordinate through the station. Its record is stored with the outline; the position and the
// construction sizes come back from the outline's vertices.

#include "model/network/records/AbonentInfo.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CProfAbonent;

class CProfHousePropFiller : public IPropFiller {
public:
    explicit CProfHousePropFiller(CProfAbonent* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfAbonent* m_object;
};

class CProfHouseTreeItemFiller : public ITreeFiller {
public:
    explicit CProfHouseTreeItemFiller(CProfAbonent* object) : m_object(object) {}
    const CString& GetTypeName() override;
    // The record's name, in one text overwritten on every call.
    const CString& GetItemName() override;

private:
    CProfAbonent* m_object;
};

class CProfAbonent : public CProfKindObject<CProfAbonent, AbonentInfo, CProfHousePropFiller,
                                            CProfHouseTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;

    static const ProfKind& Kind() { return kProfAbonentKind; }

    // Adds its keys to the map: "nafig" for the graphics; name, plan coordinates, depth,
    // height, sea-level mark, profile type, mark location, construction sizes, the connected
    // object's id as decimal text and the source flag for the extended data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // Every key but "COORD" must be there; what was read before a missing one stays.
    bool Map2Data(const CoreMap& map, DataType part) override;
    const CEntOptItem& GetDefOptions() const override;

    bool IsSource() const { return GetInfo().IsSource(); }
    void SetIsSource(bool source) { GetInfo().SetIsSource(source); }

    // The companions of the outline, null until drawn or read; a copy keeps them, so that a
    // building taken in again moves its notes instead of drawing more.
    AcDbObjectId& GetOrdinateId() { return m_ids.ordinate; }
    AcDbObjectId& GetHatchId() { return m_ids.hatch; }
    AcDbObjectId& GetDepthTextId() { return m_ids.depthText; }
    AcDbObjectId& GetDepthLineId() { return m_ids.depthLine; }
    AcDbObjectId& GetMarkNoteId() { return m_ids.markNote; }
    AcDbObjectId& GetMarkLineId() { return m_ids.markLine; }

private:
    struct Companions {
        AcDbObjectId ordinate, hatch, depthText, depthLine, markNote, markLine;
    };
    Companions m_ids;
};

}  // namespace wl::profile
