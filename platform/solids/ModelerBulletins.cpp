/*
 * Holds an empty function, so calling it changes nothing.
 */
#include "platform/solids/ModelerBulletins.h"

void acdbAcisDeleteModelerBulletins() {}
