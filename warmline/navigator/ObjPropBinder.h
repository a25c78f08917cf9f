#pragma once
// What the navigator palette asks of every item it shows, without knowing its type: the rows
// of its property grid, the caption and kind of its tree item, and whether it lies on a route
// line. The tree keeps plain binder pointers, so each binder starts with a token that says
// whether its object is still constructed.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ui/windows/WinTypes.h"

class CMFCPropertyGridCtrl;
class CTreeCtrl;

namespace geometry {
class polyline2d;
}

namespace wl {

class CValidator {
public:
    CValidator() : m_self(this) {}
    // A copy refers to itself, never to the object it was copied from.
    CValidator(const CValidator&) : m_self(this) {}
    CValidator& operator=(const CValidator&) { return *this; }
    virtual ~CValidator();

    // False once the object's destructor has begun. Reading a token whose storage is gone
    // is the caller's fault: this is a guard, not a lifetime. It is asked of objects that may
    // have ended, which the sanitizer's type check would take for a fault.
    __attribute__((no_sanitize("vptr"))) bool IsValid() const { return m_self == this; }

private:
    const CValidator* volatile m_self;
};

class IPropFiller {
public:
    // Appends the object's rows; a null grid is ignored.
    virtual void FillProperties(CMFCPropertyGridCtrl* grid) = 0;
    // The entity that shows the object, or the null id.
    virtual AcDbObjectId GetObjectId() = 0;

protected:
    ~IPropFiller() = default;
};

class ITreeFiller {
public:
    // The texts live beyond the call; the caller copies them before the next one.
    virtual const CString& GetTypeName() = 0;
    virtual const CString& GetItemName() = 0;

protected:
    ~ITreeFiller() = default;
};

class CObjPropBinder : public CValidator {
public:
    virtual IPropFiller* GetPropFiller() = 0;
    virtual ITreeFiller* GetTreeFiller() = 0;
    virtual bool IsObjectOnLine(const geometry::polyline2d& line) const;
    // Adds the object's sub-items under its own item; the base adds none.
    virtual bool FillTree(CTreeCtrl* tree, HTREEITEM item, HTREEITEM lostItem);
};

}  // namespace wl
