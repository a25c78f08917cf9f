/*
 * Gives the constants of KeyWords.h their texts, in three groups: words of the tracing and
 * instruction files, further words of the rule files, and names of device parameters. The texts
 * are data, matched letter for letter, so respelling one changes which files and entries are
 * recognized. C++ does not order dynamic initialization between source files, so a global object
 * elsewhere should not read these in its constructor.
 */
#include "bom/tracing/KeyWords.h"

namespace tracing {

const CString TracingKeyWords::s_Tracing = L"tracing";
const CString TracingKeyWords::s_System = L"system";
const CString TracingKeyWords::s_Pipe = L"pipe";
const CString TracingKeyWords::s_Add = L"add";
// In the instruction file this is an element under a device, while in the tracing rules it is an
// attribute with the document's name.
const CString TracingKeyWords::s_Gost = L"gost";
const CString TracingKeyWords::s_Device = L"device";
// The root of the instruction file, one letter away from the element it contains;
// CCalcParamHolder::Load refuses a file with another root.
const CString TracingKeyWords::s_Devices = L"devices";
const CString TracingKeyWords::s_Import = L"import";
const CString TracingKeyWords::s_Name = L"name";
const CString TracingKeyWords::s_Tee = L"tee";
const CString TracingKeyWords::s_Field = L"field";
const CString TracingKeyWords::s_Op = L"op";
const CString TracingKeyWords::s_Type = L"type";
const CString TracingKeyWords::s_Catalog = L"catalog";
const CString TracingKeyWords::s_Branch = L"branch";
const CString TracingKeyWords::s_Line = L"line";
// Attribute that holds the document's name on a "gost" element; it becomes the key of the
// parameter map.
const CString TracingKeyWords::s_Val = L"val";
const CString TracingKeyWords::s_Param = L"param";
// Attribute with the expression itself, stored by Load under the parameter's name.
const CString TracingKeyWords::s_Instruction = L"instruction";
// Used as a key at two levels by CCalcParamHolder::Find, first for a missing kind and then for the
// document within a kind. An instruction file has to spell it exactly so for the fallback to work.
const CString TracingKeyWords::s_Generul = L"Общий";
const CString TracingKeyWords::s_Trans = L"trans";
const CString TracingKeyWords::s_Or = L"or";
const CString TracingKeyWords::s_Ignore = L"ignore";
const CString TracingKeyWords::s_True = L"true";
const CString TracingKeyWords::s_False = L"false";
const CString TracingKeyWords::s_NonStandard = L"Нестандартный";
const CString TracingKeyWords::s_Assembly = L"assembly";

const CString RuleFileKeyWords::s_Cross = L"cross";
const CString RuleFileKeyWords::s_Local = L"local";
const CString RuleFileKeyWords::s_Check = L"check";
// The root of a filter rule file; its children use the singular below.
const CString RuleFileKeyWords::s_Rules = L"rules";
const CString RuleFileKeyWords::s_Rule = L"rule";
const CString RuleFileKeyWords::s_Filter = L"filter";
const CString RuleFileKeyWords::s_Condition = L"condition";
// Filter rules name the standard document with this attribute, where the tracing rules use "gost".
const CString RuleFileKeyWords::s_Doc = L"doc";

// Cyrillic, unlike TracingKeyWords::s_Gost with its Latin "gost": the two are not interchangeable
// although the members share a name.
const CString DevicesKeyWords::s_Gost = L"ГОСТ";
const CString DevicesKeyWords::s_D = L"НаружныйД";
const CString DevicesKeyWords::s_Di = L"ВнутренныйД";
const CString DevicesKeyWords::s_Thikness = L"Толщина";
// A key of its own beside the one without the digit; a lookup by one does not find the other.
const CString DevicesKeyWords::s_Thikness1 = L"Толщина1";
const CString DevicesKeyWords::s_L = L"Длинна";
const CString DevicesKeyWords::s_LR = L"ДействительнаяД";
const CString DevicesKeyWords::s_DN = L"УсловныйД";
const CString DevicesKeyWords::s_M = L"Масса";
const CString DevicesKeyWords::s_Mi = L"МассаИзоляции";
const CString DevicesKeyWords::s_LessD = L"МеншыйД";
const CString DevicesKeyWords::s_RTurn = L"РадиусПоворота";
const CString DevicesKeyWords::s_Angule = L"Угол";
const CString DevicesKeyWords::s_BaseSide = L"БазоваяСторона";
const CString DevicesKeyWords::s_ConnectSide = L"СоединительнаяСторона";
const CString DevicesKeyWords::s_DBase = L"ДБазовойСтороны";
const CString DevicesKeyWords::s_DConnect = L"ДСоединительнойСтороны";
const CString DevicesKeyWords::s_LRect = L"ДлиннаПрямоугольника";
const CString DevicesKeyWords::s_WRect = L"ШиринаПрямоугольника";
const CString DevicesKeyWords::s_IsolationThikness = L"ТолщинаИзоляции";
const CString DevicesKeyWords::s_Marking = L"Маркировка";
// Also distinct from TracingKeyWords::s_Type, which is the attribute "type".
const CString DevicesKeyWords::s_Type = L"Тип";
const CString DevicesKeyWords::s_CompressionKoef = L"КоефициентСжатия";
const CString DevicesKeyWords::s_Shoulder = L"Плече";
const CString DevicesKeyWords::s_Start = L"Начало";
const CString DevicesKeyWords::s_End = L"Конец";
const CString DevicesKeyWords::s_Porpouse = L"Назначение";
const CString DevicesKeyWords::s_Drenaz = L"Дренаж";
const CString DevicesKeyWords::s_Case = L"Футляр";
const CString DevicesKeyWords::s_Mortar = L"Раствор";
const CString DevicesKeyWords::s_Centers = L"Центры";
const CString DevicesKeyWords::s_AxisDisplacement = L"СмещениеОсей";
const CString DevicesKeyWords::s_LName = L"ИмяДлинны";
const CString DevicesKeyWords::s_DN1 = L"УсловныйД1";
// This text also begins the next two. They stay separate only where names are compared whole, not
// by prefix.
const CString DevicesKeyWords::s_Height = L"Высота";
const CString DevicesKeyWords::s_HeightS = L"ВысотаДна";
const CString DevicesKeyWords::s_HeightBalast = L"ВысотаПригруза";
const CString DevicesKeyWords::s_Force = L"Сила";

}  // namespace tracing
