/*
 * Keeps the rows of the partner register up to date for display, and creates, deletes and prints
 * partners. The cursor of `PartnerRows` loads through `m_followed`, whose query reads either the
 * whole list or just the partners with given keys. Creating and deleting make their checks inside
 * the same locked step that writes, so what they found still holds when the change is stored.
 */
#include "partners/rules/partner_register.h"

#include "app/core/print/print_job.h"
#include "partners/rules/look_ups.h"

namespace kovanta {
namespace {

bool isNamedByDocuments(Database& db, Id partner)
{
    // An order can name the partner in two columns, `id_zakaz` and `id_dopr`, and either one is
    // enough to keep him from being deleted.
    return db.first<ObjednRow>(where("id_zakaz = ? or id_dopr = ?", partner, partner))
           || db.first<FakturyRow>(where("id_zakaz = ?", partner))
           || db.first<PrijFaRow>(where("id_zakaz = ?", partner));
}

} // namespace

Query partnerList()
{
    // `id_stat` is read besides the country's mark because `PartnerRows` uses it to link its rows
    // to `staty`.
    return Query("zakaz")
        .join("staty", "staty", "staty.id = zakaz.id_stat")
        .columns({"id", "cislo", "nazev1", "ulice", "mesto", "psc", "ico", "dic", "tel", "staty.ozn as stat",
                  "obch_proc", "id_stat"})
        .orderBy({{"cislo"}});
}

QSet<Id> warnedPartners(Database& database)
{
    QSet<Id> warned;
    const Query links =
        Query("zakaz_ozn").columns({"id_zakaz"}).filter(where("id_ozn in (select id from ozn_zak where upozorneni)"));
    // A partner with several warning markings comes up once for each link; the set keeps him once.
    for (const Row link : database.fetch(links))
        warned.insert(link.integer("id_zakaz"));
    return warned;
}

PartnerRows::PartnerRows(Database& database)
    : m_database(database), m_followed(database, ZakazRow::table(),
                                       [this](const std::optional<QList<Id>>& keys) {
                                           // The cursor keeps them by number itself, so sorting the reading
                                           // first would only copy every row once more.
                                           Query query = partnerList().orderBy({});
                                           if (keys)
                                               query.filter(whereIn("zakaz.id", *keys));
                                           return m_database.fetch(query);
                                       }),
      m_cursor(m_followed.loader(), &ZakazRow::table()), m_warned(warnedPartners(database))
{
    m_followed.joins("staty", m_followed.linkedBy("id_stat"));
    m_cursor.setOrder({{"cislo"}});
}

NewPartner createPartner(const PartnerRegisterUses& uses, qint64 number)
{
    Database& db = uses.db;
    std::optional<ZakazRow> namesake;
    // The number is chosen and checked under the lock, so two workstations cannot both take it:
    // with 120 as the highest, 0 becomes 121. If the table cannot be locked, `namesake` stays
    // empty and the result is empty too.
    if (auto transaction = uses.tq.flock({"zakaz"})) {
        if (number == 0)
            number = db.max(ZakazRow::table(), "cislo").integer() + 1;
        namesake = partnerByNumber(db, number);
        if (!namesake) {
            const Id home = db.first<StatyRow>(where("ozn = 'CZ'")).value_or(StatyRow()).id;
            const Id id = db.insert(ZakazRow::table(), {{"cislo", number}, {"id_stat", home}});
            transaction.commit();
            return {id, true};
        }
    }
    if (!namesake)
        return {};
    // The transaction object is gone by now, so it does not stay open while the message waits for
    // the user. The caller gets the existing partner's id, with false for not created.
    uses.prompts.warn("Zákazník s označením " + QString::number(number) + " byl již zaveden.");
    return {namesake->id, false};
}

bool deletePartner(const PartnerRegisterUses& uses, Id id)
{
    Database& db = uses.db;
    const auto partner = db.find<ZakazRow>(id);
    // A partner who is already gone counts as deleted, without a question.
    if (!partner)
        return true;
    const QString name = QString::number(partner->cislo) + u' ' + partner->nazev1.trimmed();
    if (!uses.prompts.confirm("Opravdu chcete smazat zákazníka " + name + " ze seznamu ?"))
        return false;
    // The document tables are named although they are only read, so that no order or invoice can
    // start to name the partner between the check and the deletion.
    return uses.tq.save({"zakaz", "objedn", "faktury", "prij_fa"}, [&]() -> QString {
        if (isNamedByDocuments(db, id))
            return "Zákazníka " + name + " nelze smazat, protože je uveden na objednávkách nebo fakturách.";
        for (const char* detail : {"pobocky", "vozidla", "ucty_zak", "zakaz_ozn"})
            db.remove(tableNamed(detail), where("id_zakaz = ?", id));
        // An own firm may have the partner as its `id_dopr`; set to 0, it does not point to a
        // missing row.
        db.update(DodRow::table(), {{"id_dopr", 0}}, where("id_dopr = ?", id));
        db.remove<ZakazRow>(id);
        return {};
    });
}

void printPartners(const PartnerRegisterUses& uses, Id marking)
{
    Query partners = Query("zakaz").orderBy({{"nazev1"}});
    if (marking != 0)
        partners.filter(where("id in (select id_zakaz from zakaz_ozn where id_ozn = ?)", marking));
    PrintJob job{"REPORTS\\RZAKAZ", {uses.db.fetch(partners)}};
    // For marking 0 all partners are printed; a marking that is not found leaves this text empty.
    job.data.set("oznaceni", uses.db.find<OznZakRow>(marking).value_or(OznZakRow()).popis);
    uses.tq.tiskw(job);
}

} // namespace kovanta
