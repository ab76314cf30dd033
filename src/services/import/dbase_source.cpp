/*
 * Imports dispatchers, countries, partners and orders from old dBASE tables. read takes all the
 * tables into memory, and store then inserts them in an order that lets later rows refer to
 * earlier ones: each inserted dispatcher, country and partner goes into an index by name or code,
 * where partners and orders look up their ids. Fields that pass unchanged are listed in the Copies
 * tables, and the store methods compose the others. A column missing from an old table throws as
 * soon as a record asks for it.
 */
#include "platform/dbase/dbase_reader.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/values/mask.h"
#include "services/import/import_source.h"
#include "services/import/prefix_index.h"
#include "services/outside_text.h"

namespace kovanta {
namespace {

/// Our field, and the old field that it takes as it is.
using Copies = std::vector<std::pair<QString, QString>>;

const Copies partnerCopies{
    {"cislo", "cislo"}, {"nazev1", "firma"}, {"nazev2", "kontakt"}, {"ulice", "ulice"}, {"mesto", "sidlo"},
    {"psc", "psc"},     {"fax", "fax"},      {"mail", "email"},     {"ico", "ico"},     {"splatnost", "splatnost"},
};

// "naklad" feeds two of our fields. "nakup" is the price from the customer and "prodej" the one to
// the carrier, as commission() also takes them.
const Copies orderCopies{
    {"datum", "datvyst"},       {"naklad", "naklad"},      {"druh_nakl", "naklad"},    {"typ_voz", "auto"},
    {"spz1", "spz1"},           {"spz2", "spz2"},          {"popis_voz", "autopopis"}, {"dat_nakl", "n_dat"},
    {"term_nakl", "n_termin1"}, {"popis_nakl", "n_misto"}, {"pozn_nakl", "nakladka"},  {"dat_vykl", "v_dat"},
    {"term_vykl", "v_termin"},  {"popis_vykl", "v_misto"}, {"pozn_vykl", "vykladka"},  {"hmotn", "hmotnost"},
    {"procleni", "clo"},        {"zvl_disp", "zdisp"},     {"cena_zak", "nakup"},      {"mena_zak", "mena_nak"},
    {"kurz_zak", "kurs_nak"},   {"cena_prep", "prodej"},   {"mena_prep", "mena"},      {"kurz_prep", "kurs_pro"},
    {"pozn", "pozn"},           {"storno", "storno"},
};

/// The letters of a partner's kind, and the codes of the markings that they become.
constexpr std::pair<char16_t, const char*> markingsOfKinds[] = {
    {u'A', "DOP"}, {u'B', "SPE"}, {u'C', "ZAK"}, {u'D', "NEP"}};

/// One record of an old table. Its versions differ in whether a field is a text or a number, so either is taken.
struct OldRecord
{
    // Checks the column first, so that the error names both the file and the field.
    Value value(const QString& field) const
    {
        if (!rows.hasColumn(field))
            throw Error(ErrorCode::Format, "V souboru " + file + " chybí položka " + field.toUpper() + ".");
        return rows[index].value(field);
    }

    QString text(const QString& field) const { return formatValue(value(field)).trimmed(); }
    Decimal number(const QString& field) const { return leadingNumber(text(field)); }

    // The type of our field decides the conversion: text is trimmed, a number is read from the
    // start of the old text, and other types pass as they are.
    NamedValues copied(const Copies& copies, const Table& target) const
    {
        NamedValues values;
        for (const auto& [ours, old] : copies) {
            const Field& field = target.field(ours);
            values.push_back({ours, field.isText() ? text(old) : field.isNumeric() ? number(old) : value(old)});
        }
        return values;
    }

    // Both references point into the OldTable, so a record must not outlive the call that receives
    // it.
    const QString& file;
    const Rows& rows;
    int index;
    // Comes from the reader and becomes a dispatcher's number; `index` only finds the row.
    int recordNumber;
};

/// An old table in memory.
struct OldTable
{
    static OldTable read(const QString& folder, const QString& file)
    {
        DbaseReader reader(resolvePath(folder, file), CodePage::Dos852);
        return {file, reader.rows(), reader.recordNumbers()};
    }

    void forEach(Progress& progress, const QString& text, const std::function<void(const OldRecord&)>& store) const
    {
        // No percentage equals -1, so the first record is shown even at 0 percent. After that only
        // a change is shown: with 1000 rows, the next call comes at the tenth. The 64-bit product
        // keeps large tables from overflowing, and an empty table never reaches the division.
        int shown = -1;
        for (int index = 0; index < rows.size(); ++index) {
            if (const int percent = int(100LL * (index + 1) / rows.size()); percent != std::exchange(shown, percent))
                progress.show(percent, text);
            store({file, rows, index, recordNumbers[index]});
        }
    }

