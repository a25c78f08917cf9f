/*
 * Checks the device kinds: their registration, their parameter lists, how they read a property map
 * and how they compare. Most tests take a kind's own parameter list, turn it into a full map with
 * FullMap, change or remove a few entries and pass it to SetInfoMap. The getters then show how far
 * reading came, and GetInfoMap shows whether the map was kept. Parameter lists are built once per
 * process from the captions of that moment, so tests that depend on the first build use
 * InFreshProcess.
 */
#include <gtest/gtest.h>

#include "catalog/kinds/AdapterInfo.h"
#include "catalog/kinds/CasingKinds.h"
#include "catalog/kinds/DeviceRegister.h"
#include "catalog/kinds/PipeKinds.h"
#include "catalog/kinds/PlainKinds.h"
#include "catalog/kinds/SupportInfo.h"
#include "catalog/kinds/WeightKinds.h"
#include "catalog/language/Captions.h"
#include "catalog/tests/CatalogSupport.h"
#include "platform/testing/FreshProcess.h"

namespace kest::devices {
namespace {

using Props = std::map<CString, CString>;

std::vector<CString> NamesOf(CDeviceInfo& kind) {
    std::list<CDeviceParameter> props;
    kind.GetBaseProps(props);
    std::vector<CString> names;
    for (const CDeviceParameter& prop : props) names.push_back(prop.GetName());
    return names;
}

// Every property of the kind set to "1".
Props FullMap(CDeviceInfo& kind) {
    Props props;
    // A name listed twice would give one entry here, and the map's size would then fall short of
    // the count expected in kRegistered.
    for (const CString& name : NamesOf(kind)) props[name] = L"1";
    return props;
}

struct KindCase {
    DeviceFactory factory;
    std::size_t parameters;
    // The property the kind reads last. Removing it makes SetInfoMap fail after the others have
    // been read.
    const wchar_t* lastRead;
    // True for kinds that keep the map even when reading it fails; the others keep it only after a
    // complete read.
    bool storesMapFirst;
};

// The order is that of registration: RegistrationOrderAndTheParameterLists compares the rows with
// the register by position. A new kind needs its row at the matching place.
const KindCase kRegistered[] = {
    {&CPipeInfo::GetDevicePtr, 13, L"con", true},
    {&CFilledWeightInfo::GetDevicePtr, 14, L"fr-des", false},
    {&CTapsInfo::GetDevicePtr, 15, L"con", false},
    {&CRingWeightInfo::GetDevicePtr, 22, L"fs-d-across", false},
    {&CAdapterInfo::GetDevicePtr, 17, L"con", false},
    {&CSaddleWeightInfo::GetDevicePtr, 15, L"op-thick", false},
    {&CCaseInsulatorInfo::GetDevicePtr, 20, L"rol-mat", false},
    {&CCaseIntertrumpeProtectorInfo::GetDevicePtr, 13, L"seal", false},
    {&CSupportInfo::GetDevicePtr, 7, L"mark", true},
    {&CAnchorInfo::GetDevicePtr, 13, L"bl-depth", false},
    {&CCoveregeWeightInfo::GetDevicePtr, 14, L"conn-count", false},
};

TEST(DeviceKinds, EachKindNeedsItsLastProperty) {
    for (const KindCase& c : kRegistered) {
        const auto kind = c.factory();
        SCOPED_TRACE(kind->GetName().str().size());
        const Props full = FullMap(*kind);
        EXPECT_EQ(full.size(), c.parameters);
        Props lacking = full;
        // Guards the table itself: a misspelled lastRead would remove nothing, and the failure
        // expected below would lose its meaning.
        ASSERT_EQ(lacking.erase(c.lastRead), 1u);
        // An entry that no kind reads. It must come back from GetInfoMap, which shows that the map
        // is kept whole and not rebuilt from the members.
        lacking[L"extra"] = L"kept";
        EXPECT_FALSE(kind->SetInfoMap(lacking));
        Props info;
        EXPECT_EQ(kind->GetInfoMap(info), c.storesMapFirst);
        if (c.storesMapFirst) {
            EXPECT_EQ(info, lacking);
        }
        // The document was read before the missing property was reached, and a failed read does
        // not undo it.
        EXPECT_EQ(kind->GetNDoc(), L"1");
        Props complete = full;
        complete[L"extra"] = L"kept";
        EXPECT_TRUE(kind->SetInfoMap(complete));
        ASSERT_TRUE(kind->GetInfoMap(info));
        EXPECT_EQ(info, complete);
    }
}

TEST(DeviceKinds, RegistrationOrderAndTheParameterLists) {
    CTolmarchHolder holder;
    const std::vector<DeviceFactory>& kinds = DeviceRegister::GetDeviceTypes();
    ASSERT_EQ(kinds.size(), std::size(kRegistered));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(kinds[i], kRegistered[i].factory);
        // Ids differ from positions: the filled weights stand second but have id 8. Code that
        // looks a type up must go by id.
        EXPECT_EQ(kinds[i]()->GetId(), std::vector<int>({0, 8, 1, 9, 2, 10, 3, 4, 5, 6, 7})[i]);
    }
}

TEST(DeviceKinds, SeparateHoldersSeeEveryKindOnce) {
    auto first = std::make_unique<CTolmarchHolder>(testing::RegisteredTypes());
    CTolmarchHolder second = testing::RegisteredTypes();
    EXPECT_EQ(DeviceRegister::GetDeviceTypes().size(), 11u);
    // The register belongs to no single holder. Destroying one must not empty it, and creating a
    // third must not enter the kinds again.
    first.reset();
    EXPECT_EQ(DeviceRegister::GetDeviceTypes().size(), 11u);
    CTolmarchHolder third = testing::RegisteredTypes();
    EXPECT_EQ(third.GetAllDeviceType().size(), 11u);
    EXPECT_EQ(second.GetAllDeviceType().size(), 11u);
}

TEST(DeviceKinds, ParameterListsAreBuiltOnceAndCopiedEachTime) {
    CRingWeightInfo ring;
    CPipeInfo pipe;
    std::list<CDeviceParameter> rings, pipes;
    ring.GetBaseProps(rings);
    ring.GetBaseProps(rings);
    pipe.GetBaseProps(pipes);
    pipe.GetBaseProps(pipes);
    // GetBaseProps appends to the list it is given and does not clear it. Two calls give 2 x 22 =
    // 44 entries for rings and 2 x 13 = 26 for pipes, not more, so the inner list has not grown.
    EXPECT_EQ(rings.size(), 44u);
    EXPECT_EQ(pipes.size(), 26u);
    const CDeviceParameter& density = *std::next(rings.begin(), 11);
    EXPECT_EQ(density.GetGuid(), L"7EB18A3C-8874-4651-8D71-C4430B11A7EA");
    EXPECT_EQ(density.GetName(), L"mat-des");
    EXPECT_EQ(density.GetDimension(), pdDensity);
    EXPECT_EQ(density.GetUnit(), L"кг/м3");
    EXPECT_TRUE(density.GetObligation());
    const CDeviceParameter& nominal = *std::next(pipes.begin(), 2);
    EXPECT_EQ(nominal.GetType(), ptReal);
    EXPECT_EQ(nominal.GetDimension(), pdNone);
    EXPECT_EQ(nominal.GetUnit(), L"");
}

TEST(DeviceKinds, ParameterTypesAreKnownOnlyOnceTheListIsBuilt) {
    kest::testing::InFreshProcess([] {
        // Starts with a value that is not the right answer, so the check after the failed lookup
        // shows that the variable was left alone.
        ParameterTypes type = ptChoice;
        EXPECT_FALSE(CRingWeightInfo::GetParamTypeByName(L"count", type));
        EXPECT_EQ(type, ptChoice);
        CRingWeightInfo ring;
        std::list<CDeviceParameter> props;
        ring.GetBaseProps(props);
        // The same lookup succeeds after the list has been built. It goes by the exact short name:
        // another case or the GUID finds nothing.
        EXPECT_TRUE(CRingWeightInfo::GetParamTypeByName(L"count", type));
        EXPECT_EQ(type, ptInteger);
        EXPECT_FALSE(CRingWeightInfo::GetParamTypeByName(L"Count", type));
        EXPECT_FALSE(
            CRingWeightInfo::GetParamTypeByName(L"CE06AB20-F049-4BF0-B8AF-771946D9F88F", type));
    });
}

TEST(DeviceKinds, CaptionsJoinedWithDigitsAndOptionsFromCaptions) {
    kest::testing::InFreshProcess([] {
        // The language must be set before the first GetBaseProps call, because the texts are fixed
        // there.
        languagePack::InitTolmarchLanguage(languagePack::Localization::Russian);
        CTapsInfo bend;
        std::list<CDeviceParameter> bends;
        bend.GetBaseProps(bends);
        // The digit is appended to a shared caption while the list is built, so both tangents use
        // one caption variable.
        EXPECT_EQ(std::next(bends.begin(), 5)->GetDescription(), L"Тангенс1");
        EXPECT_EQ(std::next(bends.begin(), 6)->GetDescription(), L"Тангенс2");
        CAdapterInfo adapter;
        std::list<CDeviceParameter> adapters;
        adapter.GetBaseProps(adapters);
        EXPECT_EQ(std::next(adapters.begin(), 4)->GetDescription(), L"Внешний диаметр1");
        EXPECT_EQ(std::next(adapters.begin(), 5)->GetDescription(), L"Номинальный диаметр1");
        CCaseIntertrumpeProtectorInfo protector;
        std::list<CDeviceParameter> protectors;
        protector.GetBaseProps(protectors);
        EXPECT_EQ(std::next(protectors.begin(), 8)->GetOptions(),
                  (std::vector<CString>{L"Манжета", L"Укрытие манжеты", L"Другое"}));
        CSupportInfo support;
        std::list<CDeviceParameter> supports;
        support.GetBaseProps(supports);
        EXPECT_EQ(std::next(supports.begin(), 3)->GetOptions(),
                  (std::vector<CString>{L"Подвижная", L"Неподвижная", L"Подвижная - Неподвижная"}));
        languagePack::InitTolmarchLanguage(languagePack::Localization::English);
        std::list<CDeviceParameter> later;
        bend.GetBaseProps(later);
        // The list was built in Russian, so it still gives Russian text after the change to
        // English.
        EXPECT_EQ(std::next(later.begin(), 5)->GetDescription(), L"Тангенс1");
    });
}

TEST(DeviceKinds, ReadingStopsAtTheFirstMissingProperty) {
    CRingWeightInfo ring;
    Props props = FullMap(ring);
    // Properties are read in a fixed order and "vol" comes after the document, mark, length and
    // mass. Those four take their new values, the mass being the 1 from FullMap, while the volume
    // stays 0.
    props.erase(L"vol");
    props[L"mark"] = L"УТК-1";
    props[L"l"] = L"12,5";
    props[L"doc"] = L"ТУ 1";
    EXPECT_FALSE(ring.SetInfoMap(props));
    EXPECT_EQ(ring.GetNDoc(), L"ТУ 1");
    EXPECT_EQ(ring.GetDeviceMark(), L"УТК-1");
    EXPECT_DOUBLE_EQ(CMilliMetr(ring.GetLength()).AsReal(), 12.5);
    EXPECT_DOUBLE_EQ(CKiloGramm(ring.GetMass()).AsReal(), 1.0);
    EXPECT_DOUBLE_EQ(CMetrCubic(ring.GetVolume()).AsReal(), 0.0);
    Props info;
    // Rings keep the map only after a complete read, so there is nothing to return here.
    EXPECT_FALSE(ring.GetInfoMap(info));
    EXPECT_FALSE(ring.SetInfoMap({}));
}

TEST(DeviceKinds, ReadForms) {
    CRingWeightInfo ring;
    Props props = FullMap(ring);
    // Numbers are read from the front of the text: "3 pcs" gives 3, while empty text and "abc"
    // give 0 without making SetInfoMap fail. Surrounding blanks are passed over, and a comma
    // counts as a decimal point, so " 2400,5" is 2400.5.
    props[L"count"] = L"3 pcs";
    props[L"pin-count"] = L"";
    props[L"carrier-d"] = L"abc";
    props[L"mat-des"] = L" 2400,5\t";
    ASSERT_TRUE(ring.SetInfoMap(props));
    EXPECT_EQ(ring.GetCountInComplect(), 3);
    EXPECT_EQ(ring.GetPinCount(), 0);
    EXPECT_DOUBLE_EQ(CMilliMetr(ring.GetCarrierDiam()).AsReal(), 0.0);
    EXPECT_DOUBLE_EQ(CKiloGrammPerMetrCubic(ring.GetMaterialDensity()).AsReal(), 2400.5);

    CAdapterInfo adapter;
    props = FullMap(adapter);
    props[L"d"] = L"12,5";
    props[L"pw"] = L" 1.6 МПа";
    ASSERT_TRUE(adapter.SetInfoMap(props));
    // The adapter's diameter is read by another rule: the comma ends the number, so "12,5" gives
    // 12. With a point, as in the pressure " 1.6 МПа", the fraction is kept and the unit is passed
    // over.
    EXPECT_EQ(adapter.GetExterDiam().GetLength(), 12.0);
    EXPECT_EQ(adapter.GetWorkingPressure().GetPressure(), 1.6);

    CTapsInfo bend;
    props = FullMap(bend);
    props[L"deg"] = L"45,5";
    ASSERT_TRUE(bend.SetInfoMap(props));
    EXPECT_DOUBLE_EQ(CAngleDegree(bend.GetBendAngle()).AsReal(), 45.5);
}

TEST(DeviceKinds, FlagsAreTheExactWordTrue) {
    // Only "True" in this spelling sets the flag; other texts read as false and are not an error.
    // The flags of the catalog file also accept "1" and "TRUE", so the two readers cannot be
    // swapped.
    for (const auto& [text, expected] : std::vector<std::pair<const wchar_t*, bool>>{
             {L"True", true}, {L"true", false}, {L"TRUE", false}, {L"1", false}, {L"", false}}) {
        CCaseInsulatorInfo insulator;
        Props props = FullMap(insulator);
        props[L"add-pipe-compab"] = text;
        props[L"reinforcement"] = text;
        ASSERT_TRUE(insulator.SetInfoMap(props));
        EXPECT_EQ(insulator.GetАdditionalPipeCompab(), expected) << text;
        EXPECT_EQ(insulator.GetReinforcement(), expected) << text;
    }
}

TEST(DeviceKinds, CasingKindsReadMaterialBeforeMark) {
    CCaseInsulatorInfo insulator;
    Props props = FullMap(insulator);
    // With the mark missing, reading stops there. The material is already set, while the carrier
    // diameter, which comes after the mark, is still 0.
    props.erase(L"mark");
    props[L"mat"] = L"ПЭ";
    EXPECT_FALSE(insulator.SetInfoMap(props));
    EXPECT_EQ(insulator.GetMaterial(), L"ПЭ");
    EXPECT_DOUBLE_EQ(CMilliMetr(insulator.GetCarrierDiam()).AsReal(), 0.0);

    CCaseIntertrumpeProtectorInfo protector;
    props = FullMap(protector);
    props[L"dev-type"] = L"Заглушка";
    ASSERT_TRUE(protector.SetInfoMap(props));
    EXPECT_EQ(protector.GetDevType(), L"Заглушка");
}

TEST(DeviceKinds, SupportsReadTheApplicabilityFirstAsANumber) {
    CSupportInfo support;
    Props props = FullMap(support);
    props[L"apply"] = L"Неподвижная";
    ASSERT_TRUE(support.SetInfoMap(props));
    // A text that does not start with a number reads as saSliding, even the caption that belongs
    // to saFixed. The number form is what selects another value, as "2" does below.
    EXPECT_EQ(support.GetSupportApply(), CSupportInfo::saSliding);
    props[L"apply"] = L"2";
    ASSERT_TRUE(support.SetInfoMap(props));
    EXPECT_EQ(support.GetSupportApply(), CSupportInfo::saSlidingAndFixed);
    props.erase(L"apply");
    props[L"doc"] = L"changed";
    EXPECT_FALSE(support.SetInfoMap(props));
    // Applicability is read before the document, so the missing "apply" stops reading at once and
    // the "1" of the previous call remains. The map is stored before that, which is why the new
    // one comes back below.
    EXPECT_EQ(support.GetNDoc(), L"1");
    Props info;
    ASSERT_TRUE(support.GetInfoMap(info));
    EXPECT_EQ(info, props);
    EXPECT_EQ(CSupportInfo::GetSupportApplyStr(CSupportInfo::saFixed), L"Неподвижная");
    // 3 lies past the last value and gives an empty text.
    EXPECT_EQ(CSupportInfo::GetSupportApplyStr(static_cast<CSupportInfo::SupportApply>(3)), L"");
}

TEST(DeviceKinds, PipesStoreTheMapBeforeReading) {
    CPipeInfo pipe;
    // The map holds nothing a pipe knows and reading fails, yet the map is kept and returned.
    ASSERT_TRUE(pipe.SetInfoMap({{L"x", L"y"}}) == false);
    Props info;
    ASSERT_TRUE(pipe.GetInfoMap(info));
    EXPECT_EQ(info, (Props{{L"x", L"y"}}));
    // An empty map also replaces the stored one: GetInfoMap then reports false instead of giving
    // back the earlier x and y.
    EXPECT_FALSE(pipe.SetInfoMap({}));
    EXPECT_FALSE(pipe.GetInfoMap(info));
}

// Fills two objects of the kind from one map, then gives the second another document and key. The
// result tells whether the kind's comparison passes over these base members: true means it does.
template <class K>
bool EqualWithDifferentDocument(Props props) {
    K a, b;
    EXPECT_TRUE(a.SetInfoMap(props));
    EXPECT_TRUE(b.SetInfoMap(props));
    b.SetNDoc(L"other");
    KeyDV key;
    key.m_DeviceId = 5;
    b.SetKey(key);
    return a == b;
}

TEST(DeviceKinds, WhichKindsCompareTheBase) {
    CPipeInfo pipe;
    CSupportInfo support;
    CRingWeightInfo ring;
    CTapsInfo bend;
    CSaddleWeightInfo saddle;
    // Pipes and supports compare without the document and key; the ring, bend and saddle kinds
    // count a difference there. Code that looks for changes in a pipe must compare the document
    // itself.
    EXPECT_TRUE(EqualWithDifferentDocument<CPipeInfo>(FullMap(pipe)));
    EXPECT_TRUE(EqualWithDifferentDocument<CSupportInfo>(FullMap(support)));
    EXPECT_FALSE(EqualWithDifferentDocument<CRingWeightInfo>(FullMap(ring)));
    EXPECT_FALSE(EqualWithDifferentDocument<CTapsInfo>(FullMap(bend)));
    EXPECT_FALSE(EqualWithDifferentDocument<CSaddleWeightInfo>(FullMap(saddle)));
}

TEST(DeviceKinds, MembersDecideEquality) {
    CAnchorInfo a, b;
    EXPECT_TRUE(a == b);
    b.SetRegDocPropName(L"own");
    EXPECT_TRUE(a != b);
    CRingWeightInfo ring;
    CRingWeightInfo copy = ring;
    EXPECT_TRUE(ring == copy);
    // Carries the length from millimetres to metres and back; rounding on the way must not make
    // the objects unequal.
    copy.SetLength(CMilliMetr(CMetr(ring.GetLength())));
    EXPECT_TRUE(ring == copy);
    copy.SetPinCount(4);
    EXPECT_FALSE(ring == copy);
    CAdapterInfo adapter, other;
    kest::Length length;
    // The other length is the default one. The adapter's comparison counts even this small
    // difference.
    length.SetLength(1e-9);
    other.SetExterDiam(length);
    EXPECT_FALSE(adapter == other);
}

TEST(DeviceKinds, KindsWithoutParameters) {
    // These kinds are not among the registered ones and share the id 999, so the id cannot tell
    // them apart.
    const DeviceFactory plain[] = {
        &CBottomInfo::GetDevicePtr,    &CCondensateCollectorInfo::GetDevicePtr,
        &CCraneInfo::GetDevicePtr,     &CCraneUnitInfo::GetDevicePtr,
        &CGateValveInfo::GetDevicePtr, &CLiningProfileInfo::GetDevicePtr,
        &CRingInfo::GetDevicePtr,      &CShutterInfo::GetDevicePtr,
        &CTeeInfo::GetDevicePtr,       &CValveInfo::GetDevicePtr,
    };
    for (const DeviceFactory factory : plain) {
        const auto kind = factory();
        EXPECT_EQ(kind->GetId(), 999);
        std::list<CDeviceParameter> props;
        kind->GetBaseProps(props);
        EXPECT_TRUE(props.empty());
        Props info;
        EXPECT_FALSE(kind->SetInfoMap({}));
        EXPECT_FALSE(kind->GetInfoMap(info));
        // Any map that is not empty is accepted and kept, but nothing is read from it: the
        // document stays empty although "doc" was given.
        EXPECT_TRUE(kind->SetInfoMap({{L"doc", L"x"}}));
        EXPECT_TRUE(kind->GetInfoMap(info));
        EXPECT_EQ(kind->GetNDoc(), L"");
    }
    EXPECT_EQ(CCraneInfo().GetName(), L"Кран");
    EXPECT_EQ(CValveInfo().GetName(), L"Клапан");
}

TEST(DeviceInfoBase, LookupsAndComparison) {
    CString value = L"untouched";
    // The lookup is case-sensitive, and a failed one leaves the caller's value as it was.
    EXPECT_FALSE(CDeviceInfo::GetPropByName({{L"Doc", L"x"}}, L"doc", value));
    EXPECT_EQ(value, L"untouched");
    EXPECT_TRUE(CDeviceInfo::GetPropByName({{L"doc", L"x"}}, L"doc", value));
    EXPECT_EQ(value, L"x");
    CCraneInfo a, b;
    a.SetInfoMap({{L"a", L"1"}});
    b.SetInfoMap({{L"b", L"2"}});
    // The cast makes this a comparison of the base part. The stored maps differ and are not
    // counted, while the manufacturer set below is.
    EXPECT_TRUE(static_cast<const CDeviceInfo&>(a) == b);
    b.SetManufacturer(L"maker");
    EXPECT_FALSE(static_cast<const CDeviceInfo&>(a) == b);
}

}  // namespace
}  // namespace kest::devices
