#pragma once
// The expressions of construction files, calculation instructions and tracing rules, such
// as [D]/2 or [Dn]_me_100, evaluated over a device's parameter map.

#include "bom/shared/ParamMap.h"

// Replaces the expression by its result: an integer as "%d", a real as "%.8f", a text as
// it is. False, with the expression unchanged, for an empty or malformed expression.
bool ParseExpression(const ParamMap& values, CString& expression);

// A leading minus or digit, then digits with at most one point or comma, after trimming.
bool IsNumberString(const CString& text);
