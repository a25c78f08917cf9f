#pragma once
// The horizontal collision search: around every straight trace segment of the plan model a
// zone as wide as the rule set's limit plus the half-width of the segment's trace cut is
// tested against the characteristic points of the rule set's objects; for each object that
// reaches into it the point of smallest clear distance is reported.

#include <vector>

#include "platform/db/entities/Entity.h"
#include "platform/ge/Point2d.h"
#include "warmline/collisions/CollisionResult.h"
#include "warmline/session/CollisionRuleSet.h"

class CString;
class CWnd;

namespace wl {

class CHeatMainSegment;
class CPlanModel;

// The points of one rule-set object the search measures, and the box around them.
struct CollisionObject {
    AcGePoint2dArray points;
    AcGePoint2d low;
    AcGePoint2d high;
};

// The grip points of the entity's exploded parts, in the parts' order, or the entity's own
// when it does not explode; in plan, each point once, in the order first met.
AcGePoint2dArray CollisionPoints(const AcDbEntity& entity);
// The rule set's objects that open; erased and missing ones are left out.
std::vector<CollisionObject> CollisionObjects(const CollisionRuleSet& ruleSet);

// Metres: the larger side of the segment's trace cut, when the model holds trace cuts.
double GetTraceCutHalfWidth(const CPlanModel& model, const CString& sectionNumber);

void CheckSegmentCollisions(const CPlanModel& model, const CollisionRuleSet& ruleSet,
                            const CHeatMainSegment& segment, int scale,
                            const std::vector<CollisionObject>& objects,
                            std::vector<CollisionResult>& results);

// Grouped by rule set, then by trace edge, then by object; at most one result each.
void FindCollisions(const CPlanModel& model, const std::vector<CollisionRuleSet>& ruleSets,
                    std::vector<CollisionResult>& results);

// The model of the current drawing collected (with its trace cuts when it has them) and
// searched; false, the results untouched, with "Не удалось собрать модель проекта для поиска
// коллизий" in the owner's box when it cannot be collected or its plan is another drawing's.
bool SearchCollisions(CWnd& owner, const std::vector<CollisionRuleSet>& ruleSets,
                      std::vector<CollisionResult>& results);

}  // namespace wl
