/*
 * Loads, prices, saves and cancels an invoice together with its lines and the orders it bills.
 * `Nacti` fills the object and keeps a second copy in `m_loaded`, against which a later save works
 * out what the user changed. `Ulozeni` and `Storno` both write through `transact`, which works on
 * a copy of the row and takes it into the object only once the save went through. Inside a write,
 * an empty text means go on and any other text is the refusal.
 */
#include "invoicing/rules/faktura.h"

#include "app/core/invoice_rounding.h"
#include "data/numbering.h"
#include "orders/rules/commission.h"
#include "orders/rules/order_number.h"
#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"
#include "platform/values/dates.h"

namespace kovanta {
namespace {

constexpr std::array amounts{&FakturyRow::castka0, &FakturyRow::castka1, &FakturyRow::castka2,
                             &FakturyRow::dph1,    &FakturyRow::dph2,    &FakturyRow::castka};

QString notFoundMessage(Id invoice)
{
    return QString("Faktura ID = %1 nebyla nalezena v seznamu faktur.").arg(invoice);
}

Rows linesOf(Database& db, Id invoice)
{
    return db.fetch(Query("fakt_pol").columns({"id", "popis"}).filter(where("id_hl = ?", invoice)));
}

// A line is updated only if its id already belongs to this invoice; otherwise it is inserted. That
// lets `storeCreditNote` pass in the lines of the cancelled invoice: their ids do not match the
// new `id_hl`, so they are copied and the originals stay as they are.
void storeLines(Database& db, Id invoice, const Rows& lines)
{
    for (const Row line : lines) {
        const QString text = line.text("popis").trimmed();
        const Condition storedLine = where("id = ? and id_hl = ?", line.integer("id"), invoice);
        if (db.update(FaktPolRow::table(), {{"popis", text}}, storedLine) == 0)
            db.insert(FaktPolRow::table(), {{"id_hl", invoice}, {"popis", text}});
    }
}

/// The order's amounts in the invoice's currency take its rate, and the commission follows.
void carryRate(Database& db, const FakturyRow& invoice, ObjednRow& order)
{
    bool carried = false;
    // Each currency of the order is compared on its own. For an invoice in EUR at 25, an order
    // with EUR in `mena_zak` and CZK in `mena_prep` gets 25 in `kurz_zak` and keeps its
    // `kurz_prep`.
    for (const auto& [currency, rate] : {std::pair(&order.mena_zak, &order.kurz_zak),
                                         {&order.mena_prep, &order.kurz_prep},
                                         {&order.mena_vice, &order.kurz_vice}}) {
        if (sameText(*currency, invoice.mena)) {
            *rate = invoice.kurs;
            carried = true;
        }
    }
    if (carried)
        VypocetProvize(order, firmOf(db, order.id_firma));
}

// The number, the customer and `zdan_pln` stay those of the invoice. The amounts change sign, so
// 1210 becomes -1210, and the export and payment marks start afresh.
FakturyRow creditNoteOf(FakturyRow note, QDate date)
{
    for (const auto amount : amounts)
        note.*amount = -(note.*amount);
    note.vystaveno = date;
    note.je_storno = true;
    note.export_ = note.export1 = note.uhrazeno = false;
    note.dat_uhr = {};
    note.castka_uhr = 0;
    return note;
}

} // namespace

QString missingFirmMessage(Id firm)
{
    return QString("Nebyla nalezena firma ID = %1 v nastavení programu !").arg(firm);
}

Faktura::Faktura(const Uses& uses, Id invoice)
    : objednavka(std::make_unique<Objednavka>(uses)), preklad(uses.db),
      pom_telo(Rows({Field::integer("id"), FaktPolRow::table().field("popis")})), m_uses(uses)
{
    // Defaults for a new invoice. They must come before `Nacti`, which overwrites the whole row;
    // if the invoice is not found, they stand.
    vystaveno = splatno = zdan_pln = uses.uz_datum;
    vyst_cis = uses.uz_cislo;
    vyst_jm = uses.uz_jmeno.trimmed();
    vyst_tel = uses.osecurity.phone.trimmed();
    vyst_mail = uses.osecurity.mail.trimmed();
    if (invoice != 0)
        Nacti(invoice);
}

QList<Id> Faktura::orders() const
{
    if (hrom_fakt)
        return laObjednavky;
    return id_obj != 0 ? QList<Id>{id_obj} : QList<Id>();
}

bool Faktura::Nacti(Id invoice)
{
    Database& db = m_uses.db;
    const auto stored = db.find<FakturyRow>(invoice);
    if (!stored) {
        m_uses.prompts.stop(notFoundMessage(invoice));
        return false;
    }
    // The object and `m_loaded` start out equal, which `storeEdits` relies on. The order, the
    // customer and the order list below are read by the ids in this row, so it has to be taken
    // over first.
    FakturyRow::operator=(m_loaded = *stored);
    objednavka = std::make_unique<Objednavka>(m_uses, id_obj);
    zakaznik = Zakaznik(m_uses.db, m_uses.prompts, id_zakaz);
    laObjednavky.clear();
    if (hrom_fakt) {
        for (const Row order : db.fetch(Query("objedn").columns({"id"}).filter(where("id_fa = ?", id))))
            laObjednavky.append(order.integer("id"));
    }
    takeLines(linesOf(db, id));
    return true;
}

void Faktura::takeLines(const Rows& lines)
{
    pom_telo.requery([lines] { return lines; });
}

// Updates the bases and the VAT in place but only returns the total; `castka` is left to the
// caller. With `castka2` 1000 and a rate of 21, `dph2` becomes 210.00 before the invoice is
// rounded. Where neither branch applies, the VAT already in the row goes into the rounding.
Decimal Faktura::Spocti_Cenu(bool inHomeCurrency)
{
    const DodRow firm = firmOf(m_uses.db, id_firma);
    if (bez_dph) {
        dph1 = dph2 = 0;
    } else if (isManual() || firm.vf_oprdph) {
        const auto rates = vatRatesOn(firm, zdan_pln);
        dph1 = castka1.percent(rates[1]).rounded(2);
        dph2 = castka2.percent(rates[2]).rounded(2);
    }

    auto rounding = inHomeCurrency ? static_cast<InvoiceRounding>(zaok_fa) : InvoiceRounding::None;
    // Spreading would make VAT out of the difference.
    if (bez_dph && rounding == InvoiceRounding::WholeAndSpread)
        rounding = InvoiceRounding::Whole;
    const InvoiceAmounts priced = fakturazaokrouhleni(rounding, {{castka0, castka1, castka2}, {0, dph1, dph2}});
    castka0 = priced.zaklad[0];
    castka1 = priced.zaklad[1];
    castka2 = priced.zaklad[2];
    dph1 = priced.dph[1];
    dph2 = priced.dph[2];
    return priced.castka.rounded(2);
}

// `write` changes the copy, so a failed save leaves the object's row and lines as they were. The
// lines are read back inside the same save by `saved.id`, which a new invoice has only after
// `write` has inserted it.
bool Faktura::transact(const std::function<QString(FakturyRow&)>& write)
{
    FakturyRow saved = *this;
    Rows lines;
    const auto writeAndReadLines = [&] {
        const QString refusal = write(saved);
        lines = linesOf(m_uses.db, saved.id);
        return refusal;
    };
    if (!m_uses.tq.save({"faktury", "objedn", "fakt_pol"}, writeAndReadLines, &Prompts::stop))
        return false;
    FakturyRow::operator=(m_loaded = saved);
    takeLines(lines);
    return true;
}

bool Faktura::Ulozeni()
{
    // The row is stored before the orders and the lines because both need `saved.id`; for a new
    // invoice the object's own `id` is still 0 here.
    const bool stored = transact([this](FakturyRow& saved) {
        if (!m_uses.db.find<DodRow>(id_firma))
            return missingFirmMessage(id_firma);
        QString refusal = refusalOfMissingCustomer();
        if (refusal.isEmpty())
            refusal = id == 0 ? storeNew(saved) : storeEdits(saved);
        if (refusal.isEmpty() && !je_storno)
            refusal = linkOrders(saved);
        if (refusal.isEmpty() && isManual())
            storeLines(m_uses.db, saved.id, pom_telo.all());
        return refusal;
    });
    if (stored)
        emit m_uses.events.invoiceSaved(id, je_storno ? QList<Id>() : orders());
    return stored;
}

QString Faktura::refusalOfMissingCustomer() const
{
    // An older invoice may name a customer deleted long ago; a new one, or one given another customer, may not. An
    // invoice written by hand may have none.
    if ((id != 0 && id_zakaz == m_loaded.id_zakaz) || (id_zakaz == 0 && isManual())
        || m_uses.db.count<ZakazRow>(where("id = ?", id_zakaz)) > 0)
        return {};
    return "Zákazník faktury není v seznamu zákazníků, mohl být mezitím vymazán.";
}

QString Faktura::drawNumber(FakturyRow& saved)
{
    // A number once given is kept; only 0 draws one, and a negative result is refused.
    if (saved.cislo == 0)
        saved.cislo = cisluj_doklad(m_uses.db, saved.id_crada);
    if (saved.cislo < 0)
        return "Zkontrolujte nastavení číselné řady faktur v menu Nastavení - Nastavení programu!";
    return {};
}

QString Faktura::storeNew(FakturyRow& saved)
{
    // Checked before a number is drawn, so an outdated order does not use one up.
    for (const BilledOrder& order : billed) {
        if (const QString stale = order.whyStale(m_uses.db); !stale.isEmpty())
            return stale;
    }
    const QString refusal = drawNumber(saved);
    if (refusal.isEmpty())
        saved.id = m_uses.db.insert(saved);
    return refusal;
}

QString Faktura::storeEdits(FakturyRow& saved)
{
    const auto stored = m_uses.db.find<FakturyRow>(id);
    if (!stored)
        return QString("Faktura ID = %1 nebyla nalezena v seznamu faktur !!!").arg(id);
    if (const QString closed = whyNotCorrectable(*stored, m_uses.osecurity); !closed.isEmpty())
        return closed;

    // Starts from the row as it is stored now and lays only this user's changes over it. If this
    // user changed `splatno` while another saved a new `mena`, both remain; on the same field this
    // save wins.
    saved = *stored;
    RecordRef(saved).assign(RecordView(*this).changesSince(m_loaded));
    // The amounts add up only as a whole, so they are never mixed with those of another user's correction.
    if (std::ranges::any_of(amounts, [this](auto amount) { return this->*amount != m_loaded.*amount; })) {
        for (const auto amount : amounts)
            saved.*amount = this->*amount;
        // `bez_dph` goes with the amounts because `Spocti_Cenu` sets the VAT to zero by it.
        saved.bez_dph = bez_dph;
    }
    const QString refusal = drawNumber(saved);
    if (refusal.isEmpty())
        m_uses.db.update(*stored, saved);
    return refusal;
}

QString Faktura::linkOrders(const FakturyRow& saved)
{
    Database& db = m_uses.db;
    // A zero rate would wipe out the rates of the orders, so it is not carried.
    const bool carriesRate = firmOf(db, saved.id_firma).akt_kurz && !saved.kurs.isZero();
    for (const ObjednRow& order : db.select<ObjednRow>(whereIn("id", orders()))) {
        // Only an `id_fa` that leads to another existing invoice blocks the order. This invoice's
        // own id, or one with no invoice behind it, lets the order be linked.
        if (const auto other = order.id_fa != saved.id ? db.find<FakturyRow>(order.id_fa) : std::nullopt) {
            return QString("Objednávka č. %1 již byla vyfakturována fakturou č. %2.")
                .arg(VratCisloObjednavky(firmOf(db, order.id_firma), order.prefix, order.cislo))
                .arg(other->cislo);
        }
        ObjednRow linked = order;
        linked.id_fa = saved.id;
        if (carriesRate)
            carryRate(db, saved, linked);
        db.update(order, linked);
    }
    return {};
}

bool Faktura::Storno(Id invoice)
{
    Prompts& prompts = m_uses.prompts;
    const auto stored = m_uses.db.find<FakturyRow>(invoice);
    if (!stored) {
        prompts.stop(notFoundMessage(invoice));
        return false;
    }
    // Asked early to spare the user the questions; `storeCreditNote` asks again inside the save,
    // as the invoice may change while the prompts are open.
    if (const QString refusal = whyNotCancellable(*stored); !refusal.isEmpty()) {
        prompts.warn(refusal);
        return false;
    }
    if (!prompts.confirm(QString("Opravdu chcete stornovat fakturu č. %1 ze dne %2?")
                             .arg(stored->cislo)
                             .arg(dateText(stored->vystaveno))))
        return false;
    const QDate date = prompts.askDate(m_uses.uz_datum);
    if (date.isNull()) {
        prompts.warn("Musíte zadat datum storna faktury. Faktura nebyla stornována.");
        return false;
    }

    QList<Id> freed;
    // `Nacti` makes this invoice the current one; after `transact` the object holds the credit
    // note instead, so the event names the cancelled invoice by the parameter.
    if (!Nacti(invoice) || !transact([&](FakturyRow& note) { return storeCreditNote(invoice, date, note, freed); }))
        return false;
    emit m_uses.events.invoiceCancelled(invoice, freed);
    return true;
}

QString Faktura::storeCreditNote(Id invoice, QDate date, FakturyRow& note, QList<Id>& freed)
{
    Database& db = m_uses.db;
    const auto stored = db.find<FakturyRow>(invoice);
    const QString refusal = stored ? whyNotCancellable(*stored) : notFoundMessage(invoice);
    if (!refusal.isEmpty())
        return refusal;

    db.update<FakturyRow>(invoice, {{"stornovano", true}});
    freed.clear();
    // The ids must be collected before the update below, which clears the `id_fa` they are found
    // by.
    for (const ObjednRow& order : db.select<ObjednRow>(where("id_fa = ?", invoice)))
        freed << order.id;
    db.update(ObjednRow::table(), {{"id_fa", 0}}, where("id_fa = ?", invoice));
    // `stored` was read before `stornovano` was set, so the credit note does not inherit that
    // mark.
    note = creditNoteOf(*stored, date);
    note.id = db.insert(note);
    storeLines(db, note.id, linesOf(db, invoice));
    return {};
}

QString Faktura::whyNotCorrectable(const FakturyRow& stored, const Security& rights)
{
    if (stored.stornovano)
        return "Faktura již byla stornována. Nelze ji proto opravit.";
    if (stored.je_storno)
        return "Nemůžete opravovat storno faktury.";
    if (stored.export_ && !rights.allows(Right::EditClosedDocuments))
        return "Faktura již byla exportována do účetního programu. Nelze ji proto opravit.";
    return {};
}

// Export is not looked at, so an exported invoice can still be cancelled.
QString Faktura::whyNotCancellable(const FakturyRow& stored)
{
    if (stored.stornovano)
        return "Faktura již byla stornována.";
    if (stored.je_storno)
        return "Nemůžete stornovat storno faktury.";
    return {};
}

} // namespace kovanta
