#pragma once

#include "data/record.h"

#include <array>

namespace kovanta {

/// Where one loading or unloading place lies in an order.
struct Place
{
    bool isLoading;
    QDate ObjednRow::*date;
    QString ObjednRow::*time;
    Id ObjednRow::*country;
    QString ObjednRow::*postCode;
    QString ObjednRow::*town;
    QString ObjednRow::*code;
};

/// The first loading and the first unloading place have more to them.
struct MainPlace : Place
{
    bool ObjednRow::*isRange;
    QDate ObjednRow::*rangeEnd;
    QString ObjednRow::*note;
    QString ObjednRow::*customs;
    QString ObjednRow::*pallets;
    QString ObjednRow::*information;
};

namespace places {

using O = ObjednRow;
// clang-format off
inline constexpr MainPlace loading{
    {true, &O::dat_nakl, &O::term_nakl, &O::id_stat_n, &O::psc_nakl, &O::popis_nakl, &O::code_nakl},
    &O::roz_nakl, &O::dat_nakl2, &O::pozn_nakl, &O::zacleni, &O::naklpalety, &O::id_infon};
inline constexpr MainPlace unloading{
    {false, &O::dat_vykl, &O::term_vykl, &O::id_stat_v, &O::psc_vykl, &O::popis_vykl, &O::code_vykl},
    &O::roz_vykl, &O::dat_vykl2, &O::pozn_vykl, &O::vycleni, &O::vyklpalety, &O::id_infov};

/// The second and the third. The second's date is also the end of the first's range.
inline constexpr std::array<Place, 2> furtherLoadings{{
    {true, &O::dat_nakl2, &O::term_nakl2, &O::id_stat_n2, &O::psc_nakl2, &O::popis_nak2, &O::code_nakl2},
    {true, &O::dat_nakl3, &O::term_nakl3, &O::id_stat_n3, &O::psc_nakl3, &O::popis_nak3, &O::code_nakl3}}};
inline constexpr std::array<Place, 2> furtherUnloadings{{
    {false, &O::dat_vykl2, &O::term_vykl2, &O::id_stat_v2, &O::psc_vykl2, &O::popis_vyk2, &O::code_vykl2},
    {false, &O::dat_vykl3, &O::term_vykl3, &O::id_stat_v3, &O::psc_vykl3, &O::popis_vyk3, &O::code_vykl3}}};
// clang-format on

} // namespace places
} // namespace kovanta
