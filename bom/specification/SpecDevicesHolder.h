#pragma once
// The rows of a drawing's specification, by net: devices of one net whose configuration gives
// them one row name share that row. Filled from the device list file and the drawing's device
// block references; the devices changed on the way are kept to be written back.

#include <map>
#include <vector>

#include "bom/specification/SpecRecord.h"
#include "platform/db/ids/ObjectId.h"

class AcDbDatabase;

namespace spec {

class CSpecDevicesHolder {
public:
    using Records = std::vector<CRecord>;
    // By net key ("(net)description"), rows in the order they came.
    using NetMap = std::map<CString, Records>;

    // What an absent net gives.
    static const Records m_emptyRecVec;

    const NetMap& GetDevices() const { return m_devices; }
    NetMap& GetDevices4M() { return m_devices; }
    const Records& GetNetDevices(const CString& key) const;
    void GetSpecNetKey(const CSpecDevice& device, CString& key) const;

    // Fills the row's empty texts for the device from the configuration the host's sink
    // gives, after the sink refreshed the device from the drawing's catalogue; false without
    // sink, configuration or record, or when a column template cannot be filled.
    bool CreateGroup(CSpecDevice& device, CRecord& record);
    // Reads the device of the block reference and files it; false when it is no
    // specification device.
    bool AddDeivce(AcDbObjectId id);
    // Into the net's row of the record's name, or the record joins the net with the device.
    void AddDeivce(const CSpecDevice& device, CRecord& record);
    // Unless the net has a row of that name already; always true.
    bool AddGroup(const CString& key, const CRecord& record);
    // False when the net or the row is absent; the net stays.
    bool DeleteDevice(const CString& key, const CString& name);
    // From the net of the key (the first when there is none) to the last; the key becomes the
    // net of the row found. Pointers stay valid until the net's rows change.
    CRecord* FindRecByIndex(int index, CString& key);
    CRecord* FindRecByName(const CString& key, const CString& name);

    void CalcDevices();
    void CalcDevicesWithStock();
    // Copies of the devices placed in the drawing, the output cleared first.
    void GetRealDevices(std::vector<CSpecDevice>& devices) const;
    void SetObjectsToModifikate(const std::vector<CSpecDevice>& devices);
    std::vector<CSpecDevice>& GetObjectsToModifikate() { return m_toModify; }

    // Files the devices of the drawing's model space; false when it cannot be read.
    bool Load(AcDbDatabase* database);
    // Removes the rows without devices, and nets found without rows.
    void Clear();

private:
    template <class Match>
    CRecord* FindFrom(const CString& key, Match match, CString* foundKey);

    NetMap m_devices;
    std::vector<CSpecDevice> m_toModify;
};

}  // namespace spec
