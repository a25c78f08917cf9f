/*
 * Builds a polyline pick by pick, with line and arc segments in any mix. doIt runs one drag per
 * pick or keyword and acts on the status it ends with; meanwhile sampler reads the cursor and
 * update reshapes the polyline. Vertices 0 to m_fixedCount - 1 are the picked ones. In arc mode a
 * temporary vertex may stand at index m_fixedCount, flagged by m_rubberVertex; it is removed
 * before a picked vertex is added or the mode changes.
 */
#include "plinth/jigs/PolylineBulgedJig.h"

#include <cmath>
#include <numbers>

#include "platform/ge/Tol.h"
#include "plinth/jigs/JigSampling.h"

namespace {

constexpr const wchar_t* kStartPrompt = L"\nНачальная точка: ";
constexpr const wchar_t* kLinePrompt = L"\nСледующая точка или [Дуга/Отменить]: ";
constexpr const wchar_t* kArcPrompt = L"\nСледующая точка или [Линейный/Отменить]: ";
// Just before the vertex, so that the derivative is that of the segment arriving there.
constexpr double kBeforeVertex = 1e-7;

AcGePoint2d Plan(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

}  // namespace

AcEdJig::DragStatus CPolylineBulgedJig::sampler() {
    setUserInputControls(cmnJigs::kPointControls);
    // The first keyword switches the mode and the second undoes, so kKW1 and kKW2 mean the same in
    // both modes.
    setKeywordList(m_lineMode ? L"Д О" : L"Л О");
    const DragStatus status =
        m_fixedCount >= 1 ? acquirePoint(m_current, m_lastVertex) : acquirePoint(m_current);
    // These must reach doIt even when the cursor has not moved.
    if (status == kKW1 || status == kKW2 || status == kCancel || status == kNull) return status;
    if (m_current.isEqualTo(m_previous, AcGeContext::gTol)) return kNoChange;
    m_previous = m_current;
    return status;
}

Adesk::Boolean CPolylineBulgedJig::update() {
    const auto last = static_cast<unsigned int>(m_fixedCount - 1);
    if (m_lineMode) {
        // The bulge at a vertex shapes the segment leaving it, and an arc tried earlier may have
        // left one here.
        m_polyline->setBulgeAt(last, 0.0);
        return Adesk::kTrue;
    }
    if (!m_rubberVertex) {
        m_polyline->addVertexAt(static_cast<unsigned int>(m_fixedCount), Plan(m_current));
        m_rubberVertex = true;
    }
    // Nothing to be tangent to yet: the temporary vertex only follows the cursor.
    if (m_fixedCount == 0) {
        m_polyline->setPointAt(0, Plan(m_current));
        return Adesk::kTrue;
    }
    const AcGeVector3d chord = m_current - m_lastVertex;
    AcGeVector3d tangent = AcGeVector3d::kXAxis;
    if (m_fixedCount > 1) {
        AcGePoint3d vertex;
        double param = 0.0;
        m_polyline->getPointAt(last, vertex);
        m_polyline->getParamAtPoint(vertex, param);
        m_polyline->getFirstDeriv(param - kBeforeVertex, tangent);
    }
    // A bulge is the tangent of a quarter of the arc's sweep, and the angle between tangent and
    // chord is half the sweep. With the tangent along X and the chord at 45 degrees, angleTo gives
    // 315 degrees, and tan(-157.5) is about 0.414: a quarter circle, counterclockwise.
    const double angle = -chord.angleTo(tangent, AcGeVector3d::kZAxis);
    // A chord straight ahead needs no arc, and for one straight back the tangent has no finite
    // value.
    if (angle == 0.0 || std::fabs(angle) == std::numbers::pi) return Adesk::kFalse;
    m_bulge = std::tan(angle / 2.0);
    m_polyline->setBulgeAt(last, m_bulge);
    m_polyline->setPointAt(static_cast<unsigned int>(m_fixedCount), Plan(m_current));
    return Adesk::kTrue;
}

void CPolylineBulgedJig::removeRubberVertex() {
    if (!m_rubberVertex) return;
    m_polyline->removeVertexAt(static_cast<unsigned int>(m_fixedCount));
    m_rubberVertex = false;
}

bool CPolylineBulgedJig::doIt(AcDbPolyline*& polyline, int mode) {
    m_mode = mode;
    m_polyline = std::make_unique<AcDbPolyline>();
    m_lineMode = true;
    m_rubberVertex = false;
    m_fixedCount = 0;
    const wchar_t* nextPrompt = kLinePrompt;
    DragStatus status = kNormal;
    while (status == kNormal || status == kKW1) {
        if (m_fixedCount >= 1)
            setDispPrompt(L"%s", nextPrompt);
        else if (dispPrompt() == nullptr)
            setDispPrompt(L"%s", kStartPrompt);
        status = drag();
        switch (status) {
            case kNoChange:
            case kOther:
                status = kNormal;
                break;
            case kNormal:
                // A pick on the last vertex adds nothing; the first pick has none to repeat.
                if (m_fixedCount > 0 && m_current.isEqualTo(m_lastVertex, AcGeContext::gTol)) break;
                removeRubberVertex();
                m_lastVertex = m_current;
                // The picked segment has its bulge on the vertex before, set by update; the one
                // given here belongs to the next segment, for which update sets it again.
                m_polyline->addVertexAt(static_cast<unsigned int>(m_fixedCount), Plan(m_current),
                                        m_lineMode ? 0.0 : m_bulge);
                ++m_fixedCount;
                break;
            case kKW1:
                m_lineMode = !m_lineMode;
                nextPrompt = m_lineMode ? kLinePrompt : kArcPrompt;
                removeRubberVertex();
                break;
            case kKW2:
                if (m_fixedCount > 1) {
                    // With vertices 0 to 2 picked and a temporary one at 3, index 2 is removed and
                    // the temporary vertex slides to 2, which is m_fixedCount again. The first
                    // vertex cannot be undone.
                    --m_fixedCount;
                    m_polyline->removeVertexAt(static_cast<unsigned int>(m_fixedCount));
                    m_polyline->getPointAt(static_cast<unsigned int>(m_fixedCount - 1),
                                           m_lastVertex);
                }
                status = kNormal;
                break;
            case kCancel:
                polyline = nullptr;
                return false;
            case kNull:
                removeRubberVertex();
                break;
            default:
                break;
        }
    }
    if (m_polyline->numVerts() > 1) {
        // The caller gets a copy, since m_polyline stays with the jig.
        polyline = AcDbPolyline::cast(m_polyline->clone());
        return polyline != nullptr;
    }
    polyline = nullptr;
    return false;
}
