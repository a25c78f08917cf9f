#pragma once
// The modeler here keeps no bulletins of its operations: there is nothing to clear.

void acdbAcisDeleteModelerBulletins();
