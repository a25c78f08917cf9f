/*
 * Stores marks by vertex and remembers the vertices run through, so that a later profile's end
 * cannot replace a run's mark.
 */
#include "warmline/plan-model/VertexMarkWriter.h"

namespace wl {

void VertexMarkWriter::WriteEdge(std::span<const std::size_t> path, std::size_t i, double start,
                                 double end) {
    // In the path {4, 7, 9} only 7 is run through, and both edges write it as such.
    Write(path[i], start, i > 0);
    Write(path[i + 1], end, i + 2 < path.size());
}

void VertexMarkWriter::Write(std::size_t vertex, double mark, bool runsThrough) {
    if (runsThrough)
        m_through.insert(vertex);
    else if (m_through.contains(vertex))
        return;
    m_marks[vertex] = mark;
}

}  // namespace wl
