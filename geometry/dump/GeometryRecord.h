#pragma once
// The entries of a geometry dump: one record per entity, a kind and an ordered list of tagged
// values.

#include <cstdint>
#include <variant>
#include <vector>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Vector2d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {

class CGeometryItem {
public:
    // The code of an item is the type of its value; the file keeps these numbers.
    enum Code : std::int32_t {
        kBool = 0,
        kInt = 1,
        kReal = 2,
        kPoint2d = 3,
        kPoint3d = 4,
        kVector2d = 5,
        kVector3d = 6,
    };

    // A real of value 0.
    CGeometryItem() = default;
    explicit CGeometryItem(bool value) : m_value(value) {}
    explicit CGeometryItem(std::int32_t value) : m_value(value) {}
    explicit CGeometryItem(double value) : m_value(value) {}
    explicit CGeometryItem(const CPoint2d& value) : m_value(value) {}
    explicit CGeometryItem(const CPoint3d& value) : m_value(value) {}
    explicit CGeometryItem(const CVector2d& value) : m_value(value) {}
    explicit CGeometryItem(const CVector3d& value) : m_value(value) {}

    void set(bool value) { m_value = value; }
    void set(std::int32_t value) { m_value = value; }
    void set(double value) { m_value = value; }
    void set(const CPoint2d& value) { m_value = value; }
    void set(const CPoint3d& value) { m_value = value; }
    void set(const CVector2d& value) { m_value = value; }
    void set(const CVector3d& value) { m_value = value; }

    std::int32_t code() const { return static_cast<std::int32_t>(m_value.index()); }
    // The value of the item's own type; another type's accessor gives a zero value.
    bool flag() const;
    std::int32_t integer() const;
    double real() const;
    const CPoint2d& point2d() const;
    const CPoint3d& point3d() const;
    const CVector2d& vector2d() const;
    const CVector3d& vector3d() const;

    // Copy the value and answer true when the item holds that type; otherwise false, with the
    // variable as it was.
    bool get(bool& value) const { return take(value); }
    bool get(std::int32_t& value) const { return take(value); }
    bool get(double& value) const { return take(value); }
    bool get(CPoint2d& value) const { return take(value); }
    bool get(CPoint3d& value) const { return take(value); }
    bool get(CVector2d& value) const { return take(value); }
    bool get(CVector3d& value) const { return take(value); }

private:
    template <class T>
    bool take(T& value) const {
        const T* held = std::get_if<T>(&m_value);
        if (held == nullptr) return false;
        value = *held;
        return true;
    }
    template <class T>
    const T& valueOr() const;

    // In the order of the codes.
    std::variant<bool, std::int32_t, double, CPoint2d, CPoint3d, CVector2d, CVector3d> m_value =
        0.0;
};

struct CGeometryRecord {
    // The dump's own kinds; the lines, rays, segments, arcs and the fourth-order curve are
    // recorded under their entity kinds.
    enum Kind : std::int32_t {
        kPoint2d = 4,
        kPoint3d = 5,
        kPolyline = 34,
        kPolyline3d = 40,
        kCompositCurve3d = 47,
        kSegmentLine2d = 1001,
        kSegmentLine3d = 1002,
    };

    std::int32_t kind = 0;
    std::vector<CGeometryItem> items;
};

}  // namespace kest::geometry
