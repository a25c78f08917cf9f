/*
 * Hands loading and saving of the text format to the helpers of the base class.
 */
#include "geometry/dump/TxtGeometryFiller.h"

namespace kest::geometry {

bool CTxtGeometryFiller::Load(const wchar_t* path) { return loadRecords(path); }

bool CTxtGeometryFiller::Save(const wchar_t* path) const { return saveRecords(path); }

}  // namespace kest::geometry
