#pragma once
// The sliding supports of a collection by the abscissa of their place, so that a lookup
// along one trace segment reads the supports of its strip instead of every support.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace wl::plan {

class CSLSupport;

class CSLSupportPlaces {
public:
    // Takes in the supports appended to the collection since the last call.
    void CatchUp(const std::vector<std::shared_ptr<CSLSupport>>& objects);
    // The support's place may have changed; one not taken in yet is left to CatchUp.
    void Follow(const CSLSupport& support);
    // Positions in the collection shifted: everything is taken in again when next asked.
    void Forget();
    // The collection positions, ascending, of the supports placed at an abscissa from low to
    // high.
    std::vector<std::size_t> Within(double low, double high) const;

private:
    using ByAbscissa = std::multimap<double, std::size_t>;
    struct Entry {
        std::size_t position;
        // None for a support without a place.
        std::optional<ByAbscissa::iterator> placed;
    };

    void Place(const CSLSupport& support, Entry& entry);

    ByAbscissa m_byAbscissa;
    std::unordered_map<const CSLSupport*, Entry> m_entries;
    std::size_t m_taken = 0;
};

}  // namespace wl::plan
