/*
 * Fills the database of a new office with generated partners, orders and invoices that are spread
 * evenly over the years. The generator first stores the firm, the dispatchers and the countries,
 * then the partners, and last the orders with their invoices; this order matters, as each step
 * draws on the rows or ids that the earlier ones kept in memory. The shared offices are built at
 * the first request for their size and deleted when the application object ends.
 */
#include "big_office.h"

#include "orders/rules/card/order_start.h"
#include "orders/rules/order_number.h"
#include "platform/sql/connection.h"
#include "support/sample_data.h"

#include <QCoreApplication>

#include <random>

namespace kovanta {
namespace {

const QStringList towns{"Praha", "Brno", "Čáslav", "Chrudim", "Ústí nad Labem", "Žatec",
                        "Plzeň", "Köln", "Wien",   "Žilina",  "Hořice"};
const QStringList trades{"Autodoprava", "Logistika", "Chladírny", "Strojírny",
                         "Pivovar",     "Železárny", "Obaly",     "Čerpadla"};
const QStringList surnames{"Novák", "Dvořák", "Čermák", "Chalupa", "Řezníček", "Šimek", "Horák", "Žák", "Svoboda"};

/// The same rows at every run.
class Generator
{
public:
    // Members are initialised in the order of their declaration: m_db comes before m_firm, whose
    // insert needs it, and m_blank is made only once the firm is stored.
    explicit Generator(Context& context) : m_db(context.db), m_firm(addFirm(m_db, settings())), m_blank(context)
    {
        startNewOrder(m_blank);
        for (const QString& surname : surnames)
            m_dispatchers.append(addDispatcher(m_db, surname).id);
        for (const char* mark : {"CZ", "D", "A", "SK", "PL"})
            m_countries.append(addRow<StatyRow>(m_db, {{"ozn", mark}, {"popis", mark}}).id);
    }

    void addPartners(int count)
    {
        for (int number = 1; number <= count; ++number) {
            ZakazRow partner;
            partner.cislo = number;
            partner.nazev1 = any(trades) + u' ' + any(surnames) + u' ' + QString::number(number);
            partner.ulice = "Nádražní " + QString::number(1 + below(200));
            partner.mesto = any(towns);
            partner.psc = QString::number(10000 + below(70000));
            partner.ico = QString::number(20'000'000 + number);
            partner.dic = "CZ" + partner.ico;
            partner.mail = QString("partner%1@posta.example").arg(number);
            partner.id_stat = m_countries.first();
            // The id is kept with the row, because the orders and invoices made later refer to the
            // partner by it.
            partner.id = m_db.insert(partner);
            m_partners.append(partner);
        }
    }

    /// Of every five orders, three are invoiced and four have the carrier's invoice.
    void addOrders(int count)
    {
        const QDate first(GeneratedOffice::firstYear, 1, 1);
        const qint64 days = first.daysTo(QDate(GeneratedOffice::lastYear + 1, 1, 1));
        for (int index = 0; index < count; ++index) {
            const ZakazRow& customer = any(m_partners);
            // Dates rise with the index. For 250,000 orders over the 3,653 days of 2015 to 2024,
            // index 68 still falls on the first day, index 69 on the second, and the last index on
            // 31 December 2024.
            ObjednRow order = newOrder(index + 1, first.addDays(index * days / count), customer);
            // By the remainder of the index: 0 to 2 get both invoices, 3 the carrier's alone, and
            // 4 neither.
            const bool hasReceived = index % 5 < 4;
            order.prij_cas = hasReceived ? order.cena_prep : 0;
            // The order is inserted before its invoices, since both of them store its id.
            order.id = m_db.insert(order);
            if (index % 5 < 3)
                addIssuedInvoice(order, customer);
            if (hasReceived)
                addReceivedInvoice(order);
        }
        // Both series are left at the first number not yet used, so that numbering can go on from
        // there without a clash. With 250,000 orders these are 250,001 and, after 150,000
        // invoices, 1,150,001.
        m_db.update<CradyRow>(m_firm.id_crady, {{"ncislo", count + 1}});
        m_db.update<CradyRow>(m_firm.id_crady_f, {{"ncislo", m_nextInvoice}});
    }

private:
    static NamedValues settings()
    {
        return {{"pla_fa", "Fakturu zašlete spolu s potvrzeným nákladním listem."},
                {"spl_fa", "dní od doručení faktury"},
                {"zvl_disp", "Každé zdržení ihned hlaste dispečerovi."},
                {"dny_fa", 30}};
    }

    // Gives 0 to bound - 1, and the bound must be above zero. The plain remainder keeps the values
    // the same with every standard library, which the standard's distributions do not promise.
    int below(qsizetype bound) { return static_cast<int>(m_random() % bound); }

    template <class T>
    const T& any(const QList<T>& items)
    {
        // The list must not be empty, as that would divide by zero. The result refers into the
        // list, so the list must not grow while the result is in use.
        return items[below(items.size())];
    }

