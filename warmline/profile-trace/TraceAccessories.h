#pragma once
// What is drawn with a profile trace besides its polyline: the two channel lines of a channel
// laying, the ordinate and depth texts of a vertical trace, and the depth notes the trace
// keeps at their stations. Each is linked from the trace polyline by its handle, so that the
// next redraw moves it instead of drawing another; a link whose entity is gone counts as
// none. The trace entity is closed while these run.

class CKestObject;

namespace wl::profile {

class CProfTrace;

// Both lines at the trace, the top one raised by the channel height (1 m, in colour 1, when
// the segment has none); for another laying the lines are erased and unlinked.
bool DrawChannelLines(CKestObject* profile, CProfTrace& trace);
// The ordinate at the station, from the ground or the higher pipe end, whichever is higher,
// with the pipe depths beside it. False where the ground line does not reach.
bool DrawVerticalTraceMarks(CKestObject* profile, CProfTrace& trace);
// Moves the depth notes still on the trace where the ground reaches; the others are
// unlinked and left in the drawing.
bool UpdateDepthNotes(CProfTrace& trace);
// The depth notes from the trace entity's list; handles of entities gone are skipped.
bool LoadDepthNotes(CProfTrace& trace);
// The trace entity's links read again; erased entities give null ids.
void LoadTraceLinks(CProfTrace& trace);
// Stores the trace's depth notes as one text on its entity.
bool StoreDepthNoteLinks(CProfTrace& trace);

}  // namespace wl::profile
