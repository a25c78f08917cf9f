/*
 * Decides whether an entity counts as an object of a kind, from its class and the extended data it
 * carries. Two local checks, one for each condition, are combined for the kind's main form and
 * then for its alternate form; the entity is only read.
 */
#include "warmline/session/tests/PlainDriver.h"

#include "platform/db/data/ResBuf.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Ellipse.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Point.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/entities/Text.h"

namespace wl {

namespace {

// A cast also succeeds for a class derived from the one asked for; Any leaves the decision to the
// extended data.
bool HasClass(const AcDbEntity& entity, KindEntity kind) {
    switch (kind) {
        case KindEntity::Any:
            return true;
        case KindEntity::Line:
            return AcDbLine::cast(&entity) != nullptr;
        case KindEntity::Polyline:
            return AcDbPolyline::cast(&entity) != nullptr;
        case KindEntity::BlockReference:
            return AcDbBlockReference::cast(&entity) != nullptr;
        case KindEntity::Ellipse:
            return AcDbEllipse::cast(&entity) != nullptr;
        case KindEntity::Circle:
            return AcDbCircle::cast(&entity) != nullptr;
        case KindEntity::Point:
            return AcDbPoint::cast(&entity) != nullptr;
        case KindEntity::Text:
            return AcDbText::cast(&entity) != nullptr;
    }
    return false;
}

bool Carries(const AcDbEntity& entity, const wchar_t* appName) {
    const ResBufChain data(entity.xData(appName));
    return data != nullptr;
}

}  // namespace

bool IsEntityOfKind(const AcDbEntity& entity, const ObjectKind& kind) {
    if (HasClass(entity, kind.entity) && Carries(entity, kind.key)) return true;
    // Class and key must match within one form: the main class with only the alternate key's data
    // passes only if it also fits the alternate class.
    return kind.alternateKey != nullptr && HasClass(entity, kind.alternateEntity) &&
           Carries(entity, kind.alternateKey);
}

}  // namespace wl
