// Elements made in place keep their keys in their section's store: whatever goes first of a
// model, its copies and the elements taken out of it, the others keep reading their own keys.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "converters/start/STARTModel.h"
#include "converters/start/tests/StartTestSupport.h"

namespace {

// Pipes made in place, as the export builds them: numbers, short texts and a Cyrillic one,
// which a key keeps on the heap, all differing with `seed`.
std::unique_ptr<start::CSTARTModel> BuiltInPlace(int seed, int pipes = 40) {
    auto model = std::make_unique<start::CSTARTModel>();
    model->Init();
    for (int at = 0; at < pipes; ++at) {
        start::CPipeLot& lot = model->GetPipeLot4M().AppendNew();
        lot.SetSnode(std::to_wstring(seed + at));
        lot.SetEnode(std::to_wstring(seed + at + 1));
        lot.SetX(seed + at * 0.5);
        lot.SetY(-0.125 * seed);
        lot.SetMaterial(L"Сталь " + std::to_wstring(seed));
        lot.SetMethod(seed % 3);
        start::CNode& node = model->GetNodeSect4M().AppendNew();
        node.SetSnode(std::to_wstring(seed + at));
        node.SetForceX(0.001 * seed);
    }
    return model;
}

// Builds and drops other models, so that memory given back is handed out again and written.
void Churn() {
    for (int round = 0; round < 4; ++round) BuiltInPlace(900 + round, 200).reset();
}

TEST(StartKeyStore, ACopyAndAnAssignedModelOutliveEachOtherInEveryOrder) {
    const std::string expected = starttest::SavedModel(*BuiltInPlace(7));
    std::array<int, 3> order{0, 1, 2};
    do {
        std::array<std::unique_ptr<start::CSTARTModel>, 3> models;
        models[0] = BuiltInPlace(7);
        models[1] = std::make_unique<start::CSTARTModel>(*models[0]);
        models[2] = BuiltInPlace(3);
        *models[2] = *models[1];
        for (const int gone : order) {
            models[gone].reset();
            Churn();
            for (const auto& model : models) {
                if (model) {
                    EXPECT_EQ(starttest::SavedModel(*model), expected)
                        << "after model " << gone << " went";
                }
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(StartKeyStore, ElementsCopiedOrMovedOutKeepTheirKeysOnceTheirModelIsGone) {
    auto source = BuiltInPlace(11);
    const std::string expected = starttest::SavedModel(*source);
    const start::CPipeLot& first = source->GetLotPartList().front();
    const std::wstring material = first.GetMaterial();
    const double x = first.GetX();

    auto target = BuiltInPlace(5, 1);
    target->GetPipeLot4M().Append(first);
    start::CPipeLot copied(first);
    start::CPipeLot moved(std::move(source->GetPipeLot4M().GetList4M().front()));
    // Assigned over an element made in its own model's store.
    start::CPipeLot& assigned = target->GetPipeLot4M().GetList4M().front();
    assigned = source->GetLotPartList().back();
    const std::wstring lastMaterial = assigned.GetMaterial();

    source.reset();
    Churn();
    const std::vector<const start::CPipeLot*> kept{&target->GetLotPartList().back(), &copied,
                                                   &moved};
    for (const start::CPipeLot* lot : kept) {
        EXPECT_EQ(lot->GetMaterial(), material);
        EXPECT_EQ(lot->GetX(), x);
        EXPECT_EQ(lot->GetSnode(), L"11");
    }
    EXPECT_EQ(assigned.GetMaterial(), lastMaterial);
    // A key made later in a moved element lies where the element's keys lie.
    moved.SetZ(2.5);
    EXPECT_EQ(moved.GetZ(), 2.5);

    // The model copied again, and the source built anew, save as the source did.
    start::CSTARTModel again(*BuiltInPlace(11));
    EXPECT_EQ(starttest::SavedModel(again), expected);
}

// Elements appended as copies of a prototype, as the export appends them, then given their
// own values: the model saves what the same elements made in place save, and keeps it once the
// prototype has changed and gone, and after a copy has been moved out.
TEST(StartKeyStore, CopiesOfAPrototypeSaveAsElementsMadeInPlace) {
    const auto fill = [](start::CPipeLot& lot, int at) {
        lot.SetSnode(std::to_wstring(at));
        lot.SetZ(at * 0.25);
        if (at % 3 == 0) lot.SetMaterial(L"Сталь " + std::to_wstring(at));
    };
    const auto common = [](start::CPipeLot& lot) {
        lot.SetMaterial(L"Сталь 20");
        lot.SetDiam(219.0);
        lot.SetMethod(1);
        lot.SetShortName(L"Участок");
    };
    start::CSTARTModel inPlace;
    inPlace.Init();
    for (int at = 0; at < 300; ++at) {
        start::CPipeLot& lot = inPlace.GetPipeLot4M().AppendNew();
        lot.Init();
        common(lot);
        fill(lot, at);
    }

    auto prototype = std::make_unique<start::CPipeLot>();
    prototype->Init();
    common(*prototype);
    auto copied = std::make_unique<start::CSTARTModel>();
    copied->Init();
    for (int at = 0; at < 300; ++at) {
        start::CPipeLotSect& section = copied->GetPipeLot4M();
        section.Append(*prototype);
        fill(section.GetList4M().back(), at);
    }
    prototype->SetMaterial(L"Чугун");
    prototype->SetDiam(57.0);
    prototype.reset();
    Churn();
    EXPECT_EQ(starttest::SavedModel(*copied), starttest::SavedModel(inPlace));

    start::CPipeLot moved(std::move(copied->GetPipeLot4M().GetList4M().back()));
    copied.reset();
    Churn();
    EXPECT_EQ(moved.GetMaterial(), L"Сталь 20");
    EXPECT_EQ(moved.GetShortName(), L"Участок");
    EXPECT_EQ(moved.GetSnode(), L"299");
    EXPECT_EQ(moved.GetZ(), 299 * 0.25);
}

// Copies of a prototype, appended after copies that went on to make other keys or none, lie
// in the section's store as elements made in place do: the section lets them go with it.
TEST(StartKeyStore, CopiesOfAPrototypeLieInTheSectionsStore) {
    start::CPipeLot prototype;
    prototype.Init();
    prototype.SetMaterial(L"St20");
    prototype.SetDiam(219.0);
    start::CPipeLotSect section;
    const start::KeyStore& store = *section.GetList().get_allocator().SharedPool();
    for (int at = 0; at < 50; ++at) {
        section.Append(prototype);
        if (at % 3 == 0) section.GetList4M().back().SetX(at);
    }
    for (const start::CPipeLot& lot : section.GetList()) EXPECT_TRUE(lot.FreedWithStore(store));
    EXPECT_FALSE(prototype.FreedWithStore(store));
}

// A section's own element appended again, while the list grows under it.
TEST(StartKeyStore, AnElementOfTheSectionAppendedAgainCopiesItself) {
    start::CPipeLotSect section;
    start::CPipeLot& first = section.AppendNew();
    first.SetMaterial(L"Сталь 09Г2С");
    first.SetX(1.5);
    for (int at = 0; at < 200; ++at) section.Append(section.GetList().back());
    ASSERT_EQ(section.GetList().size(), 201u);
    for (const start::CPipeLot& lot : section.GetList()) {
        EXPECT_EQ(lot.GetMaterial(), L"Сталь 09Г2С");
        EXPECT_EQ(lot.GetX(), 1.5);
    }
    section.GetList4M().back().SetX(2.0);
    EXPECT_EQ(first.GetX(), 1.5);
}

TEST(StartKeyStore, KeysHeldStayInPlaceAsLaterElementsFillTheStore) {
    start::CSTARTModel model;
    model.Init();
    std::vector<const std::wstring*> materials;
    std::vector<start::CPipeLot*> lots;
    for (int at = 0; at < 500; ++at) {
        start::CPipeLot& lot = model.GetPipeLot4M().AppendNew();
        lot.SetMaterial(L"Марка " + std::to_wstring(at));
        materials.push_back(&lot.GetMaterial());
        lots.push_back(&lot);
    }
    // Keys made after all the others, in the blocks' second halves or in later chunks.
    for (start::CPipeLot* lot : lots) lot->SetDiam(57.0);
    for (std::size_t at = 0; at < lots.size(); ++at) {
        EXPECT_EQ(&lots[at]->GetMaterial(), materials[at]);
        EXPECT_EQ(*materials[at], L"Марка " + std::to_wstring(at));
        EXPECT_EQ(lots[at]->GetDiam(), 57.0);
    }
}

TEST(StartKeyStore, SectionsMovedKeepTheirElementsAndTheOnesMovedFromTakeNewOnes) {
    auto source = std::make_unique<start::CPipeLotSect>();
    for (int at = 0; at < 300; ++at)
        source->AppendNew().SetMaterial(L"Труба " + std::to_wstring(at));
    start::CPipeLotSect taken(std::move(*source));
    source->AppendNew().SetSnode(L"1");
    start::CPipeLotSect assigned;
    assigned.AppendNew().SetSnode(L"2");
    assigned = std::move(taken);
    taken.AppendNew().SetSnode(L"3");
    source.reset();
    Churn();
    ASSERT_EQ(assigned.GetList().size(), 300u);
    int at = 0;
    for (const start::CPipeLot& lot : assigned.GetList())
        EXPECT_EQ(lot.GetMaterial(), L"Труба " + std::to_wstring(at++));
    ASSERT_EQ(taken.GetList().size(), 1u);
    EXPECT_EQ(taken.GetList().front().GetSnode(), L"3");
}

// A thread keeps the chunks of the stores it lets go for its next ones: models let go on
// another thread than the one that built them, and built again on both, save as before.
TEST(StartKeyStore, ModelsLetGoOnAnotherThreadLeaveBothThreadsBuildingRight) {
    const std::string expected = starttest::SavedModel(*BuiltInPlace(31, 400));
    std::unique_ptr<start::CSTARTModel> fromWorker;
    std::thread([&] { fromWorker = BuiltInPlace(31, 400); }).join();
    auto fromMain = BuiltInPlace(31, 400);
    std::string savedOnWorker;
    std::thread([&] {
        fromMain.reset();
        savedOnWorker = starttest::SavedModel(*BuiltInPlace(31, 400));
    }).join();
    fromWorker.reset();
    EXPECT_EQ(savedOnWorker, expected);
    EXPECT_EQ(starttest::SavedModel(*BuiltInPlace(31, 400)), expected);
}

// The bytes the heap has handed out and not had back (a thread's cache of small blocks counts
// as handed out, a bounded amount).
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Each way an element of a section comes to hold heap memory, or to hold its store: the
// models are built and let go many times, and the heap must not grow with them. A section lets
// an element go with its store without destroying it only when it holds nothing else.
TEST(StartKeyStore, ModelsLetGoGiveBackWhatTheirElementsHeld) {
    using Fill = std::function<void(start::CSTARTModel&, int)>;
    constexpr int kElements = 20;
    const auto text = [](std::wstring_view stem, int at) {
        return std::wstring(stem) + std::to_wstring(at);
    };
    const std::vector<std::pair<std::string, Fill>> ways = {
        {"a Cyrillic text",
         [&](start::CSTARTModel& model, int at) {
             model.GetPipeLot4M().AppendNew().SetMaterial(text(L"Сталь ", at));
         }},
        {"a long ASCII text",
         [&](start::CSTARTModel& model, int at) {
             model.GetPipeLot4M().AppendNew().SetMaterial(text(L"a material of a long name ", at));
         }},
        {"a short text read back",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLot& lot = model.GetPipeLot4M().AppendNew();
             lot.SetSnode(std::to_wstring(at));
             EXPECT_EQ(lot.GetSnode(), std::to_wstring(at));
         }},
        {"a number's text listed",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLot& lot = model.GetPipeLot4M().AppendNew();
             lot.SetX(at + 0.5);
             std::vector<const start::CStartTag*> keys;
             lot.GetItems(keys);
             for (const start::CStartTag* key : keys) key->GetPropValue();
         }},
        {"a number too long for its bytes, saved",
         [&](start::CSTARTModel& model, int at) {
             model.GetPipeLot4M().AppendNew().SetX(1e20 + at * 1e6);
             if (at == kElements - 1) starttest::SavedModel(model);
         }},
        {"a Cyrillic short name",
         [&](start::CSTARTModel& model, int at) {
             model.GetNodeSect4M().AppendNew().SetShortName(text(L"Узел ", at));
         }},
        {"a short name read back",
         [&](start::CSTARTModel& model, int at) {
             start::CNode& node = model.GetNodeSect4M().AppendNew();
             node.SetShortName(text(L"N", at));
             EXPECT_EQ(node.GetShortName(), text(L"N", at));
         }},
        {"names given after its keys",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLot& lot = model.GetPipeLot4M().AppendNew();
             lot.SetMaterial(text(L"Сталь ", at));
             lot.Init();
         }},
        {"a copy of an element holding texts",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLot prototype;
             prototype.SetMaterial(text(L"Сталь ", at));
             model.GetPipeLot4M().Append(prototype);
         }},
        {"an element made apart and moved in",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLot apart;
             apart.SetMaterial(text(L"Сталь ", at));
             apart.SetX(at);
             model.GetPipeLot4M().Append(std::move(apart));
         }},
        {"an element moved in from a model gone since, holding its store",
         [&](start::CSTARTModel& model, int at) {
             auto other = BuiltInPlace(at, 2);
             model.GetPipeLot4M().Append(std::move(other->GetPipeLot4M().GetList4M().front()));
         }},
        {"an element moved out and back into its own section, holding its store",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLotSect& lots = model.GetPipeLot4M();
             lots.AppendNew().SetX(at);
             start::CPipeLot out(std::move(lots.GetList4M().back()));
             lots.Append(std::move(out));
         }},
        {"elements erased from the list",
         [&](start::CSTARTModel& model, int at) {
             start::CPipeLotSect& lots = model.GetPipeLot4M();
             lots.AppendNew().SetMaterial(text(L"Сталь ", at));
             lots.GetList4M().pop_back();
         }},
    };
    const auto build = [](const Fill& fill) {
        start::CSTARTModel model;
        model.Init();
        for (int at = 0; at < kElements; ++at) fill(model, at);
    };
    for (const auto& [way, fill] : ways) {
        for (int round = 0; round < 3; ++round) build(fill);
        const std::size_t before = HeapInUse();
        for (int round = 0; round < 100; ++round) build(fill);
        const std::size_t after = HeapInUse();
        // Any block kept per element and round would come to 2,000 blocks.
        EXPECT_LT(after, before + 16384) << way << ": " << after - before << " bytes more";
    }
}

}  // namespace