    ObjednRow newOrder(int number, QDate date, const ZakazRow& customer)
    {
        // Whatever is not set below comes from the blank order, which was started once in the
        // constructor.
        ObjednRow order = m_blank;
        order.prefix = "OB";
        order.cislo = composeOrderNumber(m_firm, number, date);
        order.datum = date;
        order.dat_nakl = date.addDays(1);
        order.dat_vykl = date.addDays(2);
        order.id_disp = any(m_dispatchers);
        order.id_zakaz = customer.id;
        // Drawn from the same partners as the customer, so now and then the two are the same one.
        order.id_dopr = any(m_partners).id;
        order.id_stat_n = any(m_countries);
        order.id_stat_v = any(m_countries);
        order.popis_nakl = any(towns);
        order.popis_vykl = any(towns);
        order.pozn_nakl = customer.nazev1 + u'\n' + customer.ulice;
        order.naklad = "zboží na paletách";
        order.spz1 = "1AB" + QString::number(1000 + below(9000));
        order.km = 50 + below(1500);
        order.mena_zak = order.mena_prep = m_firm.mena;
        order.kurz_zak = order.kurz_prep = 1;
        // The prices follow from the distance: 100 km give a cena_prep of 2,800, and with a
        // provize of 500 the cena_zak is 3,300.
        order.cena_prep = order.km * 28;
        order.provize = 500 + below(3000);
        order.cena_zak = order.cena_prep + order.provize;
        return order;
    }

    void addIssuedInvoice(const ObjednRow& order, const ZakazRow& customer)
    {
        FakturyRow invoice;
        invoice.id_firma = m_firm.id;
        invoice.id_crada = m_firm.id_crady_f;
        invoice.id_obj = order.id;
        invoice.cislo = m_nextInvoice++;
        invoice.vystaveno = invoice.zdan_pln = order.dat_vykl;
        invoice.splatno = invoice.vystaveno.addDays(m_firm.fa_spl);
        invoice.id_zakaz = customer.id;
        invoice.cislo_z = customer.cislo;
        invoice.nazev1_z = customer.nazev1;
        invoice.ulice_z = customer.ulice;
        invoice.mesto_z = customer.mesto;
        invoice.psc_z = customer.psc;
        invoice.ico_z = customer.ico;
        invoice.dic_z = customer.dic;
        invoice.castka2 = order.cena_zak;
        invoice.dph2 = order.cena_zak.percent(order.dph);
        invoice.castka = invoice.castka2 + invoice.dph2;
        invoice.mena = order.mena_zak;
        invoice.kurs = 1;
        invoice.zaok_fa = 1;
        invoice.text = "Fakturujeme Vám přepravu " + order.popis_nakl + " - " + order.popis_vykl;
        if (isSettled(order)) {
            invoice.uhrazeno = invoice.export_ = true;
            invoice.dat_uhr = invoice.splatno;
            invoice.castka_uhr = invoice.castka;
        }
        // The invoice already holds the order's id; here the order gets the invoice's, so the link
        // can be followed from both sides.
        m_db.update<ObjednRow>(order.id, {{"id_fa", m_db.insert(invoice)}});
    }

    void addReceivedInvoice(const ObjednRow& order)
    {
        PrijFaRow invoice;
        invoice.id_firma = m_firm.id;
        invoice.id_obj = order.id;
        invoice.cislo_fa = invoice.var_symbol = QString::number(100'000 + below(900'000));
        invoice.dat_zp = order.dat_vykl;
        invoice.dat_prij = order.dat_vykl.addDays(5);
        invoice.dat_spl = invoice.dat_prij.addDays(30);
        invoice.castka = order.cena_prep;
        // The price and its tax in one step: if dph_dopr were 21, a price of 2,800 would give 121
        // %, which is 3,388.
        invoice.cast_uhr = order.cena_prep.percent(order.dph_dopr + 100);
        invoice.mena = order.mena_prep;
        invoice.kurz = 1;
        invoice.ucet = "19-2000145399/0800";
        // The year of the order decides, not that of the payment: an order of 31 December 2023
        // counts as settled, though its dat_uhr is 6 February 2024.
        if (isSettled(order)) {
            invoice.uhrazeno = invoice.export_ = true;
            invoice.dat_uhr = invoice.dat_spl;
        }
        m_db.insert(invoice);
    }

    /// The invoices of past years are paid and exported.
    static bool isSettled(const ObjednRow& order) { return order.datum.year() < GeneratedOffice::lastYear; }

    Database& m_db;
    const DodRow m_firm;
    Objednavka m_blank;
    QList<Id> m_dispatchers;
    QList<Id> m_countries;
    QList<ZakazRow> m_partners;
    qint64 m_nextInvoice = 1'000'001;
    // Default-constructed, so its seed is fixed. One more or one fewer draw anywhere shifts all
    // the values drawn after it.
    std::mt19937 m_random;
};

/// It ends with the application, while the database drivers are still there.
template <int percent>
const GeneratedOffice& sharedOffice()
{
    // Each percentage has its own static pointer, filled by the first call. The routine is run by
    // the destructor of QCoreApplication, whereas an ordinary static object would be destroyed
    // only after main has returned.
    static const GeneratedOffice* const office = [] {
        qAddPostRoutine([] { delete &sharedOffice<percent>(); });
        return new GeneratedOffice(percent);
    }();
    return *office;
}

} // namespace

GeneratedOffice::GeneratedOffice(int percent)
{
    Workstation station(*this);
    Transaction transaction = station.context.db.begin({});
    Generator generator(station.context);
    generator.addPartners(200 * percent);
    generator.addOrders(2500 * percent);
    transaction.commit();
    // Gives the planner its statistics at once, after the commit, instead of leaving them to
    // whenever autovacuum comes round during the measurements.
    if (onPostgreSql())
        station.context.db.connection().command("analyze");
}

const GeneratedOffice& bigOffice()
{
    return sharedOffice<100>();
}

const GeneratedOffice& smallOffice()
{
    return sharedOffice<1>();
}

} // namespace kovanta
