#pragma once
// Selection sets made by the program, and the pickfirst set: the entities that show
// selected with grips, which the next command may take as its selection.

#include <vector>

#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/SubentPath.h"

// Without a set: a new set, empty or holding the entity; with a set: the entity added to
// it (once). RTERROR for a name that is no entity or no set.
int acedSSAdd(const ads_name entity, const ads_name set, ads_name result);
// Adds a sub-entity of an entity.
int acedSSSubentAdd(const AcDbFullSubentPath& path, const ads_name set, ads_name result);
// RTERROR for a set that does not exist (or was freed before).
int acedSSFree(const ads_name set);
int acedSSLength(const ads_name set, Adesk::Int32* length);
// Each entity once, whole or with the sub-entities chosen of it.
int acedSSName(const ads_name set, Adesk::Int32 index, ads_name entity);
// RTERROR when the entity is not in the set.
int acedSSDel(const ads_name entity, const ads_name set);
int acedSSMemb(const ads_name entity, const ads_name set);
// A new list the caller releases: (RTLB, RTSHORT how it was chosen, RTENAME the entity,
// RTLONG its graphics marker (0 for a whole entity), RTLE).
int acedSSNameX(resbuf** details, const ads_name set, Adesk::Int32 index, Adesk::Int32 flags = 0);
// How many sub-entities of the entity at the index were chosen (0 for a whole one).
int acedSSSubentLength(const ads_name set, Adesk::Int32 index, Adesk::Int32* length);
int acedSSSubentName(const ads_name set, Adesk::Int32 index, Adesk::Int32 subentityIndex,
                     AcDbFullSubentPath& path);
// Makes the set's entities the pickfirst selection (a null set clears it); the second
// set, of sub-entities to show with grips, is taken as the real program does, unused.
int acedSSSetFirst(const ads_name pickfirst, const ads_name grips);
// New result buffers that the caller releases: each names a new set (RTPICKS) that the
// caller frees, of the pickfirst selection and of the grips, or is RTNONE when that is
// empty. The pickfirst selection stays as it is. Either pointer may be null.
int acedSSGetFirst(resbuf** gset, resbuf** pset);

namespace platform::ed {

struct PickFirst {
    std::vector<AcDbObjectId> entities;
    std::vector<AcDbFullSubentPath> subentities;
};

const PickFirst& pickFirstSelection();
// While a command flagged ACRX_CMD_USEPICKSET or ACRX_CMD_REDRAW runs, the pickfirst
// selection is offered to its first interactive selection, which takes it instead of asking;
// taking it clears it, unless it is `kept` (ACRX_CMD_REDRAW).
void offerPickFirst(bool offered, bool kept = false);
bool pickFirstOffered();
bool pickFirstKept();
// The offered pickfirst entities, which the selection then no longer holds unless they are
// kept; none when nothing is offered.
std::vector<AcDbObjectId> takeOfferedPickFirst();
// Selection sets not yet freed; a program that frees what it makes leaves none.
size_t openSelectionSets();

}  // namespace platform::ed
