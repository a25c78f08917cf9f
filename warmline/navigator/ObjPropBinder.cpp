#include "warmline/navigator/ObjPropBinder.h"

namespace wl {

// A volatile store: the compiler would drop a plain one as dead once the object ends.
CValidator::~CValidator() { m_self = nullptr; }

bool CObjPropBinder::IsObjectOnLine(const geometry::polyline2d&) const { return false; }

bool CObjPropBinder::FillTree(CTreeCtrl*, HTREEITEM, HTREEITEM) { return true; }

}  // namespace wl
