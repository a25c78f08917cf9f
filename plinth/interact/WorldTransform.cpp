/*
 * Maps points, vectors and lengths from world coordinates to picture coordinates and back. The
 * state is in m_move and m_scale; m_world and m_picture are derived from them, and every setter
 * ends by rebuilding both, so the mapping methods read a matching pair. A point is moved first and
 * scaled second: with a move of 10 and a scale of 2 on X, x = 5 goes to (5 + 10) * 2 = 30, and
 * comes back as 30 / 2 - 10 = 5.
 */
#include "plinth/interact/WorldTransform.h"

#include "plinth/common/UcsMatrix.h"

namespace {

AcGePoint2d Plan(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }
AcGePoint3d Level(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

}  // namespace

// m_scale is not set here and keeps the identity that AcGeMatrix3d starts with, so the first
// mapping is the UCS move alone.
WorldTransform::WorldTransform(AcDbDatabase* database) : m_database(database) {
    cmnTransformFuncs::getUcsToWcsMatrix(m_move, m_database);
    ConfigureMatrix();
}

void WorldTransform::ConfigureMatrix(const AcGeMatrix3d& move, const AcGeMatrix3d& scale) {
    m_move = move;
    m_scale = scale;
    ConfigureMatrix();
}

void WorldTransform::ConfigureMatrix() {
    m_world = m_scale * m_move;
    // The inverse of a product takes the factors in reverse order. A zero scale on an axis has no
    // inverse, so scales must be nonzero.
    m_picture = m_move.inverse() * m_scale.inverse();
}

void WorldTransform::setScale(Axes axis, double value) {
    m_scale(axis, axis) = value;
    ConfigureMatrix();
}

void WorldTransform::setScale(const AcGePoint2d& scale) {
    // Z keeps its former scale.
    m_scale(0, 0) = scale.x;
    m_scale(1, 1) = scale.y;
    ConfigureMatrix();
}

void WorldTransform::setScale(const AcGePoint3d& scale) {
    m_scale(0, 0) = scale.x;
    m_scale(1, 1) = scale.y;
    m_scale(2, 2) = scale.z;
    ConfigureMatrix();
}

double WorldTransform::getScale(Axes axis) const { return m_scale(axis, axis); }

AcGePoint3d WorldTransform::getScale() const {
    return AcGePoint3d(m_scale(0, 0), m_scale(1, 1), m_scale(2, 2));
}

void WorldTransform::setTrans(Axes axis, double value) {
    // Column 3 holds the translation; the rotation part of the UCS matrix is left alone.
    m_move(axis, 3) = value;
    ConfigureMatrix();
}

void WorldTransform::setTrans(const AcGePoint2d& trans) {
    m_move(0, 3) = trans.x;
    m_move(1, 3) = trans.y;
    ConfigureMatrix();
}

void WorldTransform::setTrans(const AcGePoint3d& trans) {
    m_move(0, 3) = trans.x;
    m_move(1, 3) = trans.y;
    m_move(2, 3) = trans.z;
    ConfigureMatrix();
}

double WorldTransform::getTrans(Axes axis) const { return m_move(axis, 3); }

AcGePoint3d WorldTransform::getTrans() const {
    return AcGePoint3d(m_move(0, 3), m_move(1, 3), m_move(2, 3));
}

AcGePoint3d WorldTransform::picture3(const AcGePoint3d& point) const { return m_world * point; }
AcGePoint3d WorldTransform::picture3(const AcGePoint2d& point) const {
    return m_world * Level(point);
}
AcGePoint2d WorldTransform::picture2(const AcGePoint3d& point) const {
    return Plan(picture3(point));
}
AcGePoint2d WorldTransform::picture2(const AcGePoint2d& point) const {
    return Plan(picture3(point));
}

// A length takes the scale but no translation, unlike the coordinate in pictureX: with a scale of
// 2 and a move of 10, 5 gives 10 here and 30 there.
double WorldTransform::picture3(const double& value, Axes axis) const {
    return value * (axis == kX ? m_scale(0, 0) : m_scale(1, 1));
}

// Reads just the diagonal term and the translation, so it agrees with picture3 as long as the UCS
// is not rotated.
double WorldTransform::pictureX(const double& x) const { return x * m_world(0, 0) + m_world(0, 3); }

double WorldTransform::pictureY(const double& y) const { return y * m_world(1, 1) + m_world(1, 3); }

void WorldTransform::picture(AcGePoint2dArray& points) const {
    for (int i = 0; i < points.length(); ++i) points[i] = picture2(points[i]);
}

void WorldTransform::picture(AcDbPolyline* polyline) const { Apply(m_world, polyline); }

AcGeVector3d WorldTransform::world3(const AcGeVector3d& vector) const {
    AcGeVector3d result = vector;
    // transformBy changes the vector in place, hence the copy; a vector takes no translation.
    return result.transformBy(m_picture);
}
AcGePoint3d WorldTransform::world3(const AcGePoint3d& point) const { return m_picture * point; }
AcGePoint3d WorldTransform::world3(const AcGePoint2d& point) const {
    return m_picture * Level(point);
}
AcGePoint2d WorldTransform::world2(const AcGePoint3d& point) const { return Plan(world3(point)); }
AcGePoint2d WorldTransform::world2(const AcGePoint2d& point) const { return Plan(world3(point)); }

double WorldTransform::world3(const double& value, Axes axis) const {
    return value / (axis == kX ? m_scale(0, 0) : m_scale(1, 1));
}

double WorldTransform::worldX(const double& x) const {
    return x * m_picture(0, 0) + m_picture(0, 3);
}

void WorldTransform::world(AcDbPolyline* polyline) const { Apply(m_picture, polyline); }

void WorldTransform::Apply(const AcGeMatrix3d& matrix, AcDbPolyline* polyline) {
    if (polyline == nullptr) return;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint3d point;
        // A vertex that cannot be read is skipped and the rest still move.
        if (polyline->getPointAt(i, point) != Acad::eOk) continue;
        polyline->setPointAt(i, Plan(matrix * point));
    }
}
