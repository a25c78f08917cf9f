#pragma once
// A distance along a 3D curve, held as a class.

namespace kest::geometry {

class CDist3d {
public:
    CDist3d() = default;
    CDist3d(double distance) : m_distance(distance) {}

    operator double() const { return m_distance; }
    void Set(double distance) { m_distance = distance; }

private:
    double m_distance = 0.0;
};

}  // namespace kest::geometry
