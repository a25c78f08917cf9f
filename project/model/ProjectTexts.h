#pragma once
// Every text that the project manager interface shows, and the settings bound to its
// language. Russian from the moment the module is loaded.

#include "common/system/Localization.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Guid.h"

namespace kest::project {

namespace ui {

extern CString ErrorFileNotFound;
extern CString ErrorColumn;
extern CString TipCreate;
extern CString TipAttach;
extern CString TipExclude;
extern CString Refresh;
extern CString PropertiesGroup;
extern CString TipFolderView;
extern CString TipExplorer;
extern CString TipDrawingList;
extern CString TipStampAttributes;
extern CString InsertStamp;
extern CString MenuNewProject;
extern CString MenuAttachProject;
extern CString MenuNewGroup;
extern CString MenuAttachFile;
extern CString MenuNewFile;
extern CString MenuAttachCurrentFile;
extern CString MenuExclude;
extern CString MenuSort;
extern CString MenuProjectFolder;
extern CString MenuFileFolder;
extern CString MenuDrawingList;
extern CString MenuStampAttributes;
extern CString MenuOpen;
extern CString MsgFileNotFound;
extern CString MsgFileDamaged;
extern CString MsgFileInProject;
extern CString MsgFileExists;
extern CString MsgBadFileName;
extern CString MsgAddFileFailed;
extern CString FilterProjectFiles;
extern CString FilterAttachFiles;
extern CString TitleCreateProject;
extern CString TitleOpenProject;
extern CString NewGroupName;
extern CString TitleAttachFile;
extern CString PromptStamp;
extern CString StampKeywords;
extern CString StampOptions;
extern CString StampBig;
extern CString StampSmall;
extern CString ConfirmExclude;
extern CString ConfirmExcludeTitle;
extern CString CommandFileLoadFailed;
extern CString PropType;
extern CString PropTypeDesc;
extern CString PropPath;
extern CString PropPathDesc;
extern CString PropSize;
extern CString PropSizeDesc;
extern CString PropCreated;
extern CString PropCreatedDesc;
extern CString PropModified;
extern CString PropModifiedDesc;
extern CString PropOpened;
extern CString PropOpenedDesc;
extern CString PropAttributes;
extern CString PropAttributesDesc;
extern CString FolderTypeName;
extern CString SizeFormat;
extern CString FolderContentFormat;
extern CString AttrReadOnly;
extern CString AttrHidden;
extern CString AttrSystem;
extern CString AttrArchive;
extern CString AttrCompressed;
extern CString UnitBytes;
extern CString UnitKilobytes;
extern CString UnitMegabytes;
extern CString UnitGigabytes;
extern CString PropName;
extern CString PropComputerName;
extern CString PropUserName;
extern CString PropNameDesc;
extern CString PropDescription;
extern CString PropDescriptionDesc;
extern CString PropOpenedBy;
extern CString PropUser;
extern CString PropUserDesc;
extern CString PropComputer;
extern CString PropComputerDesc;
extern CString PropTime;
extern CString PropTimeDesc;
extern CString PropContent;
extern CString PropContentDesc;
extern CString PaletteSetTitle;
extern CString SolutionRootName;
extern CString PropProjectCount;
extern CString PropProjectCountDesc;
extern CString MsgNeedDrawing;
extern CString MsgSaveBeforeAdd;
extern CString MsgNoCurrentProject;
extern CString MsgSolutionKept;
extern CString MsgSolutionNotKept;
extern CString TitleTemplateSelect;

// The dialog of the copy prompt: 129 Russian, 130 English.
extern int CopyPromptDialogId;
// The dialog of new drawings: 131 Russian, 132 English.
extern int NewDrawingDialogId;
// Under which the host keeps the placement of the palette set, one per language.
extern GUID PaletteSetToolId;

}  // namespace ui

// 0 Russian, 1 English; other values leave the texts and settings as they are.
void InitLanguageUI(languagePack::Localization::Language language);

}  // namespace kest::project
