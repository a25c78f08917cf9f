#include "warmline/scheme/builder/SchemeCommand.h"

#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/database/DocLocker.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "plinth/module/GeConversions.h"
#include "plinth/view/ScopedSavers.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/scheme/builder/SchemeBuilder.h"

namespace wl::scheme {

void SchemeCommand() {
    const cmnAcadDB::CDocLocker lock;
    AcGePoint3d picked;
    // An empty answer or an error leaves no point to build at, as a cancel does.
    if (cmnAcadDB::GetPointUcs(picked, L"\nУкажите точку вставки: ") != RTNORM) {
        cmnAcadDB::PrintUserAbort();
        return;
    }
    const AcGePoint3d world = cmnCommonFuncs::ucsToWcs(picked);
    const kest::geometry::CPoint2d insertion(world.x, world.y);
    CPlanModel model;
    if (!plan::CollectPlanModel(model)) {
        acutPrintf(L"\nНе удалось собрать модель проекта с сечениями!");
        return;
    }
    // Each part is made on the current layer before it is put on its own: a current layer the
    // designer locked would leave the parts there, half made.
    const cmnAcadDB::CLayerUnlocker unlocked;
    CSchemeBuilder builder(&model, &insertion);
    if (!builder.Build()) acutPrintf(L"\nВозникла ошибка при сборе схемы сетей!");
}

}  // namespace wl::scheme
