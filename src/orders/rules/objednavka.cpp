/*
 * Loads, checks and saves one order together with its surcharges, received invoices and new
 * attachments. m_loaded keeps the order as it was read, and both the test for changes and the
 * merging at a save compare with it. Ulozeni works on a copy and hands it to store(), which checks
 * the partners, inserts or merges the order and then stores the lists. A non-empty text from any
 * of these steps is a refusal, and the object itself takes over the new state only after success.
 */
#include "orders/rules/objednavka.h"

#include "data/id_list.h"
#include "data/numbering.h"
#include "data/views.h"
#include "orders/rules/commission.h"
#include "orders/rules/order_number.h"
#include "orders/rules/places.h"
#include "partners/rules/own_firm.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

/// Owns no child row, whereas received invoices with owner 0 exist.
constexpr Id noOrder = -1;

// Without skonto the terms become zero, so none are left from a time when the order had it.
void takeSkontoTerms(ObjednRow& order, const DodRow& firm)
{
    order.sk_spl1 = order.skonto ? firm.sk_spl1 : 0;
    order.sk_proc1 = order.skonto ? firm.sk_proc1 : 0;
    order.sk_spl2 = order.skonto ? firm.sk_spl2 : 0;
    order.sk_proc2 = order.skonto ? firm.sk_proc2 : 0;
}

bool differ(const Row& one, const Row& other)
{
    // Values are compared by position, so both rows must come from the same query.
    return !std::ranges::equal(one.values(), other.values(), {}, &NamedValue::value, &NamedValue::value);
}

QString withTidyLines(const QString& text)
{
    // "\r\n" must stand first in the pattern, or one such break would count as two and add an
    // empty line.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    QStringList lines = text.split(lineBreak);
    for (QString& line : lines)
        line = line.trimmed();
    // Only empty lines at the end go; those between paragraphs stay. "a \n\nb\n" becomes "a", an
    // empty line and "b".
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join("\r\n");
}

template <class CodeRow>
QString textOfIdList(Database& database, const QString& ids, int language)
{
    QStringList texts;
    // The texts keep the order of the ids. An id without a record, or one without a text in the
    // chosen language, is left out.
    for (const Id id : idsOfList(ids)) {
        if (const auto item = database.find<CodeRow>(id)) {
            const QString& text = language == Preklad::English  ? item->popis_a
                                  : language == Preklad::German ? item->popis_n
                                                                : item->popis;
            if (!text.trimmed().isEmpty())
                texts.append(text.trimmed());
        }
    }
    return texts.join(", ");
}

/// What the user may still change on an invoiced order without the right to edit closed documents: the own firm and the
/// further places. The lists of surcharges and received invoices stay open too.
bool staysOpenWhenInvoiced(const QString& name)
{
    // Built once, at the first call. Names are derived from the members that the places point to,
    // so a further place added there is covered here as well.
    static const QStringList open = [] {
        QStringList names{"id_firma"};
        const ObjednRow order;
        const auto add = [&](const auto member) {
            names.append(ObjednRow::table().fields[RecordView(order).fieldAt(&(order.*member))].name);
        };
        for (const auto& further : {places::furtherLoadings, places::furtherUnloadings}) {
            for (const Place& place : further) {
                add(place.date);
                add(place.time);
                add(place.country);
                add(place.postCode);
                add(place.town);
                add(place.code);
            }
        }
        return names;
    }();
    return open.contains(name);
}

} // namespace

Objednavka::Objednavka(const Uses& uses, Id order)
    : preklad(uses.db), p_mytne(uses.db, kovanta::p_mytne(noOrder)), p_prij_fa(uses.db, kovanta::p_prij_fa(noOrder)),
      m_uses(uses)
{
    // If the order is not found, the object stays blank after the message. A new order starts with
    // the firm's default carrier, and a negative id there counts as none.
    if (order != 0)
        Nacti(order);
    else
        id_dopr = std::max<Id>(firm().id_dopr, 0);
}

const DodRow& Objednavka::firm() const
{
    // The firm is read again only when id_firma changes. The returned reference shows the new firm
    // after the next call, so do not hold it across a change of firm.
    if (!m_firm || m_firm->first != id_firma)
        m_firm = {id_firma, firmOf(m_uses.db, id_firma)};
    return m_firm->second;
}

bool Objednavka::Nacti(Id order)
{
    const auto stored = m_uses.db.find<ObjednRow>(order);
    if (!stored) {
        m_uses.prompts.stop(QString("Objednávka ID = %1 nebyla nalezena v seznamu objednávek.").arg(order));
        return false;
    }
    // This also sets the id, which loadLists needs to find the order's rows.
    ObjednRow::operator=(m_loaded = *stored);
    loadLists();
    dopravce = Zakaznik(m_uses.db, m_uses.prompts, id_dopr, id_dopr_p);
    zakaznik = Zakaznik(m_uses.db, m_uses.prompts, id_zakaz, id_zakaz_p);
    dispecer = Dispecer(m_uses.db, m_uses.prompts, id_disp);
    DoplnInfoNV();
    DoplnVybava();
    return true;
}

