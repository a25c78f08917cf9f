#pragma once
// A plan grid over the faces of a layer: each cell lists, in face order, the faces whose box,
// widened by a margin wider than every tolerance of the searches, meets it. A face of no plan
// area holds every point of its line, however far from the face, so it is in no cell and is
// asked everywhere. A search asks only those faces and the faces of the cells it touches and
// gets the same faces a scan of all would find.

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

    // The faces of the point's cell, in face order: those whose widened box may hold it,
    // save the faces of no plan area.
    std::span<const int> Near(const AcGePoint2d& point) const;

    // Calls `visit` with each face that may hold the point, in face order, until it returns
    // true; whether it did.
    template <class Visit>
    bool AnyNear(const AcGePoint2d& point, Visit visit) const {
        const std::span<const int> near = Near(point);
        auto cell = near.begin();
        auto line = m_lines.begin();
        while (cell != near.end() || line != m_lines.end()) {
            const bool fromCell = line == m_lines.end() || (cell != near.end() && *cell < *line);
            if (visit(fromCell ? *cell++ : *line++)) return true;
        }
        return false;
    }

    // Adds to `found` the faces whose widened box meets a cell that lies within `reach` (in
    // x and in y) of any of the points, and the faces of no plan area. Each such cell gives
    // its faces once, so a face comes as often as it has cells among them, in any order.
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
    // The faces of no plan area, in face order.
    std::vector<int> m_lines;
};

}  // namespace dtm
