#pragma once
// The drawing's collision rule sets edited in the settings dialog on a copy, which the session
// takes and writes to the drawing only when the dialog ends with OK.

#include <vector>

#include "warmline/collisions/CollisionResult.h"
#include "warmline/collisions/MinDistances.h"

namespace wl {

class CWLDraft;

// True after OK, which searches again with the edited sets into the results. A list the drawing
// cannot store (too many sets or objects for the record) is refused with "Ошибка при записи данных
// в чертеж!" and the session keeps the sets it had, so that the drawing and the session still
// agree.
bool EditCollisionSettings(CWLDraft& draft, MinDistanceTable& table,
                           std::vector<CollisionResult>& results);

}  // namespace wl
