#pragma once
// The base of every object of a hydraulic calculation: its id, its object type, and the
// operations through which a kind converts between its fields, its exchange record, its
// rows in a property grid and its object in the Zulu network.

#include "converters/zulu/ValueConversions.h"
#include "platform/com/ZuluComNetOcx.h"

class CMFCPropertyGridCtrl;

namespace zuluRunner {

// Passed by value: each call holds its own reference while it runs.
using ZuluNetwork = ZuluComNetOcx::IZCNNetworkPtr;

class CZuluObject {
public:
    static const CString ObjTypeKey;  // "ObjType"
    static const CString IDkey;       // "ID"

    CZuluObject(long id, int objType);
    // No id yet (-1).
    explicit CZuluObject(int objType);
    CZuluObject(const CZuluObject& other);
    CZuluObject& operator=(const CZuluObject& other);
    virtual ~CZuluObject();

    virtual bool CreateObject(ZuluNetwork network) const = 0;
    virtual void Data2Net(ZuluNetwork network) const = 0;
    virtual void Net2Data(ZuluNetwork network) = 0;
    virtual bool Data2Info(CStringRecord& record) const = 0;
    virtual bool Info2Data(const CStringRecord& record) = 0;
    virtual bool Data2Grid(CMFCPropertyGridCtrl* grid, int& index) const = 0;
    virtual bool Grid2Data(CMFCPropertyGridCtrl* grid, const int& index) = 0;
    // Kinds without calculated values: `results` emptied, false.
    virtual bool GetResults(CStringRecord& results) const;
    virtual void ResetResults();

    long GetId() const { return m_id; }
    long GetObjType() const { return m_objType; }
    void SetId(long& id) { m_id = id; }

protected:
    // Sets "ObjType" to the object type.
    void WriteObjType(CStringRecord& record) const;
    // Whether the record has an "ObjType" that reads as this object's type.
    bool HoldsObjType(const CStringRecord& record) const;

private:
    long m_id;
    long m_objType;
};

}  // namespace zuluRunner
