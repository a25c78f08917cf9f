#pragma once
// The buildings of a frame placed again at its present geometry with the records they hold:
// what their update does after the record's store, for a re-layout that gives each building
// its own record back and so would write every record unchanged.

class CKestObject;

namespace wl::profile {

class CProfAbonentCollection;

// In collection order, as an update of each would run; the single results do not count.
void PlaceBuildingsAgain(const CProfAbonentCollection& buildings, CKestObject* frame);

}  // namespace wl::profile
