/*
 * Converts a mark's text to a number and refuses infinities and NaN with a command-line message.
 */
#include "terrain/marks/MarkNumber.h"

#include <cmath>

#include "common/text/NumberText.h"
#include "platform/ed/CommandLine.h"
#include "terrain/language/DtmLanguage.h"

namespace dtm {

bool ReadMarkNumber(const CString& text, double& value) {
    const double read = cmnCommonFuncs::string2double(text);
    if (!std::isfinite(read)) {
        // The language text is the format string, so every translation must take exactly one
        // string argument.
        acutPrintf(languagePack::txtMarkNotFinite.GetString(), text.GetString());
        return false;
    }
    // Assigned only after the check, so a refused text leaves the caller's value unchanged.
    value = read;
    return true;
}

}  // namespace dtm
