/*
 * Overrides EditCell with an empty body, so a request to edit a cell ends here.
 */
#include "controls/BidirectionalListCtrl.h"

namespace kest::controls {

CBidirectionalListCtrl::CBidirectionalListCtrl() = default;

CBidirectionalListCtrl::~CBidirectionalListCtrl() = default;

void CBidirectionalListCtrl::EditCell(int, int) {}

}  // namespace kest::controls
