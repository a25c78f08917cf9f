#pragma once
// Ids of the answers tests' dialogs (answers.rc), from 4000 on.
