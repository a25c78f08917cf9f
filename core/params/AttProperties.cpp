#include "core/params/AttProperties.h"

#include "options/records/TextOptItem.h"

AttProperties::AttProperties(const CTextOptItem& options, int flags)
    : m_flags(flags), m_textOptions(std::make_shared<const CTextOptItem>(options)) {}
