#pragma once
// The terrain library's resources made current on the CAD program's resource stack for as
// long as a dialog of the library runs, and the previous ones restored after it.

namespace dtm {

class DtmResources {
public:
    DtmResources();
    ~DtmResources();
    DtmResources(const DtmResources&) = delete;
    DtmResources& operator=(const DtmResources&) = delete;
};

}  // namespace dtm
