#pragma once
// The collection of a point kind: the plan collection with the lookups the commands and the
// model builder need (at a point, along a line, all), the creation and the record update of
// one point, and the move of the points of a trace segment whose line changed. The object
// type gives its record as `GetInfo`/`SetInfo`, a constructor from the record, and its kind
// as a `PointKind` row.

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/ed/CommandLine.h"
#include "platform/ge/Array.h"
#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-traces/pattern/PlaceIndex.h"
#include "warmline/plan-traces/pattern/PlanCollection.h"
#include "warmline/plan-traces/pattern/PointKind.h"

namespace wl::plan {

template <class Object>
class CPointCollection : public CPlanCollection<Object> {
public:
    using Base = CPlanCollection<Object>;
    using Info = std::remove_cvref_t<decltype(std::declval<const Object&>().GetInfo())>;
    using Base::Base;

    // The first point, in collection order, whose block stands at the point.
    bool FindAtPoint(const AcGePoint2d& point, Object*& found) const {
        return FindAtPointAmong(Base::m_objects, point, found);
    }

    // The points lying on the polyline through the points, in collection order, appended;
    // false when the vector is empty afterwards.
    bool FindOnPath(const AcGePoint2dArray& path,
                    std::vector<typename Base::Pointer>& found) const {
        return FindOnPathAmong(Base::m_objects, path, found);
    }

    // The points lying on the line, in collection order; false when none.
    bool FindOnLine(const geometry::polyline2d& line, std::vector<Object*>& found) const {
        found.clear();
        ForEachOnLine(Base::m_objects, line,
                      [&](const auto& object) { found.push_back(object.get()); });
        return !found.empty();
    }

    bool GetInfosOnLine(const geometry::polyline2d& line, std::vector<const Info*>& infos) const {
        infos.clear();
        ForEachOnLine(Base::m_objects, line,
                      [&](const auto& object) { infos.push_back(&object->GetInfo()); });
        return !infos.empty();
    }

    // Appends the points on the line, from the last to the first; true when the vector is
    // not empty afterwards.
    bool AppendOnLine(const geometry::polyline2d& line,
                      std::vector<typename Base::Pointer>& found) const {
        ForEachOnLine(std::views::reverse(Base::m_objects), line,
                      [&](const auto& object) { found.push_back(object); });
        return !found.empty();
    }

    // The points on the path by distance along it; of points at one distance the one earlier
    // in the collection. False when none is on it.
    bool GetRecordsOnPath(const AcGePoint2dArray& path, std::vector<Info>& records) const {
        records.clear();
        for (const auto& [distance, point] : FiledAlongPath(Base::m_objects, path))
            records.push_back(point->GetInfo());
        return !records.empty();
    }
    bool GetObjectsOnPath(const AcGePoint2dArray& path,
                          std::vector<typename Base::Pointer>& points) const {
        return GetObjectsOnPathAmong(Base::m_objects, path, points);
    }

    // The points by their places, for a command that asks about many points or lines and
    // moves no point while it asks: each look-up tests the points about its line, in
    // collection order, instead of every point, and answers as the collection's own. Points
    // the collection takes in meanwhile join when next asked; a collection that lost or
    // reordered points is read again. A view that moves points (MoveToLine) serves a batch of
    // moves only: it keeps the points it moved where they were.
    class Places {
    public:
        explicit Places(const CPointCollection& points) : m_points(&points), m_index({}) {
            CatchUp();
        }

        Object* AtPoint(const AcGePoint2d& point) {
            AcGePoint2dArray at;
            at.append(point);
            Object* found = nullptr;
            return m_points->FindAtPointAmong(About(at), point, found) ? found : nullptr;
        }
        bool FindOnPath(const AcGePoint2dArray& path, std::vector<typename Base::Pointer>& found) {
            return m_points->FindOnPathAmong(About(path), path, found);
        }
        bool GetObjectsOnPath(const AcGePoint2dArray& path,
                              std::vector<typename Base::Pointer>& points) {
            return m_points->GetObjectsOnPathAmong(About(path), path, points);
        }

