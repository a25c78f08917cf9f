/*
 * Defines the shared, mutable tolerance that comparisons use by default.
 */
#include "platform/ge/Tol.h"

AcGeTol AcGeContext::gTol;
