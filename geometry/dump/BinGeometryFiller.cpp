/*
 * Loads and saves the binary format through the file helpers of the base class.
 */
#include "geometry/dump/BinGeometryFiller.h"

namespace kest::geometry {

bool CBinGeometryFiller::Load(const wchar_t* path) { return loadRecords(path); }

bool CBinGeometryFiller::Save(const wchar_t* path) const { return saveRecords(path); }

}  // namespace kest::geometry
