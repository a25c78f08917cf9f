#pragma once
// Ids of the bases tests' dialogs (bases.rc), from 3000 on.
