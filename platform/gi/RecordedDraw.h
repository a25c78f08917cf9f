/*
 * Offers an entity the world drawing interface and stores its calls in order. Traits and Geometry
 * work as a pair: the entity sets colour and fill on the one, and the other reads them at each
 * call, so a change affects only what is drawn afterwards. The results are read through
 * primitives().
 */
#pragma once
// A world drawing that keeps what was drawn, each primitive with the traits of its time:
// how the session shows an entity's own graphics, and what tests look at.

#include <string>
#include <vector>

#include "platform/gi/ViewportDraw.h"
#include "platform/gi/WorldDraw.h"

namespace platform::gi {

// One record serves all kinds, and `kind` tells which fields count. Those that belong to another
// kind keep their defaults, such as a radius of 0 for a polygon.
struct Primitive {
    enum Kind { kCircle, kPolygon, kPolyline, kText };
    Kind kind = kPolygon;
    // The vertices, the circle's centre or the text's position.
    std::vector<AcGePoint3d> points;
    double radius = 0.0;
    AcGeVector3d normal;
    Adesk::UInt16 color = 256;
    AcGiFillType fill = kAcGiFillNever;
    // A text's string, direction and height.
    std::wstring text;
    AcGeVector3d direction;
    double height = 0.0;
};

class RecordedDraw : public AcGiWorldDraw {
public:
    // The context is copied, but the database it points to is not owned and must outlive its use
    // here.
    explicit RecordedDraw(const DrawContext& context) : m_context(context) {}

    AcGiContext* context() override { return &m_context; }
    AcGiWorldGeometry& geometry() const override { return m_geometry; }
    AcGiSubEntityTraits& subEntityTraits() const override { return m_traits; }

    // The reference is to the live list: later drawing extends it and may invalidate iterators and
    // references to its elements.
    const std::vector<Primitive>& primitives() const { return m_geometry.primitives; }

private:
    class Traits : public AcGiSubEntityTraits {
    public:
        void setColor(Adesk::UInt16 color) override { m_color = color; }
        Adesk::UInt16 color() const override { return m_color; }
        void setFillType(AcGiFillType type) override { m_fill = type; }
        AcGiFillType fillType() const override { return m_fill; }

    private:
        Adesk::UInt16 m_color = 256;
        AcGiFillType m_fill = kAcGiFillNever;
    };

    class Geometry : public AcGiWorldGeometry {
    public:
        // Keeps a reference, not a copy, so that each primitive gets the traits as they stand when
        // it is drawn.
        explicit Geometry(const Traits& traits) : m_traits(traits) {}
        Adesk::Boolean circle(const AcGePoint3d& center, double radius,
                              const AcGeVector3d& normal) const override;
        Adesk::Boolean polygon(Adesk::UInt32 count, const AcGePoint3d* vertices) const override;
        Adesk::Boolean polyline(Adesk::UInt32 count, const AcGePoint3d* vertices) const override;
        Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                            const AcGeVector3d& direction, double height, double width,
                            double oblique, const ACHAR* text) const override;

        // Mutable because the drawing calls are const in the interface, yet each successful one
        // appends here.
        mutable std::vector<Primitive> primitives;

    private:
        Primitive& add(Primitive::Kind kind, std::vector<AcGePoint3d> points,
                       AcGiFillType fill) const;

        const Traits& m_traits;
    };

    DrawContext m_context;
    // Mutable because the const accessors above hand out non-const references to both members.
    mutable Traits m_traits;
    mutable Geometry m_geometry{m_traits};
};

}  // namespace platform::gi
