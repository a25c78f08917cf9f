/*
 * Picks the filler class for a format, so that callers need only the abstract interface.
 */
#include "geometry/dump/GeometryFiller.h"

#include "geometry/dump/BinGeometryFiller.h"
#include "geometry/dump/TxtGeometryFiller.h"

namespace kest::geometry {

CGeometryFiller::~CGeometryFiller() = default;

std::shared_ptr<CGeometryFiller> CGeometryFiller::Create(Format format) {
    switch (format) {
        case kText:
            return std::make_shared<CTxtGeometryFiller>();
        case kBinary:
            return std::make_shared<CBinGeometryFiller>();
    }
    // Reached for a value cast to Format that matches no enumerator.
    return nullptr;
}

}  // namespace kest::geometry
