// An editable list of 5 000 rows with 500 highlighted cells sorted by a text column and by a
// real column, in turn ascending and descending, beside std::stable_sort of the same texts
// with the same comparisons. Prints our time against the peer's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cwchar>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReport.h"
#include "controls/EditListCtrl.h"

namespace {

// Sorts the same generated rows in a list control and in a plain index vector, by text and then by
// number, flipping the direction after each iteration. RowTexts supplies both sides; SortHost
// loads the texts into a real window and exposes the control's sort, while the peer orders row
// indices with comparators of its own. The control also has highlighted cells to carry along, and
// their number is checked once its loop ends. The results are looked up in main by the benchmark
// functions' names.
constexpr int kRows = 5000;
constexpr int kHighlights = 500;
constexpr int kTextColumn = 0;
constexpr int kRealColumn = 1;

// Column texts of one row each, the same for both sides.
struct Texts {
    std::vector<CString> names;
    std::vector<CString> reals;
};

// Built on the first call and shared afterwards; the fixed seed gives both benchmarks, and
// repeated runs, the same rows.
const Texts& RowTexts() {
    static const Texts texts = [] {
        Texts made;
        std::mt19937 random(38);
        std::uniform_int_distribution<int> letter(0, 25);
        std::uniform_real_distribution<double> value(-1e4, 1e4);
        for (int row = 0; row < kRows; ++row) {
            std::wstring name;
            // Capitals and small letters alternate, so a draw of 3 gives D at position 0 and d at
            // position 1.
            for (int i = 0; i < 8; ++i)
                name += static_cast<wchar_t>((i % 2 ? L'a' : L'A') + letter(random));
            made.names.emplace_back(name.c_str());
            made.reals.emplace_back(std::to_wstring(value(random)).c_str());
        }
        return made;
    }();
    return texts;
}

class SortHost {
public:
    // The order matters: the host window must exist before its child list, the columns before
    // their types and texts, and a row before its second column can be set.
    SortHost() {
        m_host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                        CRect(0, 0, 600, 400), nullptr, 0);
        m_list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 580, 380), &m_host, 100);
        m_list.InsertColumn(kTextColumn, L"Name");
        m_list.InsertColumn(kRealColumn, L"Value");
        m_list.SetColumType(kTextColumn, kest::controls::CSortListCtrl::dtString);
        m_list.SetColumType(kRealColumn, kest::controls::CSortListCtrl::dtDouble);
        const Texts& texts = RowTexts();
        for (int row = 0; row < kRows; ++row) {
            m_list.InsertItem(row, texts.names[static_cast<std::size_t>(row)]);
            m_list.SetItemText(row, kRealColumn, texts.reals[static_cast<std::size_t>(row)]);
            // Stores the row's starting index with the item.
            m_list.SetItemData(row, static_cast<DWORD_PTR>(row));
        }
        // Marks every tenth row, alternating columns: mark 3 falls on row 30, column 1. No cell
        // repeats, so exactly kHighlights entries are expected later.
        for (int mark = 0; mark < kHighlights; ++mark)
            m_list.HighlightCell(mark * (kRows / kHighlights), mark % 2, 0x00FFFF, 0);
    }
    ~SortHost() {
        // The child goes first, because destroying the host would destroy the list's window along
        // with it.
        m_list.DestroyWindow();
        m_host.DestroyWindow();
    }
    void Sort(int column, bool ascending) { m_list.SortBy(column, ascending); }
    const kest::controls::CEditListCtrl& List() const { return m_list; }

private:
    class BenchList : public kest::controls::CEditListCtrl {
    public:
        // SortList takes no arguments; the column and direction are set as members beforehand,
        // which the derived class can reach.
        void SortBy(int column, bool ascending) {
            m_nSortedColumn = column;
            m_bSortAscending = ascending;
            SortList();
        }
    };
    CWnd m_host;
    BenchList m_list;
};

void EditListSort(benchmark::State& state) {
    // Created outside the loop, so filling the list is not timed.
    SortHost host;
    bool ascending = true;
    for (auto _ : state) {
        host.Sort(kTextColumn, ascending);
        host.Sort(kRealColumn, ascending);
        ascending = !ascending;
    }
    // Compares only the number of highlights, not the cells they ended up on.
    if (host.List().Highlights().size() != static_cast<std::size_t>(kHighlights))
        state.SkipWithError("highlights lost");
}

// Gives -1, 0 or 1, so the caller can reverse the order by multiplying: 2.5 against 7.0 gives -1.
int Order(double first, double second) { return first < second ? -1 : second < first ? 1 : 0; }

void StableSortOfTheTexts(benchmark::State& state) {
    const Texts& texts = RowTexts();
    std::vector<int> order(kRows);
    bool ascending = true;
    for (auto _ : state) {
        const int direction = ascending ? 1 : -1;
        // Each iteration starts again from row order; the second sort then works on what the first
        // one left.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int result = texts.names[static_cast<std::size_t>(a)].CompareNoCase(
                texts.names[static_cast<std::size_t>(b)]);
            // Reducing the result to its sign and multiplying by direction turns a descending 1
            // into -1, which counts as before. Equal names stay 0 and compare false both ways, as
            // a strict ordering needs, so ties keep their order.
            return (result < 0 ? -1 : result > 0 ? 1 : 0) * direction < 0;
        });
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // The texts are parsed anew in each comparison, so the conversion is part of the
            // peer's time.
            return Order(std::wcstod(texts.reals[static_cast<std::size_t>(a)], nullptr),
                         std::wcstod(texts.reals[static_cast<std::size_t>(b)], nullptr)) *
                       direction <
                   0;
        });
        benchmark::DoNotOptimize(order.data());
        ascending = !ascending;
    }
}

BENCHMARK(EditListSort)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortOfTheTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kest::bench::TimesReporter collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // The names passed to Time must stay equal to those of the registered functions.
    kest::bench::PrintRatios("Sorting 5 000 rows with 500 highlights by a text and a real column",
                             "ms", "stable_sort",
                             {{"editable list", collector.Time("EditListSort"),
                               collector.Time("StableSortOfTheTexts")}});
    benchmark::Shutdown();
    return 0;
}