void Objednavka::loadLists()
{
    p_mytne.requery(m_uses.db, kovanta::p_mytne(id != 0 ? id : noOrder));
    p_prij_fa.requery(m_uses.db, kovanta::p_prij_fa(id != 0 ? id : noOrder));
    rememberInvoices();
}

void Objednavka::rememberInvoices()
{
    // Kept to notice at the next save which of these invoices were exported in the meantime.
    m_unexportedInvoices = p_prij_fa.all().filtered([](const Row& invoice) { return !invoice.flag("export"); });
}

void Objednavka::detach()
{
    // The id must be cleared before the lists are loaded, which leaves them empty. The next save
    // then inserts a new order.
    id = 0;
    cislo = 0;
    loadLists();
}

bool Objednavka::Zmena() const
{
    // An order without a number was never saved, so it counts as changed even when untouched.
    return cislo == 0 || !RecordView(*this).changesSince(m_loaded).empty() || p_mytne.hasPendingEdits()
           || p_prij_fa.hasPendingEdits();
}

bool Objednavka::PovinnePolozky() const
{
    QString missing;
    for (const ObjPovRow& item : m_uses.db.select<ObjPovRow>(where("povinna"))) {
        const QString name = item.polozka.trimmed();
        // A required item that names no column of the order is passed over, since the user could
        // not fill it in.
        if (table().hasField(name) && RecordView(*this).value(name).isEmpty())
            missing += item.popis.trimmed() + u'\n';
    }
    if (!missing.isEmpty())
        m_uses.prompts.showText("Musíte zadat následující položky objednávky", missing);
    return missing.isEmpty();
}

bool Objednavka::Ulozeni()
{
    // A failed save leaves the object as the user had it, so he can correct it and save again.
    ObjednRow saved = *this;
    m_refusedEdits = false;
    if (!m_uses.tq.save({"objedn", "crady", "mytne", "prij_fa", "prilohy"}, [&] { return store(saved); }))
        return false;
    // Done before the signal, which passes on the id that a new order has just received.
    ObjednRow::operator=(m_loaded = saved);
    newAttachments.clear();
    rememberInvoices();
    if (m_refusedEdits)
        m_uses.prompts.warn(invoicedMeanwhile);
    emit m_uses.events.orderSaved(id);
    return true;
}

QString Objednavka::store(ObjednRow& saved)
{
    if (const QString missing = refusalOfMissingPartners(); !missing.isEmpty())
        return missing;
    // Read afresh and not taken from firm(), whose copy may be older than the last change of the
    // settings.
    const DodRow settings = firmOf(m_uses.db, id_firma);
    takeSkontoTerms(saved, settings);
    const QString refusal = id == 0 ? storeNew(saved, settings) : storeEdits(saved, settings);
    if (refusal.isEmpty())
        storeLists(saved);
    return refusal;
}

QString Objednavka::storeNew(ObjednRow& saved, const DodRow& settings)
{
    Database& db = m_uses.db;
    if (datum.isNull())
        return "Zadejte datum objednávky.";
    const qint64 drawn = cisluj_doklad(db, settings.id_crady);
    saved.id_firma = settings.id; // the card may have been opened before there was any firm
    saved.prefix = vrat_prefix(db, settings.id_crady);
    saved.cislo = composeOrderNumber(settings, drawn, datum);
    // Checked before the insert, so that a number too large for its column is not stored.
    if (drawn < 0 || !table().field("cislo").holds(saved.cislo))
        return "Zkontrolujte nastavení číselné řady objednávek v menu Nastavení - Nastavení programu!";

    saved.id = db.insert(saved);
    // The attachments were added before the order had an id. Only those that still belong to no
    // order are taken.
    db.update(PrilohyRow::table(), {{"id_dbf", saved.id}}, whereIn("id", newAttachments) && where("id_dbf = 0"));
    return {};
}

