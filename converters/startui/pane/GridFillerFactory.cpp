#include "converters/startui/pane/GridFillerFactory.h"

#include "converters/startui/fillers/DescrDataFiller.h"
#include "converters/startui/fillers/THistoryFiller.h"
#include "converters/startui/fillers/TitleFiller.h"

namespace start {

std::unique_ptr<CBaseGridFiller> CreateGridFiller(int kind) {
    switch (kind) {
        case START::TITLE:
            return std::make_unique<CTitleFiller>();
        case START::DESCR_DATA:
            return std::make_unique<CDescrDataFiller>();
        case START::THISTORY:
            return std::make_unique<CTHistoryFiller>();
        default:
            return nullptr;
    }
}

}  // namespace start
