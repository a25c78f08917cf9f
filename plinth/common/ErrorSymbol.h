#pragma once
// What custom entities of the system draw and show of themselves: the warning sign of an
// entity in error, the drawing context of such graphics, and property-palette helpers.

#include "platform/base/strings/CString.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/db/data/Color.h"
#include "platform/gi/WorldDraw.h"
#include "platform/rx/OpmPropMap.h"

namespace cmnDrawFuncs {

struct CDrawContext {
    // The background is black unless a context tells the editor's background of the space
    // (or the plot's) drawn into.
    CDrawContext(AcGiGeometry& geometry, AcGiSubEntityTraits& traits, AcGiContext* context);
    CDrawContext(const CDrawContext& other) = default;

    AcGiGeometry& geometry;
    AcGiSubEntityTraits& traits;
    AcCmEntityColor background;
};

// A filled exclamation mark in a filled frame of an equilateral triangle with rounded
// corners, upright on the screen, of the colour index; the traits are left as they were.
bool DrawErrorSymbol(AcGiWorldDraw* draw, const AcGePoint2d& center, unsigned short color,
                     double size);

}  // namespace cmnDrawFuncs

namespace cmnComProps {

// 0 and the entry's category for a dispatch id of the map, 1 (the category untouched) when the
// end marker comes first.
long FindCategoryByProperty(const ACAD_OPMPROPMAP_ENTRY* map, long dispId, int* category);

// True and a new string (the caller frees it) with the current language's name of a common
// entity property; false, `name` untouched, for any other dispatch id.
bool GetAcadEntityPropDisplayName(long dispId, BSTR* name);

}  // namespace cmnComProps

namespace cmnComPropsBase {

template <class Value>
unsigned short GetDynamicPropType();
template <>
inline unsigned short GetDynamicPropType<short>() {
    return VT_I2;
}
template <>
inline unsigned short GetDynamicPropType<long>() {
    return VT_I4;
}
template <>
inline unsigned short GetDynamicPropType<float>() {
    return VT_R4;
}
template <>
inline unsigned short GetDynamicPropType<double>() {
    return VT_R8;
}
template <>
inline unsigned short GetDynamicPropType<bool>() {
    return VT_BOOL;
}
template <>
inline unsigned short GetDynamicPropType<CString>() {
    return VT_BSTR;
}

// A string variant with its own copy of the text, owned by the caller; no memory left raises
// the out-of-memory COM error.
VARIANT PropValueToVariant(const CString& text);

}  // namespace cmnComPropsBase