    QString file;
    Rows rows;
    std::vector<int> recordNumbers;
};

/// "  123/07/05" is order 123 of July 2005.
Decimal orderNumber(const QString& text)
{
    // The positions are fixed, so the text must come with its leading blanks. The example gives
    // 123 * 10000 + 7 * 100 + 5 = 1230705.
    return leadingNumber(text.mid(0, 5)) * 10000 + leadingNumber(text.mid(6, 2)) * 100 + leadingNumber(text.mid(9, 2));
}

Decimal extraCosts(const OldRecord& order)
{
    return order.number("naklady1") + order.number("naklady2");
}

// Each price is converted and rounded to two places before the subtraction, and the result to
// whole units: 100 at 30.255 is 3025.50, less 2500 at 1 and extra costs of 100.20 leaves 425.30,
// stored as 425.
Decimal commission(const OldRecord& order)
{
    const Decimal fromCustomer = (order.number("nakup") * order.number("kurs_nak")).rounded(2);
    const Decimal toCarrier = (order.number("prodej") * order.number("kurs_pro")).rounded(2);
    return (fromCustomer - toCarrier - extraCosts(order)).rounded(0);
}

// Appends without looking for repeated names, so a field belongs either to a Copies list or to the
// composed values, not to both.
NamedValues operator+(NamedValues values, const NamedValues& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Serves one import: read must come before store, and a second read would append the orders again.
class DbaseSource : public ImportSource
{
public:
    QStringList files() const override { return {"STATY.DBF", "OBJ.DBF", "FIRMY.DBF", "DISPECER.DBF"}; }
    QStringList tables() const override { return {"disp", "staty", "zakaz", "zakaz_ozn", "objedn"}; }

    void read(const QString& folder) override
    {
        m_oldDispatchers = OldTable::read(folder, "DISPECER.DBF");
        m_oldCountries = OldTable::read(folder, "STATY.DBF");
        m_oldPartners = OldTable::read(folder, "FIRMY.DBF");
        // Orders may be spread over several files, such as OBJ.DBF and OBJ2004.DBF; all that match
        // are taken.
        for (const QString& file : QDir(folder).entryList({"OBJ*.DBF"}, QDir::Files))
            m_oldOrders.push_back(OldTable::read(folder, file));
    }

    void store(Database& db, const DodRow& ownFirm, Progress& progress) override
    {
        // The markings are not imported but must already be in the database. If a code occurs
        // twice, the first row counts.
        for (const OznZakRow& marking : db.select<OznZakRow>())
            m_markings.try_emplace(marking.ozn, marking.id);
        // Partners need the country index, and orders need all three, so this order must stay.
        m_oldDispatchers.forEach(progress, "Seznam dispečerů ... ", [&](auto& old) { storeDispatcher(db, old); });
        m_oldCountries.forEach(progress, "Seznam států ... ", [&](auto& old) { storeCountry(db, old); });
        m_oldPartners.forEach(progress, "Seznam firem ... ", [&](auto& old) { storePartner(db, old); });
        for (const OldTable& orders : m_oldOrders)
            orders.forEach(progress, "Seznam objednávek ... ", [&](auto& old) { storeOrder(db, old, ownFirm); });
    }

private:
    void storeDispatcher(Database& db, const OldRecord& old)
    {
        const QString name = old.text("jmeno");
        m_dispatchers.add(name, db.insert(DispRow::table(), {{"cislo", old.recordNumber}, {"popis", name}}));
    }

    void storeCountry(Database& db, const OldRecord& old)
    {
        const QString code = old.text("stat");
        m_countries.add(code, db.insert(StatyRow::table(), {{"ozn", code}, {"popis", old.text("nazev")}}));
    }

    void storePartner(Database& db, const OldRecord& old)
    {
        // Trimming the joined number removes the blank that would be left when the prefix or the
        // number is empty.
        const NamedValues composed{{"id_stat", m_countries.find(old.text("stat"))},
                                   {"tel", QString(old.text("volacka") + u' ' + old.text("tel")).trimmed()},
                                   {"dic", QString(old.text("dic1") + old.text("dic2"))}};
        const Id partner = db.insert(ZakazRow::table(), old.copied(partnerCopies, ZakazRow::table()) + composed);
        m_partners.add(old.text("firma"), partner);
        // A partner gets a row for each letter found: "AC" gives DOP and ZAK. A code without a
        // marking in the database is skipped, so the lookup by [] adds nothing to the map.
        for (const auto& [kind, code] : markingsOfKinds)
            if (old.text("druh").contains(kind) && m_markings.contains(code))
                db.insert(ZakazOznRow::table(), {{"id_zakaz", partner}, {"id_ozn", m_markings[code]}});
    }

    void storeOrder(Database& db, const OldRecord& old, const DodRow& ownFirm)
    {
        // The order number is read untrimmed, because orderNumber() counts positions. Extra costs
        // are stored in crowns at rate 1, just as commission() subtracts them without a rate. The
        // payment and unloading fields at the end come from our own firm's row, not from the old
        // order.
        const NamedValues composed{
            {"id_firma", ownFirm.id},
            {"cislo", orderNumber(old.value("objedn").text())},
            {"id_disp", m_dispatchers.find(old.text("dispecer"))},
            {"id_dopr", m_partners.find(old.text("firma"))},
            {"id_zakaz", m_partners.find(old.text("zakaznik"))},
            {"id_stat_n", m_countries.find(old.text("n_mpz"))},
            {"id_stat_v", m_countries.find(old.text("v_mpz"))},
            {"cislo_obj", old.text("obj_zak").left(10)},
            {"vicenakl", extraCosts(old)},
            {"mena_vice", "Kč"},
            {"kurz_vice", 1},
            {"provize", commission(old)},
            {"pla_fa", ownFirm.pla_fa},
            {"pla_fa1", ownFirm.pla_fa1},
            {"vykl", ownFirm.vykl},
            {"spl_fa", ownFirm.spl_fa},
        };
        db.insert(ObjednRow::table(), old.copied(orderCopies, ObjednRow::table()) + composed);
    }

    OldTable m_oldDispatchers;
    OldTable m_oldCountries;
    OldTable m_oldPartners;
    std::vector<OldTable> m_oldOrders;

    std::map<QString, Id> m_markings;
    PrefixIndex m_dispatchers{Collation::Czech};
    PrefixIndex m_countries{Collation::Machine};
    PrefixIndex m_partners{Collation::Czech};
};

} // namespace

std::unique_ptr<ImportSource> dbaseSource()
{
    return std::make_unique<DbaseSource>();
}

} // namespace kovanta
