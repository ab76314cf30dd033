/*
 * Builds the parameterised queries behind the partner and order lists, without running any of
 * them. Each function returns a Query by value with its parameter already bound, which the caller
 * then opens or fetches. The two order views share their joins and summary columns through
 * withOrderSummary and add their own columns and filter around it.
 */
#include "data/views.h"

namespace kovanta {
namespace {

/// The joins and columns that both views of orders have.
Query& withOrderSummary(Query& orders)
{
    // `zakaz` and `staty` are each joined twice under different aliases, since an order points to
    // two partners and two countries. The aliases keep their like-named columns apart, as in
    // `stat_v.ozn` and `stat_n.ozn`.
    return orders.join("zakaz", "dopr", "dopr.id = objedn.id_dopr")
        .join("faktury", "fa", "fa.id = objedn.id_fa")
        .join("zakaz", "zak", "zak.id = objedn.id_zakaz")
        .join("staty", "stat_v", "stat_v.id = objedn.id_stat_v")
        .join("staty", "stat_n", "stat_n.id = objedn.id_stat_n")
        .join("disp", "disp", "disp.id = objedn.id_disp")
        .columns({"cislo", "datum", "disp.popis", "dopr.nazev1", "dat_nakl", "popis_nakl", "dat_vykl", "popis_vykl"})
        .columns({"stat_v.ozn as stat_vykl", "stat_n.ozn as stat_nakl", "storno", "id", "id_zakaz"})
        .columns({"zak.nazev1 as nazev_z", "fa.cislo as faktura", "id_dopr_p", "id_zakaz_p"})
        .columns({"prij_cas", "cena_prep", "vicenakl", "mno_prep"})
        .readOnly();
}

} // namespace

Query p_zakaz_ozn(Id partner)
{
    // The computed columns borrow their field descriptions from `ozn_zak`, so they take the same
    // type and width as that table's fields, but no expression fills them here.
    return Query("zakaz_ozn")
        .columns({"id_zakaz", "id_ozn"})
        .computed(tableNamed("ozn_zak").field("ozn"))
        .computed(tableNamed("ozn_zak").field("popis"))
        .computed(Field::logical("vyber"))
        .columns({"seq"})
        .filter(where("id_zakaz = ?", partner));
}

Query p_vozidla(Id partner)
{
    return Query("vozidla")
        .columns({"id", "id_zakaz", "popis", "spz1", "spz2", "typ"})
        .filter(where("id_zakaz = ?", partner))
        .orderBy({{"popis"}});
}

Query p_pobocky(Id partner)
{
    return Query("pobocky").filter(where("id_zakaz = ?", partner)).orderBy({{"nazev1"}});
}

Query p_ucty_zak(Id partner)
{
    return Query("ucty_zak").filter(where("id_zakaz = ?", partner));
}

Query p_mytne(Id order)
{
    return Query("mytne").filter(where("id_obj = ?", order));
}

Query p_prij_fa(Id order)
{
    return Query("prij_fa").columns({"*"}).computed(Field::logical("zmena")).filter(where("id_obj = ?", order));
}

Query p_objedn(int year)
{
    // `prefix` is asked for before the shared columns are added, which puts it ahead of them in
    // the column list.
    return withOrderSummary(Query("objedn").columns({"prefix"}))
        .columns({"dopr.ne_prij_fa"})
        .computed(Field::text("text_pal", 3), "case when objedn.palety = 2 then 'ANO' end")
        .columns({"pal_vrac", "pal_vrac as zal_vrac"})
        .computed(Field::text("text_skonto", 3), "case when objedn.skonto then 'ANO' end")
        .computed(Field::text("prij_fa", 15))
        .computed(Field::text("poznamka", 150))
        .computed(Field::text("zal_pozn", 150))
        .columns({"spz1", "cislo_obj", "cena_zak", "mena_zak", "mena_prep", "provize"})
        .computed(Field::logical("pf_uhr"))
        .columns({"fa.uhrazeno as vf_uhr"})
        .computed(Field::logical("vyber"))
        .columns({"id_firma", "id_fa", "ruc_vyres"})
        .filter(where("objedn.datum between ? and ?", QDate(year, 1, 1), QDate(year, 12, 31)));
}

Query p_objedn_zak(Id partner)
{
    // The partner is bound once for each placeholder. An order that names the partner in both
    // roles still comes once, because the condition is tested per order.
    return withOrderSummary(
               Query("objedn").filter(where("objedn.id_zakaz = ? or objedn.id_dopr = ?", partner, partner)))
        .columns({"id_disp"});
}

Query p_faktury(Id partner)
{
    return Query("faktury").filter(where("faktury.id_zakaz = ?", partner)).orderBy({{"vystaveno"}}).readOnly();
}

} // namespace kovanta
