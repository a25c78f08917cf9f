#pragma once
// Between world coordinates, in which a caller computes, and picture coordinates, at which
// it draws: the drawing's UCS (whose translation can be set) followed by a scale per axis.
// The UCS is read once, when the transform is made.

#include "platform/db/database/Database.h"
#include "platform/db/entities/Polyline.h"
#include "platform/ge/Matrix3d.h"

class WorldTransform {
public:
    enum Axes { kX = 0, kY = 1, kZ = 2 };

    explicit WorldTransform(
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase());
    WorldTransform(const WorldTransform& other) = default;
    WorldTransform& operator=(const WorldTransform& other) = default;
    ~WorldTransform() = default;

    void ConfigureMatrix(const AcGeMatrix3d& move, const AcGeMatrix3d& scale);
    void setScale(Axes axis, double value);
    void setScale(const AcGePoint2d& scale);
    void setScale(const AcGePoint3d& scale);
    double getScale(Axes axis) const;
    AcGePoint3d getScale() const;
    void setTrans(Axes axis, double value);
    void setTrans(const AcGePoint2d& trans);
    void setTrans(const AcGePoint3d& trans);
    double getTrans(Axes axis) const;
    AcGePoint3d getTrans() const;
    const AcGeMatrix3d& getMoveMat() const { return m_move; }
    const AcGeMatrix3d& getScaleMat() const { return m_scale; }
    // World to picture.
    AcGeMatrix3d worldMat() const { return m_world; }
    // Picture to world.
    AcGeMatrix3d pictureMat() const { return m_picture; }

    AcGePoint3d picture3(const AcGePoint3d& point) const;
    AcGePoint3d picture3(const AcGePoint2d& point) const;
    AcGePoint2d picture2(const AcGePoint3d& point) const;
    AcGePoint2d picture2(const AcGePoint2d& point) const;
    // The X scale for axis X, the Y scale for any other.
    double picture3(const double& value, Axes axis) const;
    double pictureX(const double& x) const;
    double pictureY(const double& y) const;
    void picture(AcGePoint2dArray& points) const;
    // The vertices move; bulges, widths and the plane stay.
    void picture(AcDbPolyline* polyline) const;

    AcGeVector3d world3(const AcGeVector3d& vector) const;
    AcGePoint3d world3(const AcGePoint3d& point) const;
    AcGePoint3d world3(const AcGePoint2d& point) const;
    AcGePoint2d world2(const AcGePoint3d& point) const;
    AcGePoint2d world2(const AcGePoint2d& point) const;
    double world3(const double& value, Axes axis) const;
    double worldX(const double& x) const;
    void world(AcDbPolyline* polyline) const;

protected:
    // W = S * M and P = M^-1 * S^-1 from the move and scale matrices.
    void ConfigureMatrix();

private:
    static void Apply(const AcGeMatrix3d& matrix, AcDbPolyline* polyline);

    AcGeMatrix3d m_move;
    AcGeMatrix3d m_scale;
    AcGeMatrix3d m_world;
    AcGeMatrix3d m_picture;
    AcDbDatabase* m_database;
};
