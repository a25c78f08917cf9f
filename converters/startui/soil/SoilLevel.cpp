/*
 * Constructs soil layers; one made without arguments is a nameless backfill at level 0.0.
 */
#include "converters/startui/soil/SoilLevel.h"

namespace start {

SoilLevel::SoilLevel() : m_purpose(kFillPurpose) {}

SoilLevel::SoilLevel(double level, const CString& name, const CString& code, const CString& purpose)
    : m_level(level), m_name(name), m_code(code), m_purpose(purpose) {}

SoilLevel::~SoilLevel() = default;

}  // namespace start
