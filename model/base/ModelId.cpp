#include "model/base/ModelId.h"

#include <limits>

namespace wl::BaseModel {

LONG CModelId::m_RefId = 0;

namespace {

constexpr LONG kLastId = std::numeric_limits<LONG>::max();

// The counter stops at the end of the range instead of wrapping into ids in use.
LONG After(LONG id) { return id < kLastId ? id + 1 : kLastId; }

}  // namespace

CModelId::~CModelId() = default;

CModelId::CModelId() : m_Id(m_RefId) { m_RefId = After(m_RefId); }

CModelId::CModelId(LONG id) : m_Id(id) {
    if (id >= m_RefId) m_RefId = After(id);
}

CModelId::CModelId(const CModelId& other) : m_Id(other.m_Id) { m_RefId = After(m_RefId); }

CModelId& CModelId::operator=(const CModelId& other) {
    m_Id = other.m_Id;
    return *this;
}

LONG CModelId::GetMaxId() { return m_RefId; }

}  // namespace wl::BaseModel
