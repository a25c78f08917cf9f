/*
 * Turns a stem that the tables cannot resolve into a std::logic_error, with the stem converted to
 * UTF-8 for the message.
 */
#include "converters/zulu/hydro/WaterTables.h"

#include <stdexcept>

#include "platform/base/strings/Utf8.h"

namespace zuluRunner::hydro {

void TableFault(const wchar_t* stem) {
    throw std::logic_error("the water tables name the field " + platform::WideToUtf8(stem) +
                           " without its member or with a form its type cannot take");
}

}  // namespace zuluRunner::hydro
