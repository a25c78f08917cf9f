#pragma once
// What the block jigs share: their prompt, their input controls and their point sample.

#include "platform/ed/Jig.h"

namespace cmnJigs {

inline constexpr const wchar_t* kInsertionPrompt = L"\nУкажите точку вставки на рисунке: ";
// Enter is accepted and typed points keep their Z.
inline constexpr auto kPointControls = static_cast<AcEdJig::UserInputControls>(
    AcEdJig::kNullResponseAccepted | AcEdJig::kAccept3dCoordinates);

// Acquires the point; kNoChange when it equals the previous sample's, which it then becomes.
AcEdJig::DragStatus SamplePoint(AcEdJig& jig, AcGePoint3d& point, AcGePoint3d& previous);

}  // namespace cmnJigs