QString Objednavka::storeEdits(ObjednRow& saved, const DodRow& settings)
{
    const auto stored = m_uses.db.find<ObjednRow>(id);
    if (!stored)
        return QString("Objednávku ID = %1 se nepodařilo nalézt v seznamu objednávek. Objednávka nebude uložena !!!")
            .arg(id);
    if (const QString refusal = refusalOfExportedInvoices(); !refusal.isEmpty())
        return refusal;

    // Compares what the card computed with what was loaded, before anything from the stored order
    // is merged in.
    const bool repriced = provize != m_loaded.provize || obch_prov != m_loaded.obch_prov;
    NamedValues edits = RecordView(saved).changesSince(m_loaded);
    // Another workstation may have invoiced the order since this one loaded it. Had it been invoiced before, its card
    // would have left open only what may still change.
    if (stored->id_fa != 0 && m_loaded.id_fa == 0 && !m_uses.osecurity.allows(Right::EditClosedDocuments)) {
        const auto frozen = [](const NamedValue& edit) { return !staysOpenWhenInvoiced(edit.name); };
        // The save's own skonto terms are frozen too, but the user is told only of what he changed.
        m_refusedEdits = std::ranges::any_of(RecordView(*this).changesSince(m_loaded), frozen);
        std::erase_if(edits, frozen);
    }
    // The user's changes are laid over the order as stored now. If the loaded rate was 25, another
    // user set 24 and this one changed just the town, the result has 24 and the new town.
    saved = *stored;
    RecordRef(saved).assign(edits);
    // An invoice may have carried its rate into the order since the commission was computed here.
    if (repriced && *stored != m_loaded)
        kovanta::VypocetProvize(saved, settings);
    m_uses.db.update(*stored, saved);
    return {};
}

QString Objednavka::refusalOfMissingPartners() const
{
    // An older order may name a partner deleted long ago; only a link made here must point to somebody.
    const auto missing = [this](Id ObjednRow::*link) {
        const Id partner = this->*link;
        // For an existing order, a link that was not changed is not checked.
        return partner != 0 && (id == 0 || partner != m_loaded.*link)
               && m_uses.db.count<ZakazRow>(where("id = ?", partner)) == 0;
    };
    if (missing(&ObjednRow::id_zakaz))
        return "Zákazník objednávky byl mezitím vymazán ze seznamu zákazníků. Objednávka nebyla uložena.";
    if (missing(&ObjednRow::id_dopr))
        return "Přepravce objednávky byl mezitím vymazán ze seznamu zákazníků. Objednávka nebyla uložena.";
    return {};
}

QString Objednavka::refusalOfExportedInvoices() const
{
    for (const Row loaded : m_unexportedInvoices) {
        const Id invoice = loaded.integer("id");
        // Invoices not exported since the loading need no further test.
        if (m_uses.db.count<PrijFaRow>(where("id = ? and export", invoice)) == 0)
            continue;
        const Rows now = p_prij_fa.all().filtered([&](const Row& row) { return row.integer("id") == invoice; });
        // Removing an exported invoice is refused even to a user who may edit closed documents.
        // That right only lets him change one.
        if (now.isEmpty())
            return exportedInvoiceStays;
        if (differ(now[0], loaded) && !m_uses.osecurity.allows(Right::EditClosedDocuments))
            return "Přijatá faktura č. " + loaded.text("cislo_fa").trimmed()
                   + " byla mezitím exportována do účetnictví. Není ji proto možné měnit.";
    }
    return {};
}

void Objednavka::storeLists(ObjednRow& saved)
{
    Database& db = m_uses.db;
    // Needs saved.id, which storeNew has set by now for a new order.
    p_mytne.commit(db, {{"id_obj", saved.id}});
    p_prij_fa.commit(db, {{"id_obj", saved.id}, {"id_firma", saved.id_firma}});

    // Summed as stored, so that an invoice entered elsewhere meanwhile counts too.
    const Decimal received = db.fetch(kovanta::p_prij_fa(saved.id)).sum("castka");
    // The field in saved is set along with the stored one. Otherwise m_loaded would hold an old
    // sum after the save.
    if (received != saved.prij_cas)
        db.update<ObjednRow>(saved.id, {{"prij_cas", saved.prij_cas = received}});
}

QString Objednavka::VratCisloObjednavky() const
{
    return kovanta::VratCisloObjednavky(firm(), prefix, cislo);
}

void Objednavka::VypocetProvize()
{
    kovanta::VypocetProvize(*this, firm());
}

void Objednavka::Vymaz_Prazdne_Radky()
{
    // Refers to this object, so the tidied texts replace the order's own and reach the next save.
    const RecordRef order(*this);
    for (const Field& field : table().fields) {
        if (field.type == FieldType::Memo)
            order.set(field.name, withTidyLines(order.value(field.name).text()));
    }
}

void Objednavka::DoplnInfoNV()
{
    // These texts are copies for display. They must be filled again after a change of the language
    // or of the id lists.
    lcTextInfoNakladka = textOfIdList<InfoNvRow>(m_uses.db, id_infon, preklad.Jazyk);
    lcTextInfoVykladka = textOfIdList<InfoNvRow>(m_uses.db, id_infov, preklad.Jazyk);
}

void Objednavka::DoplnVybava()
{
    lcTextVybava = textOfIdList<VybavaRow>(m_uses.db, id_vybava, preklad.Jazyk);
}

} // namespace kovanta
