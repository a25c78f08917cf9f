#pragma once
// The placed devices and views of the current drawing, collected for one command by product
// name, and the interactive operations that insert devices, join them at their anchors, add
// views to them and build complex devices and their views. The drawing itself keeps
// everything: the collection only grows with what the operations place.

#include <map>
#include <memory>
#include <vector>

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/device/Armature.h"
#include "bom/dialogs/DeviceInfo.h"
#include "options/layers/LayerOptConfig.h"
#include "options/records/DeviceOpt.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"

class CCatalogue;
namespace tracing {
class CSystemRulesHolder;
}

class CDeviceViewManager {
public:
    using Collection = std::map<CString, std::vector<DeviceInfo>>;
    using ComplexMap = std::map<int, std::vector<DeviceInfo>>;
    CDeviceViewManager();
    ~CDeviceViewManager();
    CDeviceViewManager(const CDeviceViewManager&) = delete;
    CDeviceViewManager& operator=(const CDeviceViewManager&) = delete;

    // Every device and view of model space; false without a working drawing.
    bool Load();
    Collection& GetDevicesCollection() { return *m_devices; }
    // The record of the block reference, looked for under the name first; `out` stays as it
    // is when there is none.
    void GetDeviceById(DeviceInfo& out, const AcDbObjectId& id, const CString& name) const;
    // Clears `out` first.
    void GetDeviceDataByComplexNum(Collection& out, int complexNum) const;
    void GetDeviceDataByCollectionType(Collection& out, int collectionType) const;
    // Devices, not views, of the complex name, added to what `out` holds.
    void GetDeviceComplexByName(ComplexMap& out, const CString& complexName) const;

    // Devices chosen and placed one after the other, each carrying the record's complex
    // data, until the user cancels or a step fails.
    bool Insert(DeviceInfo& record, CCatalogue& catalogue, CDeviceConstructHolder& holder,
                const std::vector<double>& scales, CDeviceOpt& options, CLayerOptMap& layers);
    // One device of the record's parameters and the view, at the point, without asking.
    bool Insert(DeviceInfo& record, const cdView& view, const CString& blockNameBase,
                const AcGePoint3d& point, const AcGeMatrix3d& transform, CDeviceOpt& options);
    // New devices joined to the anchor nearest to where placed devices are picked.
    bool Assembly(CCatalogue& catalogue, CDeviceConstructHolder& holder,
                  const tracing::CSystemRulesHolder& rules, const std::vector<double>& scales,
                  CDeviceOpt& options, CLayerOptMap& layers);
    // Further views of picked devices, until the user cancels or a step fails.
    void InsertDeviceView(CDeviceConstructHolder& holder, const std::vector<double>& scales,
                          CDeviceOpt& options, CLayerOptMap& layers);
    // A complex of the next number: named by the user, its first device, then the devices
    // joined to its members.
    bool CreateComplexDevice(DeviceInfo& record, CCatalogue& catalogue,
                             CDeviceConstructHolder& holder,
                             const tracing::CSystemRulesHolder& rules,
                             const std::vector<double>& scales, CDeviceOpt& options,
                             CLayerOptMap& layers);
    // Views of complex members, a new complex view or one joined to a member's view; always
    // false.
    bool CreateComplexDeviceView(CCatalogue& catalogue, CDeviceConstructHolder& holder,
                                 const tracing::CSystemRulesHolder& rules,
                                 const std::vector<double>& scales, CDeviceOpt& options,
                                 CLayerOptMap& layers);

private:
    enum class Outcome { Done, Cancelled, Failed };
    // What every interactive operation is given.
    struct Settings {
        CCatalogue* catalogue;
        CDeviceConstructHolder& holder;
        const tracing::CSystemRulesHolder* rules;
        std::vector<double> scales;
        CDeviceOpt& options;
        CLayerOptMap& layers;
    };
    // A device the user picked, and where, in the current UCS.
    struct Picked {
        CArmature device;
        AcDbObjectId id;
        AcGePoint3d point;
    };

    Outcome PickDevice(const wchar_t* prompt, Picked& picked) const;
    Outcome ChooseDeviceView(const CArmature& device, bool offerOwnView, const Settings& settings,
                             cdView& view) const;
    bool InsertInteractive(const Settings& settings, const CArmature* joined, DeviceInfo& record,
                           const AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform,
                           bool applyScale);
    bool AssembleOnto(const Settings& settings, bool inheritComplex);
    // The collection's record of the picked device; false when it has none.
    bool FindRecord(const Picked& picked, DeviceInfo& record) const;
    // The picked device's anchor pair nearest to the picked point, and its block transform.
    void JoinPoint(const Picked& picked, AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform) const;
    // Places a view of the picked device for the record, under the pair and transform.
    bool PlaceView(const Picked& picked, const cdView& view, DeviceInfo& record,
                   const AcArray<AcGePoint3d>& pair, const AcGeMatrix3d& transform,
                   CDeviceOpt& options);
    // Writes the record's complex data and takes it into the collection.
    void Keep(DeviceInfo& record);
    int NextComplexNum() const;
    int NextComplexViewNum(int complexNum);

    std::unique_ptr<Collection> m_devices;
};

// The record of the device read from the entity, its id the entity's own; false unless it is
// a device whose parameters are at hand.
bool ReadDeviceInfo(const AcDbObject* entity, DeviceInfo& info);
