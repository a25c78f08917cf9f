#pragma once
// Ids of the module's resources (KestNotesMenu.rc): the context menu of the masked note and
// its items.

#define IDR_TNOTE_CONTEXT_MENU 102
#define ID_TNOTE_BORDER 32774
#define ID_TNOTE_ARROW 32775
#define ID_TNOTE_MASK 32776
#define ID_TNOTE_AUTO_SHELF 32777
#define ID_TNOTE_SIMPLE 32778
#define ID_TNOTE_ADD_POINT 32779
