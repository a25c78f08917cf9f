#pragma once
// The catalogue pick of a drain or air valve's fittings: for each net the first row whose
// nominal size ("DN, мм", within 1) is the branch size for the net's main pipe, "fat-pipe-diam"
// over a main pipe wider than "threshold-diam", else "thin-pipe-diam". The valve and its
// branch pipe of a net are so chosen for the same size.

#include "warmline/plan-nodes/catalogue/CatalogueSelector.h"

namespace wl::profile {

class CValveSelector final : public CBaseSelector {
public:
    // The device name is "Вентиль" for the valves, else the pipes'; all three stay the
    // caller's.
    CValveSelector(const SelectorPipes* pipes, const CString* deviceName, const CString* document)
        : CBaseSelector(pipes, deviceName), m_document(document) {}

    // The row read as a valve, or a pipe for another device name.
    bool GetDeviceKey(const ParamMap& row, CString& key) const override;
    bool IsSuitable(const SelectorPipes::value_type& pipe, const ParamMap& row) const override;
    const CString& GetTableName() const override { return *m_document; }

private:
    const CString* m_document;
};

}  // namespace wl::profile
