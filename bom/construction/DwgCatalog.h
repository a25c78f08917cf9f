#pragma once
// The drawing's own copy of the properties of the devices placed in it, by device key. It
// is read from the working drawing and written back whole after every addition, as one XML
// text in a CDeviceDwgNode under "DEVICES" of the dictionary "KEST_DATA".

#include <map>
#include <optional>
#include <string>

#include "bom/shared/DeviceInterfaces.h"

class CMarkup;
class AcDbObjectId;

class CDwgCatalog {
public:
    using DeviceMap = std::map<CString, ParamMap>;

    // Replaces the catalogue by the drawing's copy; a drawing without one has an empty
    // catalogue and gets its copy when a device is first added. An entry "DEVICES" of another
    // class is left alone and gives false.
    bool Load();
    // Sets the key's entry and rewrites the drawing's copy; the entry stays in memory when
    // the write fails.
    bool AddDevice(const CString& key, const ParamMap& properties);
    // From memory only.
    bool GetDevice(const CString& key, IDevice* device) const;
    // Removes the drawing's copy; "KEST_DATA" and the other entries in it stay.
    bool DeleteCache();

    const DeviceMap& GetDevices() const { return m_devices; }

private:
    enum class Stored { Read, Missing, Unreadable };

    bool Save() const;
    static Stored LoadFromCurDwg(CMarkup& document);
    static bool SaveToCurDwg(CString text);
    static bool GetNodeId(AcDbObjectId& id);

    DeviceMap m_devices;
    // Each device's element as the copy holds it, written when the device is set.
    std::map<CString, std::optional<std::wstring>> m_texts;
};
