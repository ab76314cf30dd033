/*
 * Prepares an invoice from orders, by hand or from a stored one, and carries the user's changes on
 * to the fields that depend on them. The three starting methods fill `faktura` and the firm's
 * settings in `m_firm`, on which the rest relies. A change of date, currency or firm first sees to
 * the exchange rate and then compares the pricing terms with those in `m_pricedOn`, so that the
 * total is recomputed only when they differ. Saving reloads the customer, stores the invoice and
 * then prints it.
 */
#include "invoicing/rules/invoice_draft.h"

#include "data/views.h"
#include "partners/rules/look_ups.h"
#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"
#include "platform/values/dates.h"
#include "platform/values/mask.h"
#include "services/rates/rates.h"

namespace kovanta {
namespace {

bool isInForce(const DodRow& firm, const Decimal& rate, QDate date)
{
    return std::ranges::count(vatRatesOn(firm, date), rate) > 0;
}

} // namespace

// The steps build on each other: the currency must be set before `takeFirm`, which picks the bank
// account by it, the firm before the taxable date that its settings choose, and that date before
// the VAT rate in force on it.
bool InvoiceDraft::startFromOrders(const QList<Id>& orders, bool collective)
{
    faktura.id_obj = orders.value(0);
    if (!faktura.objednavka->Nacti(faktura.id_obj))
        return false;
    const ObjednRow& order = *faktura.objednavka;
    faktura.hrom_fakt = collective;
    faktura.laObjednavky = collective ? orders : QList<Id>();
    faktura.billed = billedOrders(m_uses.db, faktura.orders());
    faktura.mena = order.mena_zak;
    faktura.id_zakaz = order.id_zakaz;
    faktura.id_zakaz_p = order.id_zakaz_p;
    takeFirm(order.id_firma);
    takeFirmDefaults();
    takeDateAndRate(order);

    lnSazba_DPH = vatRateInForce(m_firm, order.dph, faktura.zdan_pln);
    faktura.bez_dph = lnSazba_DPH.isZero()
                      && m_uses.prompts.confirm("U objednávky je uvedena nulová sazba DPH.\n\n"
                                                "Přejete si fakturu vystavit bez DPH ?");
    computeFromOrders();
    refreshAddresses();
    return true;
}

void InvoiceDraft::startManual()
{
    faktura.typ = Faktura::Manual;
    // Set before `takeFirm`, which looks for an account in this currency.
    faktura.mena = firstFirm(m_uses.db).mena.trimmed();
    faktura.kurs = 1;
    takeFirm(0);
    takeFirmDefaults();
    faktura.pom_telo.append();
    m_pricedOn = pricingTerms();
}

bool InvoiceDraft::startCorrection(Id invoice)
{
    // Loading has told the user of a missing order.
    if (!faktura.Nacti(invoice) || (!faktura.isManual() && faktura.objednavka->id == 0))
        return false;
    takeFirm(faktura.id_firma);
    // The window cannot change a stored invoice's series, so one taken over without any must not be left so.
    if (faktura.id_crada == 0)
        takeDefaultSeries();
    // The stored amounts stand as they were saved. Noting the terms here keeps a later change from
    // repricing them without need.
    m_pricedOn = pricingTerms();
    if (!faktura.isManual()) {
        faktura.billed = billedOrders(m_uses.db, faktura.orders());
        lnSazba_DPH = vatRateInForce(m_firm, faktura.objednavka->dph, faktura.zdan_pln);
        refreshAddresses();
    } else if (faktura.pom_telo.isEmpty()) {
        faktura.pom_telo.append();
    }
    return true;
}

void InvoiceDraft::takeFirm(Id firm)
{
    m_firm = firmOf(m_uses.db, firm);
    faktura.id_firma = m_firm.id;
    // The message does not stop the work: it goes on with the firm's id at 0 and whatever accounts
    // that id finds.
    if (m_firm.id == 0)
        m_uses.prompts.stop(QString("Firma ID = %1 nebyla nalezena v seznamu firem.").arg(firm));
    fillAccounts();
}

void InvoiceDraft::takeFirmDefaults()
{
    faktura.zaok_fa = m_firm.zaok_fa;
    faktura.text = m_firm.faktura;
    faktura.text_bez_dph = m_firm.fa_bez_dph;
    faktura.text_n = m_firm.fak_n;
    faktura.text_bez_n = m_firm.fa_bez_n;
    faktura.text_a = m_firm.fak_a;
    faktura.text_bez_a = m_firm.fa_bez_a;
    takeDefaultSeries();
}

void InvoiceDraft::takeDefaultSeries()
{
    faktura.id_crada = 0;
    // The first series offered is a fallback that the firm's own one replaces. With 4, 7 and 9
    // offered and `id_crady_f` 7, the id goes from 4 to 7 and stays there. With none offered it
    // remains 0, which `kontrola` refuses.
    for (const Row series : offeredSeries(m_uses.db, true, m_firm)) {
        if (faktura.id_crada == 0 || series.integer("id") == m_firm.id_crady_f)
            faktura.id_crada = series.integer("id");
    }
}

void InvoiceDraft::fillAccounts()
{
    laUcty.clear();
    for (const Row row : m_uses.db.fetch(
             Query("ucty").filter(where("id_firma = ?", m_firm.id)).orderBy(tagOrder(UctyRow::table(), "banka"))))
        laUcty.push_back(recordOf<UctyRow>(row));
    if (laUcty.empty())
        laUcty.emplace_back();

    // A new invoice looks for an account in its currency, a stored one for the account number it
    // already carries. Without a match index 0 is taken, which exists because an empty list has
    // just been given a blank row.
    const auto preferred = std::ranges::find_if(laUcty, [this](const UctyRow& each) {
        return isNew() ? sameText(each.mena_fa, faktura.mena) : sameText(each.ucet, faktura.ucet);
    });
    takeAccount(preferred == laUcty.end() ? 0 : preferred - laUcty.begin());
}

void InvoiceDraft::takeAccount(qint64 index)
{
    const UctyRow& chosen = laUcty.at(account = index);
    faktura.banka = chosen.banka;
    faktura.ucet = chosen.ucet;
    faktura.iban = chosen.iban;
    faktura.swift = chosen.swift;
}

// Later sources overrule earlier ones: the order gives the first date and rate, the received
// invoice may replace both, and the national bank's rate comes last because it is looked up by the
// final taxable date. A foreign rate left at 0 makes `kontrola` ask the user for one.
void InvoiceDraft::takeDateAndRate(const ObjednRow& order)
{
    faktura.kurs = inHomeCurrency() ? 1 : m_firm.fa_kurz ? 0 : order.kurz_zak;
    faktura.zdan_pln = m_firm.zp_vykl && order.dat_vykl.isValid() ? order.dat_vykl : order.datum;
    if (const auto received = m_uses.db.first<PrijFaRow>(where("id_obj = ?", order.id))) {
        if (received->dat_zp.isValid())
            faktura.zdan_pln = received->dat_zp;
        if (!inHomeCurrency() && sameText(received->mena, faktura.mena) && !m_firm.akt_kurz && !received->kurz.isZero())
            faktura.kurs = received->kurz;
    }
    takeNationalBankRate();
}

void InvoiceDraft::takeNationalBankRate()
{
    if (!m_firm.fa_cnb || inHomeCurrency() || faktura.mena.trimmed().isEmpty() || faktura.zdan_pln.isNull())
        return;
    // When no rate is found, or a zero one, `kurs` keeps what the caller put there.
    if (const auto rate = storedOrFetchedRate(m_uses, faktura.zdan_pln, faktura.mena); rate && !rate->isZero())
        faktura.kurs = *rate;
}

void InvoiceDraft::refreshAddresses()
{
    const auto partner = m_uses.db.find<ZakazRow>(faktura.id_zakaz);
    // Only a new invoice goes through `takeCustomer`, since that also sets the due date, which a
    // stored invoice must keep. The partner is the invoice's own here, so the chosen branch is not
    // dropped.
    if (partner && isNew())
        takeCustomer(partner->id);
    else if (partner)
        copyCustomer(*partner);
    if (const auto branch = m_uses.db.find<PobockyRow>(faktura.id_zakaz_p))
        copyBranchAddress(*branch);
    if (partner && !partner->pozn.trimmed().isEmpty())
        m_uses.prompts.inform(partner->pozn.trimmed());
}

void InvoiceDraft::takeCustomer(Id partner)
{
    const ZakazRow customer = m_uses.db.find<ZakazRow>(partner).value_or(ZakazRow());
    // Compared before `copyCustomer` overwrites `id_zakaz`. A branch belongs to its partner, so
    // another partner must not keep the old one.
    if (customer.id != faktura.id_zakaz)
        takeBranch(0);
    copyCustomer(customer);
    // Terms of 0 days mean that the partner has none of his own, and the firm's `fa_spl` applies.
    // Without a partner the due date stays as it was.
    if (customer.id != 0)
        faktura.splatno = faktura.vystaveno.addDays(customer.splatnost != 0 ? customer.splatnost : m_firm.fa_spl);
}

void InvoiceDraft::copyCustomer(const ZakazRow& partner)
{
    faktura.id_zakaz = partner.id;
    // The invoice's columns bear the partner's names with a suffix, as `nazev1` goes to
    // `nazev1_z`; a name added here needs such a column.
    for (const QString name : {"cislo", "nazev1", "nazev2", "ulice", "mesto", "psc", "ico", "ico_dop", "dic"})
        RecordRef(faktura).set(name + "_z", RecordView(partner).value(name));
}

void InvoiceDraft::takeBranch(Id branch)
{
    const PobockyRow chosen = m_uses.db.find<PobockyRow>(branch).value_or(PobockyRow());
    faktura.id_zakaz_p = branch;
    // Choosing a branch does not switch the flag on; dropping the branch switches it off.
    faktura.adr_pob = faktura.adr_pob && branch != 0;
    faktura.ico_z_p = chosen.ico;
    faktura.dic_z_p = chosen.dic;
    copyBranchAddress(chosen);
}

void InvoiceDraft::copyBranchAddress(const PobockyRow& branch)
{
    for (const QString name : {"nazev1", "nazev2", "ulice", "mesto", "psc"})
        RecordRef(faktura).set(name + "_z_p", RecordView(branch).value(name));
}

void InvoiceDraft::computeFromOrders()
{
    const auto rates = vatRatesOn(m_firm, faktura.zdan_pln);
    QStringList doubts;
    Decimal base;
    Decimal vat;
    for (const BilledOrder& order : faktura.billed) {
        base += order.price;
        // VAT is rounded for each order before it is summed. Two orders of 10.03 at 21 % give 2.11
        // + 2.11 = 4.22, where their sum of 20.06 would give 4.21.
        vat += order.price.percent(lnSazba_DPH).rounded(2);
        doubts += doubtsAbout(order);
    }
    base = base.rounded(2);

    faktura.castka0 = faktura.castka1 = faktura.castka2 = faktura.dph1 = faktura.dph2 = 0;
    // The whole base goes to one place, chosen by the first order's rate. A nonzero rate that
    // equals neither `rates[1]` nor `rates[2]` leaves all amounts at zero for the user to fill in.
    if (faktura.bez_dph)
        faktura.castka = base;
    else if (lnSazba_DPH.isZero())
        faktura.castka0 = base;
    else if (lnSazba_DPH == rates[1])
        std::tie(faktura.castka1, faktura.dph1) = std::pair(base, vat);
    else if (lnSazba_DPH == rates[2])
        std::tie(faktura.castka2, faktura.dph2) = std::pair(base, vat);
    amountsChanged();

    if (!doubts.isEmpty())
        m_uses.prompts.warn(doubts.join(u'\n') + "\n\nZkontrolujte a opravte částky faktury.");
}

QStringList InvoiceDraft::doubtsAbout(const BilledOrder& order) const
{
    QStringList doubts;
    const QDate date = faktura.zdan_pln;
    if (!faktura.bez_dph && !isInForce(m_firm, vatRateInForce(m_firm, order.vatRate, date), date)) {
        doubts.append(QString("Sazba DPH %1 % objednávky č. %2 neodpovídá žádné sazbě platné dne %3.")
                          .arg(formatNumber(order.vatRate), order.number, dateText(date)));
    }
    const Rows tolls = m_uses.db.fetch(p_mytne(order.id));
    for (const Row toll : tolls) {
        if (!toll.value("mena").isEmpty() && !sameText(toll.text("mena"), faktura.mena)) {
            doubts.append(QString("Příplatek „%1“ objednávky č. %2 je v jiné měně (%3) než faktura a nebyl přepočten.")
                              .arg(toll.text("popis"), order.number, toll.text("mena")));
        }
    }
    return doubts;
}

void InvoiceDraft::amountsChanged()
{
    m_pricedOn = pricingTerms();
    // Without VAT the total is itself the amount entered, so nothing is computed from the bases.
    if (!faktura.bez_dph)
        faktura.castka = faktura.Spocti_Cenu(inHomeCurrency());
}

void InvoiceDraft::withoutVatChanged()
{
    if (faktura.isManual())
        moveManualAmounts();
    else
        computeFromOrders();
}

// With bases 0, 100 and 200, leaving out VAT gives a total of 300 and empty bases. Going back with
// 300 untouched restores 0, 100 and 200; if the total was changed to 350 meanwhile, the old split
// no longer holds and 350 goes to the third base. The VAT amounts are then cleared and the total
// computed anew.
void InvoiceDraft::moveManualAmounts()
{
    // An invoice without VAT has nothing but its total: the exports would count a base beside it twice.
    std::array<Decimal, 3> bases{};
    const auto sumOf = [](const auto& parts) { return parts[0] + parts[1] + parts[2]; };
    if (faktura.bez_dph) {
        m_basesWithVat = {faktura.castka0, faktura.castka1, faktura.castka2};
        faktura.castka = sumOf(m_basesWithVat);
    } else if (faktura.castka == sumOf(m_basesWithVat)) {
        bases = m_basesWithVat;
    } else {
        bases[2] = faktura.castka;
    }
    std::tie(faktura.castka0, faktura.castka1, faktura.castka2) = std::tuple_cat(bases);
    faktura.dph1 = faktura.dph2 = 0;
    amountsChanged();
}

// Takes the date as a candidate and changes nothing, so it can be asked before the date is written
// into the invoice.
bool InvoiceDraft::acceptsTaxableDate(QDate date) const
{
    if (isInForce(m_firm, lnSazba_DPH, date))
        return true;
    m_uses.prompts.warn("Sazba DPH zadaná na kartě objednávky je rozdílná od nastavených platných sazeb DPH pro datum "
                        + dateText(date) + ".\n\nDatum zdanitelného plnění nelze změnit na zadané datum.");
    return false;
}

void InvoiceDraft::taxableDateChanged()
{
    takeNationalBankRate();
    repriceOnNewTerms();
}

void InvoiceDraft::currencyChanged(const QString& previous)
{
    faktura.mena = m_uses.frm_app.kontrola_povolenych_men(m_firm, faktura.mena);
    // Compared after the check of permitted currencies, which may have put another currency in
    // place of the one entered.
    if (sameText(faktura.mena, previous))
        return;
    if (m_firm.fa_cnb || inHomeCurrency() || isHomeCurrency(m_firm, previous))
        resetRate();
    repriceOnNewTerms();
}

void InvoiceDraft::resetRate()
{
    // The 1 of the home currency must not pass for the rate of a foreign one.
    faktura.kurs = inHomeCurrency() ? 1 : 0;
    takeNationalBankRate();
}

void InvoiceDraft::firmChanged()
{
    // Kept before `takeFirm` replaces `m_firm`: the rate is reset only if the new firm has another
    // home currency.
    const QString homeCurrency = m_firm.mena;
    takeFirm(faktura.id_firma);
    if (!isHomeCurrency(m_firm, homeCurrency))
        resetRate();
    if (m_uses.prompts.confirm("Chcete změnit také standardní text pro fakturu?")) {
        faktura.text = m_firm.faktura;
        faktura.text_bez_dph = m_firm.fa_bez_dph;
    }
    // A stored invoice already has its number from its series and keeps both.
    if (isNew())
        takeDefaultSeries();
    repriceOnNewTerms();
}

InvoiceDraft::PricingTerms InvoiceDraft::pricingTerms() const
{
    return {vatRatesOn(m_firm, faktura.zdan_pln), inHomeCurrency()};
}

// Going from one foreign currency to another on the same VAT rates leaves the terms equal and the
// amounts untouched; going from the home currency to a foreign one does not.
void InvoiceDraft::repriceOnNewTerms()
{
    // Not every time: spreading the rounding again and again would wear the bases away.
    if (pricingTerms() != m_pricedOn)
        amountsChanged();
}

bool InvoiceDraft::inHomeCurrency() const
{
    return isHomeCurrency(m_firm, faktura.mena);
}

std::optional<InvoiceDraft::Objection> InvoiceDraft::kontrola() const
{
    if (faktura.id_crada == 0)
        return Objection{"Není vybrána číselná řada faktury.", "id_crada"};
    if (faktura.mena.trimmed().isEmpty())
        return Objection{"Musíze zadat měnu faktury.", "mena"};
    // The currency is known to be filled in by now; without that check a blank one would be taken
    // here for a foreign currency lacking its rate.
    if (!inHomeCurrency() && faktura.kurs.isZero())
        return Objection{"Musíte zadat kurz měny faktury ke dni zdanitelného plnění.", "kurs"};
    return std::nullopt;
}

void InvoiceDraft::reloadCustomer()
{
    // Emptied first, so that nothing of an earlier customer remains where the load fills nothing
    // in.
    faktura.zakaznik = {};
    faktura.zakaznik.Nacti(m_uses.db, m_uses.prompts, faktura.id_zakaz);
}

bool InvoiceDraft::save()
{
    // Reloading names a customer who is gone; the save then refuses him, unless a manual invoice has none at all.
    reloadCustomer();
    if (!faktura.Ulozeni()) {
        m_uses.prompts.warn("Faktura nebyla uložena!");
        return false;
    }
    // The result is not looked at: the invoice is stored by now, and a failed or abandoned print
    // does not undo that.
    faktura.Tisk();
    if (faktura.export_ && m_uses.osecurity.allows(Right::EditClosedDocuments)) {
        m_uses.prompts.warn("Faktura již byla exportována do účetního programu. Nezapomeňte případné změny provést "
                            "také v účetním programu.");
    }
    return true;
}

void InvoiceDraft::printPreliminary()
{
    // The print reads the customer's record as well as the address copied into the invoice, so the
    // record must match the partner now chosen.
    reloadCustomer();
    faktura.Tisk();
}

} // namespace kovanta
