#pragma once
// A plan grid over the faces of a layer: each cell lists, in face order, the faces whose box,
// widened by a margin wider than every tolerance of the searches, meets it. A search asks
// only the faces of the cells it touches and gets the same faces a scan of all would find.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/ge/Point2d.h"
#include "terrain/surface/FaceTriangle.h"

namespace dtm {

class FaceGrid {
public:
    FaceGrid() = default;
    explicit FaceGrid(const std::vector<FaceTriangle>& faces);

    // Whether the grid was built over this many faces (none over no faces).
    bool Serves(std::size_t faces) const { return m_faces > 0 && m_faces == faces; }

    // The faces whose widened box may hold the point, in face order.
    std::span<const int> Near(const AcGePoint2d& point) const;

    // Adds to `found` the faces whose widened box meets a cell that lies within `reach` (in
    // x and in y) of any of the points. Each such cell gives its faces once, so a face comes
    // as often as it has cells among them, in any order.
    void NearPoints(std::span<const AcGePoint2d> points, double reach,
                    std::vector<int>& found) const;

    // A length about one cell across.
    double Cell() const { return m_cell; }

private:
    int Column(double x) const;
    int Row(double y) const;

    std::size_t m_faces = 0;
    double m_x0 = 0.0;
    double m_y0 = 0.0;
    double m_cell = 1.0;
    int m_columns = 0;
    int m_rows = 0;
    // The faces of cell k are m_entries[m_first[k]] up to m_entries[m_first[k + 1]].
    std::vector<int> m_first;
    std::vector<int> m_entries;
};

}  // namespace dtm
