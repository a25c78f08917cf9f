#pragma once
// The marks the profiles leave at the trace vertices, written profile by profile in their
// gathering order.

#include <cstddef>
#include <span>
#include <unordered_set>

#include "warmline/plan-model/PlanModel.h"

namespace wl {

// A run keeps its own mark at the vertices it runs through: a profile that only starts or ends
// there, a branch's, meets the run at the run's height and takes the difference in its first
// piece, as a designer draws a branch leaving a run. Otherwise the mark written last holds.
class VertexMarkWriter {
public:
    explicit VertexMarkWriter(CPlanModel::VertexMarks& marks) : m_marks(marks) {}

    // The marks a profile along `path` gives the ends of its edge from the path's i-th vertex.
    void WriteEdge(std::span<const std::size_t> path, std::size_t i, double start, double end);

private:
    void Write(std::size_t vertex, double mark, bool runsThrough);

    CPlanModel::VertexMarks& m_marks;
    std::unordered_set<std::size_t> m_through;
};

}  // namespace wl
