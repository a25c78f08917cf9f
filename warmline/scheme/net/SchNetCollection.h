#pragma once
// The nets of one drawing's diagram: found by a point of their axis, and as their axes'
// reactor they carry the pipe lines along with a moved, stretched or turned axis.

#include <vector>

#include "warmline/scheme/net/SchNet.h"
#include "warmline/scheme/pattern/SchCollection.h"

namespace wl::scheme {

class CSchNetCollection : public CSchCollection<CSchNet> {
public:
    explicit CSchNetCollection(const IObjectCache& cache);

    // The record of the first net whose axis holds the point, owned by the net; null when none.
    const SchNetData* FindNetAt(const kest::geometry::CPoint2d& point) const;
    // Copies of the records of every net whose axis holds the point, in collection order.
    void GetNetsAt(const kest::geometry::CPoint2d& point, std::vector<SchNetData>& nets) const;
    // Each pipe line of the reloaded net keeps its distance and angle to the axis, its start
    // measured from the axis start and its end from the axis end.
    static void RemapPipeLines(const CSchNet& held, CSchNet& reloaded);

protected:
    void CorrectEdited(const CSchNet& held, CSchNet& reloaded) override {
        RemapPipeLines(held, reloaded);
    }
    // The drawn ids stay the held net's.
    void TakeIn(CSchNet& held, const CSchNet& reloaded) override {
        held.SetInfo(reloaded.GetInfo());
    }
};

}  // namespace wl::scheme
