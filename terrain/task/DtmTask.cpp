/*
 * Copies the given places into the task unless they are its own.
 */
#include "terrain/task/DtmTask.h"

namespace dtm {

void CDTMTask::SetPlaces(const Places& places) {
    if (&places != &m_places) m_places = places;
}

}  // namespace dtm