        // MoveToLine of the view's own collection for one of a batch of lines that changed
        // together (MoveOnLine's `moved`).
        bool MoveToLine(CPointCollection& points, const geometry::polyline2d& oldLine,
                        const geometry::polyline2d& newLine) {
            return points.MoveOnLine(About(oldLine), oldLine, newLine, &m_moved);
        }

    private:
        // Far beyond the points' own test of one place, so that the exact test decides.
        static constexpr double kAbout = 1e-3;

        // A line with an arc may reach beyond its vertices' box: every point is asked.
        std::vector<typename Base::Pointer> About(const geometry::polyline2d& line) {
            AcGePoint2dArray vertices;
            if (StraightSpans(line, vertices)) return About(vertices);
            CatchUp();
            return m_held;
        }

        std::vector<typename Base::Pointer> About(const AcGePoint2dArray& path) {
            CatchUp();
            std::vector<typename Base::Pointer> about;
            for (const std::size_t rank : m_index.Near(path, kAbout)) about.push_back(m_held[rank]);
            return about;
        }

        void CatchUp() {
            const auto& objects = m_points->m_objects;
            if (m_held.size() > objects.size() ||
                (!m_held.empty() && objects[m_held.size() - 1] != m_held.back())) {
                m_held.clear();
                m_moved.clear();
                m_index = CPlaceIndex({});
            }
            std::vector<std::optional<AcGePoint2d>> places;
            for (std::size_t rank = m_held.size(); rank < objects.size(); ++rank) {
                m_held.push_back(objects[rank]);
                places.push_back(PlaceOf(*objects[rank]));
            }
            if (m_index.size() == 0)
                m_index = CPlaceIndex(places);
            else
                for (const std::optional<AcGePoint2d>& place : places) m_index.Add(place);
        }

        // Where the points' own tests look.
        static std::optional<AcGePoint2d> PlaceOf(const Object& object) {
            const AcGePoint2dArray& at = object.GetInsertPositions();
            if (at.isEmpty()) return std::nullopt;
            return at[0];
        }

        const CPointCollection* m_points;
        std::vector<typename Base::Pointer> m_held;
        CPlaceIndex m_index;
        // What MoveToLine moved: filed where it was, and not to move again.
        std::unordered_set<const Object*> m_moved;
    };

    void GetAll(std::vector<Object*>& all) const {
        all.clear();
        for (const auto& object : Base::m_objects) all.push_back(object.get());
    }

    bool UpdateInfo(Object& point, const Info& info) {
        point.SetInfo(info);
        return Base::UpdateObject(&point);
    }

    // The points of the old line go to the same parameter of the new one, turned by the
    // kind's rule. The first failure stops the move; the points moved before it stay moved.
    bool MoveToLine(const geometry::polyline2d& oldLine, const geometry::polyline2d& newLine) {
        return MoveOnLine(Base::m_objects, oldLine, newLine);
    }

    // No properties dialog yet: nothing is edited, and the shell's double-click goes on to
    // the next kind.
    bool EditInfo(Info&) { return false; }
    bool EditObject(const AcDbObjectId&) { return false; }

protected:
    template <class Candidates>
    static bool FindAtPointAmong(const Candidates& candidates, const AcGePoint2d& point,
                                 Object*& found) {
        for (const auto& object : candidates) {
            if (!object->IsObjectInPoint(point)) continue;
            found = object.get();
            return true;
        }
        return false;
    }

    // Hands each candidate lying on the line to `take`, in the candidates' order.
    template <class Candidates, class Take>
    static void ForEachOnLine(const Candidates& candidates, const geometry::polyline2d& line,
                              Take take) {
        for (const auto& object : candidates)
            if (object->CKestObject::IsObjectOnLine(line)) take(object);
    }

    template <class Candidates>
    static bool FindOnPathAmong(const Candidates& candidates, const AcGePoint2dArray& path,
                                std::vector<typename Base::Pointer>& found) {
        ForEachOnLine(candidates, geometry::polyline2d(path),
                      [&](const auto& object) { found.push_back(object); });
        return !found.empty();
    }

