#pragma once
// A parameter set made from a kind's table: one parameter per row, with the row's option
// name and unit label, in member order. A kind whose command writes its parameters in
// another order gives that order as kWriteOrder.

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "converters/scrivane/ParamHolder.h"

namespace CPipe {

struct ParamSpec {
    std::string_view option;
    std::string_view unit;
};

// How many rows a table of specs has, as a C array or a std::array.
template <class Specs>
constexpr std::size_t kSpecCount = std::extent_v<std::remove_cvref_t<Specs>>;
template <class Specs>
requires requires { std::tuple_size<std::remove_cvref_t<Specs>>::value; }
constexpr std::size_t kSpecCount<Specs> = std::tuple_size_v<std::remove_cvref_t<Specs>>;

template <class Param, class Specs, std::size_t... I>
std::array<Param, sizeof...(I)> MakeParamsAt(const Specs& specs, std::index_sequence<I...>) {
    return {Param(specs[I].option, specs[I].unit)...};
}

// One parameter per row of the table, with its option name and unit label.
template <class Param, class Specs>
std::array<Param, kSpecCount<Specs>> MakeParams(const Specs& specs) {
    return MakeParamsAt<Param>(specs, std::make_index_sequence<kSpecCount<Specs>>());
}

template <class Kind>
struct TParamSet : IParamHolder {
    using Member = typename Kind::Member;
    static_assert(kSpecCount<decltype(Kind::kParams)> == Kind::MemberCount,
                  "one row of the table per member");

    CParam& operator[](Member member) { return params[member]; }
    const CParam& operator[](Member member) const { return params[member]; }

    void CollectParams(ParamList& list) const override {
        if constexpr (requires { Kind::kWriteOrder; }) {
            static_assert(std::size(Kind::kWriteOrder) == Kind::MemberCount);
            for (const Member member : Kind::kWriteOrder) list.push_back(&params[member]);
        } else {
            for (const CParam& param : params) list.push_back(&param);
        }
    }

    std::array<CParam, kSpecCount<decltype(Kind::kParams)>> params =
        MakeParams<CParam>(Kind::kParams);
};

}  // namespace CPipe
