/*
 * Makes sure there is a base model with at least one consumer before FillConsumerTable starts, so
 * neither failure leaves a copied table in the drawing.
 */
#include "warmline/reports/commands/HeatFlowCommand.h"

#include "model/base/BaseModel.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/DocLocker.h"
#include "warmline/module/App.h"
#include "warmline/reports/commands/ConsumerTable.h"

namespace wl {

void HeatFlowCommand() {
    // Held to the end: the table is still filled and dragged after CloneTableTemplate has released
    // its own lock.
    const cmnAcadDB::CDocLocker locked;
    const BaseModel::CBaseModel* model = GetApp()->GetBaseModel();
    if (model == nullptr) {
        acutPrintf(L"\nНет активного проекта! Создайте или выберите проект.");
        return;
    }
    if (model->GetConsumerTable().empty()) {
        acutPrintf(L"\nВ модели проекта не удалось найти потребителей!");
        return;
    }
    FillConsumerTable(model->GetConsumerTable());
}

}  // namespace wl
