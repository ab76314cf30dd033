/*
 * Answers the questions that forms put to the registers: single records come back as optionals,
 * lists as rows already sorted for display. Nothing is written or cached, so each call reads the
 * present state.
 */
#include "partners/rules/look_ups.h"

#include "platform/text/czech.h"

namespace kovanta {

std::optional<ZakazRow> partnerByNumber(Database& db, qint64 number)
{
    return db.first<ZakazRow>(where("cislo = ?", number));
}

std::optional<ZakazRow> partnerByName(Database& db, const QString& name)
{
    // `sameText` decides which names are equal, so the comparison runs here and not in the query.
    // Only `id` and the name are read for it; the full record is fetched for the first match
    // alone.
    for (const Row partner : db.fetch(Query("zakaz").columns({"id", "nazev1"})))
        if (sameText(partner.text("nazev1"), name))
            return db.find<ZakazRow>(partner.integer("id"));
    return std::nullopt;
}

QString markingWarning(Database& db, Id partner)
{
    QString markings;
    const Condition carried = where("upozorneni and id in (select id_ozn from zakaz_ozn where id_zakaz = ?)", partner);
    for (const OznZakRow& marking : db.select<OznZakRow>(carried))
        markings += marking.popis.trimmed() + "\r\n";
    return markings.isEmpty() ? QString() : "UPOZORNĚNÍ: partner je označen jako:\r\n" + markings;
}

Rows offeredSeries(Database& db, bool forInvoices, const DodRow& firm)
{
    Query series = Query("crady").columns({"id", "popis"}).orderBy({{"popis"}});
    if (forInvoices)
        series.filter(where("fakt_rada"));
    // With `id_crady_f` 4, series 4 stays even if another firm has it as its default too, while
    // series 7, the default of another firm only, drops out. A firm with id 0 gets all the invoice
    // series.
    if (forInvoices && firm.id != 0)
        series.filter(
            where("id = ? or id not in (select id_crady_f from dod where dod.id <> ?)", firm.id_crady_f, firm.id));
    return db.fetch(series);
}

Rows allSeries(Database& db)
{
    return db.fetch(Query("crady").orderBy({{"popis"}}));
}

Rows seriesById(Database& db, Id series)
{
    return db.fetch(Query("crady").filter(where("id = ?", series)));
}

Rows dispatchersByName(Database& db)
{
    return db.fetch(Query("disp").orderBy({{"popis"}}));
}

Rows driversOffered(Database& db, Id chosen)
{
    return db.fetch(
        Query("ridici").filter(where("not vyrazeno or id = ?", chosen)).orderBy(tagOrder(RidiciRow::table(), "jmeno")));
}

std::optional<StatyRow> countryByCode(Database& db, const QString& code)
{
    return db.first<StatyRow>(where("ozn = ?", code));
}

Rows partnerMarkings(Database& db)
{
    return db.fetch(Query("ozn_zak").orderBy({{"popis"}}));
}

} // namespace kovanta
