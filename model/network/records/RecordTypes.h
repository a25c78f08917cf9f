#pragma once
// Enumerations of the placed-object records.

#include <cstdint>

namespace wl {

namespace CameraType {
enum State : std::int32_t { kExisting = 0, kProjected = 1 };
enum Type : std::int32_t { kPavilion = 1, kCavity = 2 };
enum Form : std::int32_t { kRound = 0, kRect = 1 };
enum Constr : std::int32_t { kCollect = 0, kMonoConcrete = 1, kMonoBrick = 2 };
enum Placement : std::int32_t { kOnRoad = 0, kOffRoad = 1, kNoBuilding = 2 };
}  // namespace CameraType

namespace CompensatorInfoType {
// Direction of the compensator's loop.
enum Side : std::int32_t { kLeft = 0, kUp = 1, kRight = 2, kDown = 3 };
enum Type : std::int32_t { kUShaped = 0, kBellows = 1 };
}  // namespace CompensatorInfoType

namespace ProfInfoType {
// The ground surface of an object: 1 the design surface, any other value the existing one.
enum Type : std::int32_t { kExistingSurface = 0, kDesignSurface = 1 };
// Which value fixes the height of an object.
enum Location : std::int32_t { kDepth = 0, kHeight = 1, kSeaLevelMark = 2 };
}  // namespace ProfInfoType

}  // namespace wl
