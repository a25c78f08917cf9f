/*
 * Makes a copied device take over the values and the entity id while its fillers stay bound to the
 * copy itself. Both copying paths go through Assign, so a new field has to be added there.
 */
#include "warmline/trace-cuts/TraceCutDevice.h"

namespace wl {

TraceCutDevice::TraceCutDevice() = default;

TraceCutDevice::TraceCutDevice(const CString& purpose, const CString& name, const CString& gost,
                               const CString& view2d, const CString& view3d)
    : purpose(purpose), name(name), gost(gost), view2d(view2d), view3d(view3d) {}

// The fillers come from their member initialisers with this device's address, and must exist
// before Assign sets the id.
TraceCutDevice::TraceCutDevice(const TraceCutDevice& other) : CObjPropBinder(other) {
    Assign(other);
}

TraceCutDevice& TraceCutDevice::operator=(const TraceCutDevice& other) {
    Assign(other);
    return *this;
}

TraceCutDevice::~TraceCutDevice() = default;

void TraceCutDevice::Assign(const TraceCutDevice& other) {
    if (&other == this) return;
    SetObjectId(other.GetObjectId());
    purpose = other.purpose;
    name = other.name;
    gost = other.gost;
    x = other.x;
    y = other.y;
    z = other.z;
    parameters = other.parameters;
    view2d = other.view2d;
    view3d = other.view3d;
    readOnly = other.readOnly;
}

}  // namespace wl