    // The line's vertices, and whether all its spans are straight, so that it lies within
    // their box; one with an arc may reach beyond.
    static bool StraightSpans(const geometry::polyline2d& line, AcGePoint2dArray& vertices) {
        line.getPoints(vertices);
        for (int i = 0; i < line.GetVertexCount(); ++i)
            if (double bulge = 0.0; line.GetBulgeAt(i, bulge) && bulge != 0.0) return false;
        return true;
    }

    template <class Candidates>
    static bool GetObjectsOnPathAmong(const Candidates& candidates, const AcGePoint2dArray& path,
                                      std::vector<typename Base::Pointer>& points) {
        points.clear();
        for (const auto& [distance, point] : FiledAlongPath(candidates, path))
            points.push_back(point);
        return !points.empty();
    }

    // MoveToLine over the candidates, in their order: a kind that knows which of its points
    // may lie on the old line passes only those. With `moved`, one of a batch of lines that
    // changed together: a point moves with the first of them whose old line held it, once,
    // though that may bring it onto the old line of another.
    template <class Candidates>
    bool MoveOnLine(const Candidates& candidates, const geometry::polyline2d& oldLine,
                    const geometry::polyline2d& newLine,
                    std::unordered_set<const Object*>* moved = nullptr) {
        for (const auto& object : candidates) {
            if ((moved != nullptr && moved->contains(object.get())) ||
                !object->CKestObject::IsObjectOnLine(oldLine))
                continue;
            if (moved != nullptr) moved->insert(object.get());
            if (!MovePoint(*object, oldLine, newLine)) return false;
        }
        return true;
    }

    // A new point from the record, drawn and stored; a failure is told on the command line.
    bool CreatePoint(const Info& info) {
        if (Base::CreateObject(std::make_shared<Object>(info))) return true;
        acutPrintf(Object::Kind().createFailure);
        return false;
    }

private:
    // Walked from the last so that the earliest of one distance stays; a point whose place on
    // the path cannot be found is left out.
    template <class Candidates>
    static std::map<double, typename Base::Pointer> FiledAlongPath(const Candidates& candidates,
                                                                   const AcGePoint2dArray& path) {
        const geometry::polyline2d line(path);
        std::map<double, typename Base::Pointer> filed;
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (!(*it)->CKestObject::IsObjectOnLine(line)) continue;
            AcGePoint2d closest;
            double distance = 0.0;
            if (!line.getClosestPointTo((*it)->GetInsertPosition(), closest) ||
                !line.GetDistAtPoint(closest, distance))
                continue;
            filed[distance] = *it;
        }
        return filed;
    }

    bool MovePoint(Object& object, const geometry::polyline2d& oldLine,
                   const geometry::polyline2d& newLine) {
        const AcGePoint2d from = object.GetInsertPosition();
        double param = 0.0;
        if (!oldLine.GetParamAtPoint(from, param)) {
            AcGePoint2d closest;
            if (!oldLine.getClosestPointTo(from, closest) ||
                !oldLine.GetParamAtPoint(closest, param))
                return false;
        }
        AcGePoint2d to;
        AcGeVector2d direction;
        if (!newLine.GetPointAtParam(param, to) || !newLine.getFirstDeriv(to, direction))
            return false;
        Info info = object.GetInfo();
        double angle = direction.angle();
        if (Object::Kind().moveAngle == MoveAngle::KeepSide) {
            AcGeVector2d before;
            if (!oldLine.getFirstDeriv(from, before)) return false;
            if (std::abs(AngleOf(object) - before.angle()) >= 1e-6) angle += std::numbers::pi;
        }
        Place(object, info, to, angle);
        return UpdateInfo(object, info);
    }

    // A kind whose record has no angle keeps it on its object.
    static double AngleOf(const Object& object) {
        if constexpr (requires { object.GetAngle(); })
            return object.GetAngle();
        else
            return object.GetInfo().GetAngle();
    }
    static void Place(Object& object, Info& info, const AcGePoint2d& to, double angle) {
        if constexpr (requires { info.SetPos(to); })
            info.SetPos(to);
        else
            info.SetPos(kest::cad::ToKest(to));
        if constexpr (requires { object.SetAngle(angle); })
            object.SetAngle(angle);
        else
            info.SetAngle(angle);
    }
};

}  // namespace wl::plan
