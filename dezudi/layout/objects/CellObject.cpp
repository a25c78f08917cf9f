/*
 * Sets up the type and id of a cell object and hands out its actions last in, first out.
 */
#include "dezudi/layout/objects/CellObject.h"

CCellObject::CCellObject(dezudi::Type type) : m_type(type) {}

CCellObject::CCellObject(dezudi::Type type, const AcDbObjectId& id)
    : m_type(type), m_objectId(id) {}

dezudi::Action CCellObject::ShowAction() const {
    return m_actions.empty() ? dezudi::None : m_actions.back();
}

dezudi::Action CCellObject::PopAction() {
    // back and pop_back are undefined on an empty vector.
    if (m_actions.empty()) return dezudi::None;
    const dezudi::Action top = m_actions.back();
    m_actions.pop_back();
    return top;
}
