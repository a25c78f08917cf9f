/*
 * Turns the error text held by a CMarkup document into the exception CMarkupWrapper throws.
 */
#include "common/data/ParserError.h"

namespace cmnCommonFuncs {

CParserError::CParserError(const CMarkup& document)
    : Mishap::CRuntimeError(document.GetError().GetString()) {}

}  // namespace cmnCommonFuncs
