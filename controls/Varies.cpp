#include "controls/Varies.h"

namespace kest::controls {

void CVaries::SetVaries() {
    m_bVaries = true;
    if (m_pProp != nullptr) m_pProp->Redraw();
}

}  // namespace kest::controls
