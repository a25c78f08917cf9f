#pragma once
// Ids of the pictures tests' dialogs (pictures.rc), from 5000 on.
