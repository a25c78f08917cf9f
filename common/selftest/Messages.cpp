#include "common/selftest/Messages.h"

#include "common/selftest/MessageCollector.h"

namespace kest {

void CErrorMessage::AddTo(std::shared_ptr<CMessageCollector> collector) const {
    collector->AddError(this);
}

void CWarningMessage::AddTo(std::shared_ptr<CMessageCollector> collector) const {
    collector->AddWarning(this);
}

void CSuccessMessage::AddTo(std::shared_ptr<CMessageCollector> collector) const {
    collector->AddSuccess(this);
}

}  // namespace kest
