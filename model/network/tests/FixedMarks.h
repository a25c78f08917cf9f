#pragma once
// A mark calculator with one design and one existing mark everywhere, either may be absent.

#include <optional>

#include "model/network/TraceModel.h"

namespace wl::test {

class FixedMarks : public IMarkCalculatorInterface {
public:
    FixedMarks(std::optional<double> design, std::optional<double> existing)
        : design(design), existing(existing) {}

    bool GetMark(const kest::geometry::CPoint2d&, double& mark, bool designSurface) override {
        const std::optional<double>& surface = designSurface ? design : existing;
        if (!surface) return false;
        mark = *surface;
        return true;
    }

private:
    std::optional<double> design;
    std::optional<double> existing;
};

}  // namespace wl::test
