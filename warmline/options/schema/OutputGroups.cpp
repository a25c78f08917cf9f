// The option groups of the plan strip, the diagram, the exports, the hydraulics and the
// explication.

#include "warmline/options/schema/SchemaTables.h"

namespace wl::schema {
namespace {

using enum COptMapItem::Type;
using enum Folder;

const OptionRow kProfPlanLine[] = {
    {L"trace-overground-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ТРАССА</ent-layer><ent-line-weight>30</ent-line-weight>",
     L"Графические настройки надземной трассы на развернутом плане"},
    {L"trace-underground-opt", kEntity,
     L"<ent-linetype>Подземная</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file>",
     L"Графические настройки бесканальной трассы на развернутом плане", kNone, kAssign,
     L"trace-overground-opt"},
    {L"trace-canal-no-pass-opt", kEntity,
     L"<ent-linetype>Трасса в непроходном "
     L"канале</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file>",
     L"Графические настройки трассы в непроходном канале на развернутом плане", kNone, kAssign,
     L"trace-overground-opt"},
    {L"trace-canal-pass-opt", kEntity,
     L"<ent-linetype>Трасса в проходном "
     L"канале</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file>",
     L"Графические настройки трассы в проходном канале на развернутом плане", kNone, kAssign,
     L"trace-overground-opt"},
    {L"charPoint-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ХТ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки ХТ на развернутом плане"},
    {L"charPoint-note-opt", kMText,
     L"<ent-layer>ВЛ_Р_ПЛАН_ХТ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_Р_ПЛАН_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски ХТ на развернутом плане"},
    {L"termal-unit-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_УЗЕЛ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки тепловых узлов на развернутом плане"},
    {L"termal-unit-note-opt", kMText,
     L"<ent-layer>ВЛ_Р_ПЛАН_УЗЕЛ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_Р_ПЛАН_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски узла на развернутом плане"},
    {L"slSup-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_СКОЛЬЗЯЩАЯ_ОПОРА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки скользящих опор на развернутом плане"},
    {L"fixSup-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_НЕПОДВИЖНАЯ_ОПОРА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки неподвижных опора на развернутом плане"},
    {L"fixSup-note-opt", kMText,
     L"<ent-layer>ВЛ_Р_ПЛАН_НЕПОДВИЖНАЯ_ОПОРА_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_Р_ПЛАН_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски неподвижной опоры на развернутом плане"},
    {L"pumpPlant-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_НАСОСНАЯ_СТАНЦИЯ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки насосных станций на развернутом плане"},
    {L"overfall-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ПЕРЕПАД</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки перепадов на развернутом плане"},
    {L"compensator-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_КОМПЕНСАТОР</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки компенсаторов на развернутом плане"},
    {L"compensator-note-opt", kMText,
     L"<ent-layer>ВЛ_Р_ПЛАН_КОМПЕНСАТОР_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_Р_ПЛАН_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки текста выноски компенсатора на развернутом плане"},
    {L"canal-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_КАНАЛ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-linetype>Стенка "
     L"канала</ent-linetype><ent-linetype-file>WL.lin</ent-linetype-file><ent-line-weight>-1</"
     L"ent-line-weight>",
     L"Графические настройки каналов на развернутом плане"},
    {L"drainage-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ДРЕНАЖ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-linetype>Дренаж</ent-linetype><ent-linetype-file>WL.lin</"
     L"ent-linetype-file><ent-line-weight>-1</ent-line-weight>",
     L"Графические настройки дренажей на развернутом плане"},
    {L"intersect-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ПЕРЕСЕЧЕНИЕ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки пересечений на развернутом плане"},
    {L"source-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ИСТОЧНИК</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки источников на развернутом плане"},
    {L"customer-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ПОТРЕБИТЕЛЬ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки потребителей на развернутом плане"},
    {L"connection-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ПОДКЛЮЧЕНИЯ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-line-weight>-1</ent-line-weight>",
     L"Графические настройки подключений на развернутом плане"},
    {L"connection-dim-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ПОДКЛЮЧЕНИЯ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки угловой выноски подключения на развернутом плане"},
    {L"plan-line-cellar-head-name", kString, L"Развернутый план",
     L"Название раздела подвала для развернутого плана"},
    {L"plan-line-template-path", kString, L"Развернутый план.dwg",
     L"Путь к файлу шаблонов для развернутого плана", kTemplates},
    {L"plan-line-line-dimStyle", kString, L"ВЛ_Р_ПЛАН_РАЗМЕР",
     L"Название стиля линейных размерных выносок оформления"},
    {L"plan-line-angle-DimStyle", kString, L"ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ",
     L"Название стиля угловых размерных выносок оформления"},
    {L"plan-line-angDim-entity-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_РАЗМЕР_УГОЛ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки угловых размерных выносок оформления"},
    {L"plan-line-angLine-offset", kDouble, L"2",
     L"Настройки отступа плечей угловой размерной выноски от ее центра"},
    {L"plan-line-turn-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_ПОВОРОТ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки отображение повротов трассы на развернутом плане"},
    {L"plan-line-lineDim-entity-opt", kEntity,
     L"<ent-layer>ВЛ_Р_ПЛАН_РАЗМЕР</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки линейных размерных выносок оформления"},
    {L"plan-line-draw-lineDim", kBool, L"true",
     L"Рисовать ли линейные размерные выноски на развернутом плане"},
};

const OptionRow kScheme[] = {
    {L"scheme-net-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_СЕТЬ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки линии сети схемы"},
    {L"scheme-trace-line-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_ОСЬ_ТРАССЫ</ent-layer><ent-layer-doprint>false</"
     L"ent-layer-doprint><ent-color>6</ent-color>",
     L"Графические настройки линии оси трассы схемы"},
    {L"traceSection", kSection,
     L"<ent-layer>ВЛ_СХЕМА_СЕЧЕНИЕ</ent-layer><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name>",
     L"Графические настройки блока сечения на трассе схемы"},
    {L"scheme-fix-sup-line-opt", kPolyline,
     L"<ent-layer>ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки отображения линии неподвижной опоры на схеме"},
    {L"scheme-fix-sup-block-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint>",
     L"Графические настройки отображения блока неподвижной опоры на схеме"},
    {L"scheme-fix-sup-note-opt", kMText,
     L"<ent-layer>ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические настройки выноски неподвижной опоры на схеме"},
    {L"scheme-fix-sup-note-length", kDouble, L"10", L"Длина выноски неподвижной опоры на схеме"},
    {L"scheme-fix-sup-template-path", kString, L"Схема_неподвижная_опора.dwg",
     L"Путь к файлу шаблона неподвижных опор схемы", kTemplates},
    {L"scheme-fix-sup-block-name", kString, L"ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА",
     L"Названия блока неподвижной опоры"},
    {L"scheme-net-disp", kDouble, L"3", L"Смещение между сетями в ед. АвтоКАДа"},
    {L"scheme-comp-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_КОМПЕНСАТОР</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки блока компенсатора на схеме"},
    {L"scheme-comp-note-opt", kMText,
     L"<ent-layer>ВЛ_СХЕМА_КОМПЕНСАТОР_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические свойства выноски компенсатора схемы"},
    {L"scheme-comp-note-length", kDouble, L"10", L"Длина выноски компенсатора на схеме"},
    {L"scheme-comp-template-path", kString, L"Схема_компенсатор.dwg",
     L"Путь к файлу шаблона компенсаторов схемы", kTemplates},
    {L"scheme-comp-blockRight-name", kString, L"ВЛ_СХЕМА_КОМПЕНСАТОР_ВПРАВО",
     L"Названия блока компенсатора вправо"},
    {L"scheme-comp-blockLeft-name", kString, L"ВЛ_СХЕМА_КОМПЕНСАТОР_ВЛЕВО",
     L"Названия блока компенсатора влево"},
    {L"scheme-Scomp-block-name", kString, L"ВЛ_СХЕМА_СИЛЬФ_КОМПЕНСАТОР",
     L"Названия блока сильфонного компенсатора"},
    {L"scheme-cp-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_ХТ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки отображения ХТ на схеме"},
    {L"scheme-cp-note-opt", kMText,
     L"<ent-layer>ВЛ_СХЕМА_ХТ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические свойства выноски ХТ схемы"},
    {L"scheme-cp-note-length", kDouble, L"10", L"Длина выноски ХТ на схеме"},
    {L"scheme-overfall-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_ПЕРЕПАД</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графически настройки элементов отображения перепадов на схеме"},
    {L"scheme-overfall-template-path", kString, L"Схема_перепад.dwg",
     L"Путь к файлу шаблона перепада схемы", kTemplates},
    {L"scheme-overfall-block-name", kString, L"ВЛ_СХЕМА_ПЕРЕПАД", L"Названия блока перепада"},
    {L"scheme-tUnit-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_ТЕПЛОВОЙ_УЗЕЛ</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графически настройки блока теплового узла на схеме"},
    {L"scheme-tUnit-note-opt", kMText,
     L"<ent-layer>ВЛ_СХЕМА_ТЕПЛОВОЙ_УЗЕЛ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические свойства выноски теплового узла схемы"},
    {L"scheme-tUnit-note-length", kDouble, L"10", L"Длина выноски теплового узла схемы"},
    {L"scheme-tUnit-template-path", kString, L"Схема_тепловой_узел.dwg",
     L"Путь к файлу шаблона теплового узла схемы", kTemplates},
    {L"scheme-tUnit-round-block-name", kString, L"ВЛ_СХЕМА_ТУ_КРУГЛЫЙ",
     L"Названия блока круглого теплового узла"},
    {L"scheme-tUnit-rect-block-name", kString, L"ВЛ_СХЕМА_ТУ_ПРЯМОУГОЛЬНЫЙ",
     L"Названия блока прямоугольного ТУ"},
    {L"scheme-net-mark-opt", kMText,
     L"<ent-layer>ВЛ_СХЕМА_СЕТЬ_МАРКИРОВКА</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.75</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические свойства маркировки сети схемы"},
    {L"scheme-ang-dim-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_УГЛОВАЯ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки угловой выноски на схеме"},
    {L"scheme-ang-dim-offset", kDouble, L"6", L"Отступ плечей угловой выноски от центра на схеме"},
    {L"scheme-ang-dim-template-path", kString, L"Схема_оформление.dwg",
     L"Путь к файлу шаблона оформления схемы", kTemplates},
    {L"scheme-ang-dim-style-name", kString, L"ВЛ_СХЕМА_ОФОРМЛЕНИЕ_УГОЛ",
     L"Название стиля угловой вынсоки в файле шаблона"},
    {L"scheme-net-note-opt", kEntity,
     L"<ent-layer>ВЛ_СХЕМА_СЕТЬ_ВЫНОСКА</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки выноски информации о трубе на схеме"},
    {L"scheme-net-note-text-style-name", kString, L"ВЛ_НАДПИСЬ",
     L"Название текстового стиля выноски информации о трубе на схеме"},
    {L"scheme-net-note-format", kString, L"[mark][pipe_id]",
     L"Строка форматирования информации о сети на выноске сетей схемы"},
    {L"scheme-fix-sup-traceL", kDouble, L"2", L"Длина неподвижной опоры вдоль трассы", kNone,
     kAssign, L"scheme-net-disp"},
    {L"scheme-comp-traceL", kDouble, L"6", L"Длина компенсатора вдоль трассы", kNone, kAssign,
     L"scheme-net-disp"},
    {L"scheme-cp-traceL", kDouble, L"2", L"Дополнительная длина ХТ вдоль трассы"},
    {L"scheme-add-traceL", kDouble, L"30", L"Дополнительная длина для информационной выноски"},
    {L"scheme-ov-traceL", kDouble, L"2", L"Дополнительная длина перепада вдоль трассы"},
    {L"scheme-tUnit-traceL", kDouble, L"2", L"Дополнительная длина теплвого узла вдоль трассы",
     kNone, kAssign, L"scheme-net-disp"},
};

const OptionRow kExpOpt[] = {
    {L"description", kString, L"Трубопровод",
     L"Номер объекта по терминологии ПС СТАРТ (Трубопровод, Элементы, Ресурс...)", kNone, kInitial},
    {L"temp-set", kDouble, L"10", L"Температруа монтажа, гр. С", kNone, kInitial},
    {L"temp-cold", kDouble, L"5", L"Температра после охлаждения, гр. С", kNone, kInitial},
    {L"normal-doc-name", kString, L"РД 10-249-98 п.5.1",
     L"Название нормативного документа для расчета", kNone, kInitial},
    {L"normal-doc-index", kInt, L"0", L"Индекс нормативного документа", kNone, kInitial},
    {L"time-work", kDouble, L"25", L"Расчетный срок службы трубопровода (годы)", kNone, kInitial},
    {L"envir-name", kString, L"вода", L"Среда испытаний", kNone, kInitial},
    {L"envir-index", kInt, L"0", L"Индеск среды испытания", kNone, kInitial},
    {L"temp-test", kDouble, L"90", L"Температура испытаний, гр. С", kNone, kInitial},
    {L"spring-name", kString, L"ОСТ 24.125.109-01", L"Нормаль для подбора пружин", kNone, kInitial},
    {L"spring-index", kInt, L"3", L"Индекс нормали для подбора пружин", kNone, kInitial},
    {L"cond-sel-name", kString, L"рабочее", L"Состояние трубопровода при подборе пружин", kNone,
     kInitial},
    {L"cond-sel-index", kInt, L"0", L"Индекс режима подбора пружин", kNone, kInitial},
    {L"calc-start-comp", kInt, L"0", L"Расчет старовых компенсаторов", kNone, kInitial},
    {L"slsupp-koef-fric", kDouble, L"0.3", L"Коэффициент трения подвижных опор", kNone, kInitial},
    {L"material-file-path", kString, L"Материал.xml", L"Путь к XML-файлу с материалами изделий",
     kData},
    {L"xml-material-path", kInt, L"1",
     L"Тип изготовления трубы для ГОСТ 32388-2013(режимы ПДН и ПДКОН", kNone, kInitial},
    {L"bend-kweldp", kDouble, L"1", L"Коэфициент прочности сварного соединения на давление отвода",
     kNone, kInitial},
    {L"pipe-kweldt", kDouble, L"0.6", L"Коэффициент прочности сварного соединения на изгиб участка",
     kNone, kInitial},
    {L"pipe-kweldp", kDouble, L"1",
     L"Коэффициент прочности сварного соединения на давление участка", kNone, kInitial},
    {L"start-exp-ver-list", kString,
     L"4.45;4.60;4.61;4.61 R2;4.62 R1;4.62 R2;4.62 R3;4.63 R1;4.63 R2;4.63 R3;4.63 R4;4.63 R5;4.65 "
     L"R1;4.65 R2;4.66 R1;4.66 R2;4.66 R3;4.67 R1;4.67 R2;4.67 R3;4.67 R4;4.67 R5;4.67 R6;4.67 "
     L"R7;4.70 R1;4.70 R2;4",
     L"Список существующих версий СТАРТ", kNone, kInitial},
    {L"start-exp-ver", kString, L"4.65 R2", L"Используемая версия СТАРТ", kNone, kInitial},
    {L"pxf-exp-ver", kString, L"3.0", L"Используемая версия PXF", kNone, kInitial},
    {L"start-gdb-path", kString, L"", L"Путь к БД грунтов программы СТАРТ", kNone, kInitial},
    {L"start-gdb-driver", kString, L"MICROSOFT ACCESS DRIVER (*.mdb)",
     L"Драйвер подключения к БД грунтов программы СТАРТ", kNone, kInitial},
    {L"start-gdb-dsn", kString, L"MS Access Database",
     L"Название источника данных БД грунтов программы СТАРТ", kNone, kInitial},
    {L"start-gdb-table", kString, L"Grounds",
     L"Название таблицы грунтов в БД грунтов программы СТАРТ", kNone, kInitial},
};

const OptionRow kHydroCalcOpt[] = {
    {L"zarost_pod", kDouble, L"0.2", L"Зарастание подающего трубопровода, мм", kNone, kInitial},
    {L"zarost_obr", kDouble, L"0.2", L"Зарастание обратного трубопровода, мм", kNone, kInitial},
    {L"ke_pod", kDouble, L"0.2", L"Шероховатость подающего трубопровода, мм", kNone, kInitial},
    {L"ke_obr", kDouble, L"0.2", L"Шероховатость обратного трубопровода, мм", kNone, kInitial},
    {L"kz_pod", kDouble, L"1.05", L"Коэффициент местного сопротивления под.тр-да (1.05-1.2)", kNone,
     kInitial},
    {L"kz_obr", kDouble, L"1.05", L"Коэффициент местного сопротивления обр.тр-да (1.05-1.2)", kNone,
     kInitial},
    {L"ke_con_pod", kDouble, L"0.2", L"Шероховатость под. тр-да (конструкторский), мм", kNone,
     kInitial},
    {L"ke_con_obr", kDouble, L"0.2", L"Шероховатость обр. тр-да (конструкторский), мм", kNone,
     kInitial},
};

const OptionRow kPiezoGraphOpt[] = {
    {L"vert-offset", kDouble, L"10", L"Отступ пьезографика от рамки профиля по вретикали"},
    {L"graph-height", kDouble, L"70", L"Высота графика в единицах АвтоКАДа"},
    {L"step-value", kInt, L"10", L"Шаг отображения значений по оси напоров в метрах"},
    {L"arrow-length", kDouble, L"2", L"Длина стрелочки в ед. АвтоКАДа"},
    {L"shelf-length", kDouble, L"2", L"Длина засечки в ед. АвтоКАДа"},
    {L"frame-opt", kEntity,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК</ent-layer><ent-layer-doprint>true</ent-layer-doprint>",
     L"Графические настройки элементов оформления пьезографика"},
    {L"pod-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ПОДАЮЩИЙ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>1</ent-color>",
     L"Графические настройки отображения линии напоров на подающем трубопроводе"},
    {L"obr-line-opt", kPolyline,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ОБРАТНЫЙ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>4</ent-color>",
     L"Графические настройки отображения линии напоров на обратном трубопроводе"},
    {L"value-text-opt", kMText,
     L"<ent-layer>ВЛ_ПРОФИЛЬ_ПЬЕЗОГРАФИК_ШКАЛА_ТЕКСТ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-linetype>BYLAYER</ent-linetype><ent-linetype-file></"
     L"ent-linetype-file><ent-linetype-scale>0</ent-linetype-scale><ent-color>256</"
     L"ent-color><ent-line-weight>-1</ent-line-weight><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>6</font-align><background-fill>false</"
     L"background-fill><background-scale>1</background-scale>",
     L"Графические настройки текста со значениями на засечках"},
};

const OptionRow kExplicationOpt[] = {
    {L"exp-record-length", kDouble, L"25", L"Длина линии сети для экспликации"},
    {L"exp-record-offset", kDouble, L"1.5", L"Отступы между записями экспликации"},
    {L"exp-header-offset", kDouble, L"1", L"Отступ заголовка экспликации от записей"},
    {L"exp-desc-offset", kDouble, L"1.5", L"Отступ описания от линии экспликации"},
    {L"exp-header-opt", kMText,
     L"<ent-layer>ВЛ_ЭКСПЛИКАЦИЯ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>2.5</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройки заголовка экспликации"},
    {L"exp-record-opt", kMText,
     L"<ent-layer>ВЛ_ЭКСПЛИКАЦИЯ</ent-layer><ent-layer-doprint>true</"
     L"ent-layer-doprint><ent-color>256</ent-color><style-name>ВЛ_НАДПИСЬ</"
     L"style-name><font-name>ISOCPEUR</font-name><font-height>1.25</font-height><font-rotation>0</"
     L"font-rotation><font-align>5</font-align><background-fill>true</"
     L"background-fill><background-scale>1</background-scale>",
     L"Настройка описания сети в экспликации"},
    {L"exp-layer", kString, L"ВЛ_ЭКСПЛИКАЦИЯ", L"Слой линий экспликации обозначений"},
};

const OptionGroup kGroups[] = {
    {L"prof-plan-line", kProfPlanLine},
    {L"scheme", kScheme},
    {L"exp-opt", kExpOpt},
    {L"hydro-calc-opt", kHydroCalcOpt},
    {L"piezo-graph-opt", kPiezoGraphOpt},
    {L"explication-opt", kExplicationOpt},
};

}  // namespace

std::span<const OptionGroup> OutputGroups() { return kGroups; }

}  // namespace wl::schema
