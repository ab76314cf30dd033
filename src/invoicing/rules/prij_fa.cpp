/*
 * Prepares, checks and stores one received invoice. The object is itself the row being edited,
 * while `m_loaded` keeps the row as last read or saved, so that a save can tell what changed.
 * `Ulozeni` calls neither `checkCurrency` nor `kontrola`; a caller that wants them runs them
 * first.
 */
#include "invoicing/rules/prij_fa.h"

#include "data/numbering.h"
#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"
#include "services/rates/rates.h"

namespace kovanta {

PrijFa::PrijFa(const Uses& uses, Id invoice) : m_uses(uses), m_settings(firstFirm(uses.db))
{
    // Set before loading, so that an id that is not found still leaves the dates of a new invoice.
    dat_prij = dat_zp = dat_spl = uses.uz_datum;
    if (invoice != 0)
        Nacti(invoice);
}

bool PrijFa::Nacti(Id invoice)
{
    const auto stored = m_uses.db.find<PrijFaRow>(invoice);
    if (!stored) {
        // The received invoices' record titles its messages with a trailing blank.
        m_uses.prompts.stop(QString("Faktura ID = %1 nebyla nalezena v seznamu přijatých faktur.").arg(invoice),
                            "Upozornění ... ");
        return false;
    }
    PrijFaRow::operator=(m_loaded = *stored);
    return true;
}

void PrijFa::startNew(Id order)
{
    // The number is only a proposal here: reading `ncislo` does not advance the series, and
    // `store` draws the final one.
    id_obj = order;
    if (const auto series = m_uses.db.find<CradyRow>(m_settings.id_cr_pf))
        cislo_fa = QString::number(series->ncislo);
    if (const auto transport = m_uses.db.find<ObjednRow>(order); transport && !m_settings.pf_necas) {
        // A price of 1000 with 21 percent VAT proposes 1210.00.
        cast_uhr = (transport->cena_prep + transport->cena_prep.percent(transport->dph_dopr)).rounded(2);
        mena = transport->mena_prep;
    }
}

void PrijFa::checkCurrency()
{
    if (mena.trimmed().isEmpty() || m_uses.frm_app.kontrola_povolenych_men(m_settings, mena).isEmpty())
        mena = m_settings.mena.trimmed();
}

bool PrijFa::kontrola() const
{
    const std::pair<Value, QString> required[] = {
        {cislo_fa, "Musíte zadat číslo přijaté faktury."},
        {dat_prij, "Musíte zadat datum přijetí přijaté faktury."},
        {dat_zp, "Musíte zadat datum zdanitelného plnění přijaté faktury."},
        {dat_spl, "Musíte zadat datum splatnosti přijaté faktury."},
        {cast_uhr, "Musíte zadat částku přijaté faktury."},
        {mena, "Musíte zadat měnu přijaté faktury."},
    };
    bool complete = true;
    for (const auto& [value, message] : required) {
        if (value.isEmpty()) {
            m_uses.prompts.warn(message);
            complete = false;
        }
    }
    return complete;
}

// The home currency needs no search and gives 1. Next comes the rate on the order, provided that
// it is in the same currency and not zero, and last the rate for the taxable date. 0 means that
// none was found, so the next save looks again.
Decimal PrijFa::rate() const
{
    if (isHomeCurrency(firmOf(m_uses.db, id_firma), mena))
        return 1;
    const auto order = m_uses.db.find<ObjednRow>(id_obj);
    if (order && sameText(order->mena_prep, mena) && !order->kurz_prep.isZero())
        return order->kurz_prep;
    return storedOrFetchedRate(m_uses, dat_zp, mena).value_or(0);
}

bool PrijFa::Ulozeni()
{
    // The rate and number go into a copy, so a failed save leaves the card as the user typed it.
    PrijFaRow saved = *this;
    // A rate that is there may have been typed on the order's card.
    if (kurz.isZero() || (id != 0 && !sameText(mena, m_loaded.mena)))
        saved.kurz = rate();

    if (!m_uses.tq.save(
            {"prij_fa"}, [&] { return store(saved); }, &Prompts::stop))
        return false;
    // Taken over before the signal, because a new invoice has its `id` only in `saved` until then.
    PrijFaRow::operator=(m_loaded = saved);
    emit m_uses.events.receivedInvoiceSaved(id, id_obj);
    return true;
}

QString PrijFa::store(PrijFaRow& saved)
{
    Database& db = m_uses.db;
    // An older invoice may name a partner deleted long ago; only one picked here must still be there.
    if (id_zakaz != 0 && (id == 0 || id_zakaz != m_loaded.id_zakaz)
        && db.count<ZakazRow>(where("id = ?", id_zakaz)) == 0)
        return "Dodavatel přijaté faktury byl mezitím vymazán ze seznamu zákazníků. Faktura nebyla uložena.";
    if (id != 0) {
        if (db.update(m_loaded, saved))
            return {};
        return QString("Přijatá faktura ID = %1 nebyla nalezena v seznamu přijatých faktur !!!").arg(id);
    }
    // The drawn number replaces whatever the card holds, even one that was typed.
    if (isNumberedBySeries()) {
        const qint64 number = cisluj_doklad(db, m_settings.id_cr_pf);
        if (number < 0)
            return "Zkontrolujte nastavení číselné řady přijatých faktur v menu Nastavení - Nastavení programu!";
        saved.cislo_fa = QString::number(number);
    }
    saved.id = db.insert(saved);
    return {};
}

} // namespace kovanta
