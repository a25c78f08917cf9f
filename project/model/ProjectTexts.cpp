/*
 * Holds the interface texts as global strings, plus one table that pairs the address of each
 * string with its Russian and English wording. The strings are constructed empty; a constant
 * initialised further down then applies the Russian column while the module loads. InitLanguageUI
 * runs the same table again for a requested language, rewriting the same variables in place and
 * switching the dialog ids and the palette GUID along with them. Objects in one source file are
 * initialised from top to bottom, so the strings have to stay above the load-time call that fills
 * them.
 */
#include "project/model/ProjectTexts.h"

#include <array>

#include "common/system/Guids.h"
#include "project/model/LanguageTable.h"

namespace kest::project {

namespace ui {

// Takes one argument for its "%s". One variable serves both languages, so the two wordings of any
// text with placeholders have to keep the same placeholders in the same order.
CString ErrorFileNotFound;
CString ErrorColumn;
CString TipCreate;
CString TipAttach;
CString TipExclude;
CString Refresh;
CString PropertiesGroup;
CString TipFolderView;
CString TipExplorer;
CString TipDrawingList;
CString TipStampAttributes;
CString InsertStamp;
// The part after the tab is the shortcut as the menu displays it. It is only text: editing it here
// does not change which key is handled. The same Ctrl+N stands in MenuNewGroup, and Ctrl+O in both
// MenuAttachProject and MenuAttachFile.
CString MenuNewProject;
CString MenuAttachProject;
CString MenuNewGroup;
CString MenuAttachFile;
CString MenuNewFile;
CString MenuAttachCurrentFile;
CString MenuExclude;
CString MenuSort;
CString MenuProjectFolder;
CString MenuFileFolder;
CString MenuDrawingList;
CString MenuStampAttributes;
CString MenuOpen;
// ProjectMessages.h declares another MsgFileNotFound, and another MsgFileExists, one namespace up.
// The ui qualifier is what tells them apart, so keep it when using these two outside this
// namespace.
CString MsgFileNotFound;
CString MsgFileDamaged;
// Two placeholders, the file first and the project second: "plan.dwg" and "House" give "File
// plan.dwg present in project [House]". MsgAddFileFailed takes its arguments in the same order.
CString MsgFileInProject;
CString MsgFileExists;
CString MsgBadFileName;
CString MsgAddFileFailed;
// A file dialog filter: descriptions and masks alternate, separated by "|", and a double "|" ends
// the list. A lost separator would pair the later descriptions with the wrong masks.
CString FilterProjectFiles;
// Five pairs of description and mask, in the same order in both languages, so a filter index
// selects the same kinds of file in either. Several masks within one pair are separated by ";".
CString FilterAttachFiles;
CString TitleCreateProject;
CString TitleOpenProject;
CString NewGroupName;
// Ends with an open bracket and has no placeholder: the project name and the closing bracket have
// to be appended to complete the title.
CString TitleAttachFile;
CString PromptStamp;
// Each full word is followed by its one-letter form. The full words also appear in StampOptions,
// StampBig and StampSmall, so a changed translation has to be changed in all four texts to keep
// them in agreement.
CString StampKeywords;
CString StampOptions;
CString StampBig;
CString StampSmall;
CString ConfirmExclude;
CString ConfirmExcludeTitle;
// Ends with a line break and has no placeholder, unlike MsgFileNotFound, so a path has to be
// appended rather than formatted in.
CString CommandFileLoadFailed;
CString PropType;
CString PropTypeDesc;
CString PropPath;
CString PropPathDesc;
CString PropSize;
CString PropSizeDesc;
CString PropCreated;
CString PropCreatedDesc;
CString PropModified;
CString PropModifiedDesc;
CString PropOpened;
CString PropOpenedDesc;
CString PropAttributes;
CString PropAttributesDesc;
CString FolderTypeName;
// Expects a floating-point number, a string and a 64-bit integer, in that order: 1.5, "Kb" and
// 1536 give "1.50 Kb (1536 byte)". Arguments of other types would be misread by printf-style
// formatting.
CString SizeFormat;
// Two plain integers, files before folders: 3 and 2 give "Files: 3, folders: 2".
CString FolderContentFormat;
CString AttrReadOnly;
CString AttrHidden;
CString AttrSystem;
CString AttrArchive;
CString AttrCompressed;
CString UnitBytes;
CString UnitKilobytes;
CString UnitMegabytes;
CString UnitGigabytes;
CString PropName;
CString PropComputerName;
CString PropUserName;
CString PropNameDesc;
CString PropDescription;
CString PropDescriptionDesc;
// Has the same wording as PropOpened in both languages, so the displayed name alone cannot tell
// the two properties apart.
CString PropOpenedBy;
CString PropUser;
CString PropUserDesc;
CString PropComputer;
CString PropComputerDesc;
CString PropTime;
CString PropTimeDesc;
CString PropContent;
CString PropContentDesc;
CString PaletteSetTitle;
CString SolutionRootName;
CString PropProjectCount;
CString PropProjectCountDesc;
CString MsgNeedDrawing;
CString MsgSaveBeforeAdd;
CString MsgNoCurrentProject;
// The first placeholder is the list that could not be read, the second the name it is kept under.
// MsgSolutionNotKept takes the same two in the same order.
CString MsgSolutionKept;
CString MsgSolutionNotKept;
CString TitleTemplateSelect;
// The ids and the GUID below start with their Russian values written out, because the load-time
// call fills only the strings of the table. These values have to match the Russian branches in
// InitLanguageUI.
int CopyPromptDialogId = 129;
int NewDrawingDialogId = 131;
GUID PaletteSetToolId = cmnCommonFuncs::StrToGuid(L"{1E80F79D-672D-408E-AAF2-78D5533BE3AF}");

}  // namespace ui

namespace {

// Each row holds a string's address, then the Russian and the English wording. A new text needs a
// declaration in the header, a definition above, a row here and a size one higher. A size larger
// than the number of rows would leave trailing entries without a string to write to; a smaller one
// does not compile.
const std::array<LanguageText, 96> kTexts{{
    {&ui::ErrorFileNotFound, L"\nНе найден файл описания ошибок проекта: %s",
     L"\nError description file not found: %s"},
    {&ui::ErrorColumn, L"Ошибка", L"Error"},
    {&ui::TipCreate, L"Создать", L"Create"},
    {&ui::TipAttach, L"Присоединить", L"Add"},
    {&ui::TipExclude, L"Исключить", L"Delete"},
    {&ui::Refresh, L"Обновить", L"Update"},
    {&ui::PropertiesGroup, L"Свойства", L"Properties"},
    {&ui::TipFolderView, L"Логический/физический вид каталогов", L"Logical/Phisical view"},
    {&ui::TipExplorer, L"Отобразить каталог в проводнике Windows", L"Open in Explorer"},
    {&ui::TipDrawingList, L"Нанести ведомость чертежей на текущий чертеж", L"Create drawing list"},
    {&ui::TipStampAttributes, L"Основная надпись...", L"Stamp..."},
    {&ui::InsertStamp, L"Нанести штамп", L"Create stamp"},
    {&ui::MenuNewProject, L"Создать проект...\tCtrl+N", L"New Project...\tCtrl+N"},
    {&ui::MenuAttachProject, L"Присоединить проект...\tCtrl+O", L"Existing Project...\tCtrl+O"},
    {&ui::MenuNewGroup, L"Создать группу\tCtrl+N", L"Create filter...\tCtrl+N"},
    {&ui::MenuAttachFile, L"Присоединить файл...\tCtrl+O", L"Add file...\tCtrl+O"},
    {&ui::MenuNewFile, L"Создать файл...", L"Create file..."},
    {&ui::MenuAttachCurrentFile, L"Присоединить текущий файл", L"Add current file"},
    {&ui::MenuExclude, L"Исключить\tDel", L"Delete\tDel"},
    {&ui::MenuSort, L"Сортировать", L"Sorting"},
    {&ui::MenuProjectFolder, L"Папка проекта", L"Project Folder"},
    {&ui::MenuFileFolder, L"Папка файла", L"File Folder"},
    {&ui::MenuDrawingList, L"Ведомость чертежей", L"Drawing list"},
    {&ui::MenuStampAttributes, L"Основная надпись...", L"Stamp..."},
    {&ui::MenuOpen, L"Открыть", L"Open"},
    {&ui::MsgFileNotFound, L"Файл не найден\n%s", L"File not found\n%s"},
    {&ui::MsgFileDamaged, L"Файл поврежден или имеет неизвестный формат\n%s",
     L"File damaged or have unknow format\n%s"},
    {&ui::MsgFileInProject, L"\nФайл %s уже существует в проекте [%s]",
     L"\nFile %s present in project [%s]"},
    {&ui::MsgFileExists, L"Файл уже существует \n%s", L"File exist:\n%s"},
    {&ui::MsgBadFileName,
     L"Некорректное имя файла.\nИмя файла не должно содержать спецсимволы: звездочка (*), "
     L"вертикальная черта (|), обратная косая черта (\\), двоеточие (:), двойные кавычки (\"\"), "
     L"меньше (<), больше (>), вопросительный знак (?), косая черта (/), пробел ( ).",
     L"Bad file name."},
    {&ui::MsgAddFileFailed, L"\nНе удалось добавить файл %s в проект [%s]",
     L"\nFailed add file %s to project [%s]"},
    {&ui::FilterProjectFiles, L"Файлы проекта|*.prj||", L"Project files|*.prj||"},
    {&ui::FilterAttachFiles,
     L"Чертежи AutoCAD(*.dwg)|*.dwg|Текстовые файлы(*.txt)|*.txt|Точечные "
     L"рисунки(*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|Документы MS "
     L"Office(*.doc;*.xls;*.docx;*.xlsx)|*.doc;*.xls;*.docx;*.xlsx|Все файлы|*.*||",
     L"Drawing AutoCAD(*.dwg)|*.dwg|Text files(*.txt)|*.txt|Bitmap "
     L"picture(*.bmp;*.jpeg;*.jpg)|*.bmp;*.jpeg;*.jpg|Document MS "
     L"Office(*.doc;*.xls;*.docx;*.xlsx)|*.doc;*.xls;*.docx;*.xlsx|All files|*.*||"},
    {&ui::TitleCreateProject, L"Создание файла проекта", L"Project file creating"},
    {&ui::TitleOpenProject, L"Открытие файла проекта", L"Project file opening"},
    {&ui::NewGroupName, L"Новая группа", L"New filter"},
    {&ui::TitleAttachFile, L"Присоединение файла к проекту [", L"Adding file to project ["},
    {&ui::PromptStamp, L"\nНанесение штампа ", L"\nStamp creating "},
    {&ui::StampKeywords, L"Большой Б Малый М", L"Big B Small S"},
    {&ui::StampOptions, L"[Большой/Малый]: <Большой> ", L"[Big/Small]: <Big> "},
    {&ui::StampBig, L"Большой", L"Big"},
    {&ui::StampSmall, L"Малый", L"Small"},
    {&ui::ConfirmExclude, L"Исключить [%s]?", L"[%s] to be deleted."},
    {&ui::ConfirmExcludeTitle, L"Подтверждение исключения", L"Confirm deleting"},
    {&ui::CommandFileLoadFailed, L"Не удалось загрузить файл команд по пути\n",
     L"Failed to load command file\n"},
    {&ui::PropType, L"Тип", L"Type"},
    {&ui::PropTypeDesc, L"Задание типа", L"Type setting"},
    {&ui::PropPath, L"Путь", L"Path"},
    {&ui::PropPathDesc, L"Задание пути", L"Path setting"},
    {&ui::PropSize, L"Размер", L"Size"},
    {&ui::PropSizeDesc, L"Задание размера", L"Object size"},
    {&ui::PropCreated, L"Создан", L"Created"},
    {&ui::PropCreatedDesc, L"Задание времени создания", L"Date and time of creating"},
    {&ui::PropModified, L"Изменен", L"Changed"},
    {&ui::PropModifiedDesc, L"Задание времени изменения", L"Time of changing"},
    {&ui::PropOpened, L"Открыт", L"Opened"},
    {&ui::PropOpenedDesc, L"Задание времени открытия", L"Time last opening"},
    {&ui::PropAttributes, L"Атрибуты", L"Attributes"},
    {&ui::PropAttributesDesc, L"Задание атрибутов", L"Object attributes"},
    {&ui::FolderTypeName, L"Папка с файлами", L"Folder"},
    {&ui::SizeFormat, L"%.2f %s (%lld байт)", L"%.2f %s (%lld byte)"},
    {&ui::FolderContentFormat, L"Файлов: %d, папок: %d", L"Files: %d, folders: %d"},
    {&ui::AttrReadOnly, L"только-чтение", L"read-only"},
    {&ui::AttrHidden, L"скрытый", L"hidden"},
    {&ui::AttrSystem, L"системный", L"system"},
    {&ui::AttrArchive, L"архивный", L"archive"},
    {&ui::AttrCompressed, L"сжатый", L"comressed"},
    {&ui::UnitBytes, L"байт", L"byte"},
    {&ui::UnitKilobytes, L"кб", L"Kb"},
    {&ui::UnitMegabytes, L"Мб", L"Mb"},
    {&ui::UnitGigabytes, L"Гб", L"Gb"},
    {&ui::PropName, L"Имя", L"Name"},
    {&ui::PropComputerName, L"Имя компьютера", L"Computer name"},
    {&ui::PropUserName, L"Имя пользователя", L"User name"},
    {&ui::PropNameDesc, L"Задание имени", L"Name setting"},
    {&ui::PropDescription, L"Описание", L"Description"},
    {&ui::PropDescriptionDesc, L"Задание описания", L"Description setting"},
    {&ui::PropOpenedBy, L"Открыт", L"Opened"},
    {&ui::PropUser, L"Пользователь", L"User"},
    {&ui::PropUserDesc, L"Задание пользователя", L"Object owner"},
    {&ui::PropComputer, L"Компьютер", L"Computer"},
    {&ui::PropComputerDesc, L"Задание компьютера", L"Computer"},
    {&ui::PropTime, L"Время", L"Time"},
    {&ui::PropTimeDesc, L"Задание времени", L"Creating time"},
    {&ui::PropContent, L"Содержимое", L"Content"},
    {&ui::PropContentDesc, L"Задание содержымого", L"Object content"},
    {&ui::PaletteSetTitle, L"Блокнот проектов", L"Projects manager"},
    {&ui::SolutionRootName, L"Проекты", L"Projects"},
    {&ui::PropProjectCount, L"Количество подключенных проектов", L"Joined project count"},
    {&ui::PropProjectCountDesc, L"Задание количества подключенных проектов",
     L"Joined project count"},
    {&ui::MsgNeedDrawing, L"Для запуска команды необходимо открыть чертеж",
     L"For executing command you need opened drawing"},
    {&ui::MsgSaveBeforeAdd, L"\nДля добавления чертежа в проект он должен быть сохранен на диске!",
     L"\nSave draft before add it to the project!"},
    {&ui::MsgNoCurrentProject, L"\nНе удалось найти текущий проект!",
     L"\nFailed to find current project!"},
    {&ui::MsgSolutionKept,
     L"\nНе удалось прочитать список проектов \"%s\": он сохранен как \"%s\", список начат "
     L"заново.\n",
     L"\nFailed to read the project list \"%s\": it is kept as \"%s\", a new list is started.\n"},
    {&ui::MsgSolutionNotKept,
     L"\nНе удалось прочитать список проектов \"%s\" и сохранить его как \"%s\": файл "
     L"оставлен как есть.\n",
     L"\nFailed to read the project list \"%s\" and to keep it as \"%s\": the file is left "
     L"as it is.\n"},
    {&ui::TitleTemplateSelect, L"Выбор шаблона для новых файлов", L"Select Template for New Files"},
}};

// Initialised for the effect of the call, which fills the strings before any later InitLanguageUI.
// The order of initialisation between source files is not fixed, so a static object elsewhere
// cannot count on finding the texts filled in its own constructor.
const bool kRussianAtLoad = ApplyLanguage(kTexts, languagePack::Localization::Russian);

}  // namespace

void InitLanguageUI(languagePack::Localization::Language language) {
    // A language the table does not accept ends the call here, so the ids and the GUID keep
    // matching the texts that are still in place.
    if (!ApplyLanguage(kTexts, language)) return;
    // Past the check above the language is one of two, so everything that is not Russian is
    // English: the dialogs become 130 and 132. Switching back restores 129 and 131.
    const bool russian = language == languagePack::Localization::Russian;
    ui::CopyPromptDialogId = russian ? 129 : 130;
    ui::NewDrawingDialogId = russian ? 131 : 132;
    ui::PaletteSetToolId =
        cmnCommonFuncs::StrToGuid(russian ? L"{1E80F79D-672D-408E-AAF2-78D5533BE3AF}"
                                          : L"{494DE4E5-A40B-4F06-B8BA-9AB3DD864CF5}");
}

}  // namespace kest::project
