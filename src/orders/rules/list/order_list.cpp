/*
 * Holds the rows of one year's orders, the filter on them and the user's marks. Rows reach
 * m_cursor through m_rows, which calls read() either for the whole list or for the ids whose data
 * changed. read() takes its query from listQuery() and adds the mark column from m_marked, which
 * is not stored in the database. Cell edits go the other way: a text is written to the stored
 * order first and then shown in the row. Methods that rebuild the list must set the year and the
 * marks before the rows are read, because read() uses both.
 */
#include "orders/rules/list/order_list.h"

#include "orders/rules/list/stav_objednavky.h"
#include "partners/rules/own_firm.h"
#include "platform/text/czech.h"

#include <QScopeGuard>

namespace kovanta {
namespace {

// The substr in the list's query uses the same length. If the two part, withNewBeginning replaces
// a different piece of the note than the one shown.
constexpr int shownOfNote = 150;

Condition whereYear(int year)
{
    return where("objedn.datum between ? and ?", QDate(year, 1, 1), QDate(year, 12, 31));
}

/// The note with the part that the list shows replaced.
QString withNewBeginning(const QString& note, const QString& beginning)
{
    if (note.size() <= shownOfNote)
        return beginning;
    // The cut is made where the shown text ends without its trailing blanks. If the first 150
    // characters of a long note end in two spaces, the user saw 148; the rest is then taken from
    // 148 on, and the two spaces still divide it from the new beginning.
    return beginning + note.mid(trimmedRight(cutTo(note, shownOfNote)).size());
}

} // namespace

Query orderListQuery(FrmAdmin& frm_app, int year)
{
    // The received invoice is joined by its lowest id, so an order with several of them still
    // gives one row.
    return withPartyNames(Query("objedn"), "nazev_z", "nazev1")
        .join("zakaz", "dopr", "dopr.id = objedn.id_dopr")
        .join("zakaz", "zak", "zak.id = objedn.id_zakaz")
        .join("faktury", "fa", "fa.id = objedn.id_fa")
        .join("staty", "stat_v", "stat_v.id = objedn.id_stat_v")
        .join("staty", "stat_n", "stat_n.id = objedn.id_stat_n")
        .join("disp", "disp", "disp.id = objedn.id_disp")
        .join("prij_fa", "pf", "pf.id = (select min(id) from prij_fa where id_obj = objedn.id)")
        .columns({"id", "id_firma", "id_zakaz", "prefix", "cislo", "datum", "disp.popis", "storno", "ruc_vyres"})
        .columns({"id_fa", "pf.id as id_pf"})
        .columns(
            {"dat_nakl", "stat_n.ozn as stat_nakl", "popis_nakl", "dat_vykl", "stat_v.ozn as stat_vykl", "popis_vykl"})
        .columns({"fa.cislo as faktura", "fa.uhrazeno as vf_uhr", "pf.cislo_fa as prij_fa", "pf.uhrazeno as pf_uhr"})
        .computed(Field::text("text_pal", 3), "case when objedn.palety = 2 then 'ANO' end")
        .computed(Field::text("text_skonto", 3), "case when objedn.skonto then 'ANO' end")
        .computed(Field::text("poznamka", shownOfNote), "substr(objedn.pozn, 1, 150)")
        .columns({"pal_vrac", "spz1", "cislo_obj", "cena_zak", "mena_zak", "cena_prep", "mena_prep", "provize"})
        .columns({"prij_cas", "vicenakl", "mno_prep", "dopr.ne_prij_fa"})
        .filter(whereYear(year) && frm_app.whereDispatcherVisible("objedn.id_disp"));
}

// Members are initialised in the order of their declaration. m_cursor comes last because it takes
// its loader from m_rows, and that loader calls read(), which uses the members before it.
OrderList::OrderList(const Uses& uses)
    : m_uses(uses), m_settings(firstFirm(uses.db)), m_numbers(uses.db), m_year(uses.uz_datum.year()),
      m_rows(uses.db, ObjednRow::table(), [this](const auto& keys) { return read(keys); }),
      m_cursor(m_rows.loader(), &ObjednRow::table())
{
    // Names the tables whose changes must reach rows already read. Another table joined into the
    // query needs its entry here, or its changes stay unseen until the list is read anew.
    m_rows.joins("zakaz").joins("staty").joins("disp").joins("pobocky").joins("faktury", m_rows.linkedBy("id_fa"));
    // An order shows its first received invoice, so both the order that an invoice names now and the one whose row
    // shows it may change.
    m_rows.joins("prij_fa", [this](const QSet<Id>& changed) {
        // The rows that show a changed invoice are found by id_pf, which still works when the
        // invoice was deleted or moved to another order. The select below adds the orders that the
        // invoices name now.
        QList<Id> orders = m_cursor.keysWhere("id_pf", changed);
        for (const PrijFaRow& invoice : m_uses.db.select<PrijFaRow>(whereIn("id", changed.values())))
            orders << invoice.id_obj;
        return orders;
    });
    m_cursor.setOrder({{"cislo"}});
    m_cursor.setPosition(m_cursor.size() - 1);
}

Rows OrderList::read(const std::optional<QList<Id>>& keys) const
{
    if (!keys)
        m_uses.prompts.note("Moment prosím, provádím aktualizaci dat ...");
    // The note goes away on leaving the function, also when the fetch throws.
    const auto takeNoteAway = qScopeGuard([this, &keys] {
        if (!keys)
            m_uses.prompts.note({});
    });
    Query query = listQuery();
    if (keys)
        query.filter(whereIn("objedn.id", *keys));
    Rows rows = m_uses.db.fetch(query);
    const int id = rows.column("id");
    // Computed from m_marked at reading, so rows that are read again keep their marks.
    rows.addColumn(Field::logical("vyber"), [&](const Row& row) { return m_marked.contains(row.value(id).integer()); });
    return rows;
}

const Query& OrderList::listQuery() const
{
    // Building it again would also work its columns out again, at every row read after a save.
    const Condition visible = m_uses.frm_app.whereDispatcherVisible("objedn.id_disp");
    // The dispatchers whom the user may see can change while the list is open, so the condition is
    // compared at each call and not just the year.
    if (!m_query || m_query->year != m_year || m_query->visible != visible) {
        m_query.emplace(orderListQuery(m_uses.frm_app, m_year), m_year, visible);
        // Worked out here, the columns are shared by every copy that reads rows; a copy would work them out anew.
        m_query->query.fields();
    }
    return m_query->query;
}

Id OrderList::current() const
{
    const auto row = m_cursor.current();
    return row ? row->integer("id") : 0;
}

qint64 OrderList::storedCount()
{
    // A list that shows every dispatcher's orders held them all when it was read.
    const auto inYear = [this](const QList<Id>& orders) {
        // Narrows changed orders to those dated in the list's year, since orders of other years
        // must not enter the count.
        QList<Id> found;
        const Query keys = Query("objedn").columns({"id"}).filter(whereYear(m_year) && whereIn("objedn.id", orders));
        for (const Row order : m_uses.db.fetch(keys))
            found << order.value(0).integer();
        return found;
    };
    // The count kept with the rows is used only where no restriction to dispatchers applies.
    // Without one, or when m_rows cannot tell, the database counts.
    const auto counted =
        m_uses.frm_app.vratpovolenedispecery().isEmpty() ? m_rows.storedCount(m_cursor, inYear) : std::nullopt;
    return counted ? *counted : m_uses.db.count<ObjednRow>(whereYear(m_year));
}

QList<Id> OrderList::listed(const QList<Id>& orders) const
{
    return m_cursor.keysWhere("id", {orders.begin(), orders.end()});
}

void OrderList::refresh_p_objedn(Id order)
{
    // The marked rows are read again as well, so that they come unmarked.
    const QList<Id> marked = m_marked.values();
    // Cleared before the rows are read again, because read() takes the mark column from this set.
    m_marked.clear();
    reload();
    // The number masks come from the own firms, so they are built again only after a change there.
    if (m_rows.sawChangesOf("dod"))
        m_numbers = OrderNumbers(m_uses.db);
    m_rows.reread(m_cursor, listed(marked));
    // An order saved into another year, or of a dispatcher whom the user does not see, leaves no row current.
    if (order != 0 && !m_cursor.seek("id", order))
        m_cursor.leaveRows();
}

void OrderList::aktualizujvydanoufakturu(const QList<Id>& orders)
{
    m_rows.reread(m_cursor, listed(orders));
}

void OrderList::aktualizujprijatoufakturu(Id order)
{
    m_rows.reread(m_cursor, listed({order}));
}

void OrderList::showYear(int year)
{
    // The years 0 and 10000, for example, fall back to the working date's year. The year must be
    // set before the requery, whose query depends on it.
    m_year = year >= 1 && year <= 9999 ? year : m_uses.uz_datum.year();
    m_marked.clear();
    m_numbers = OrderNumbers(m_uses.db);
    m_cursor.requery();
    m_cursor.setPosition(m_cursor.size() - 1);
}

void OrderList::filter(RowFilter passes)
{
    const Id before = current();
    m_cursor.setFilter(std::move(passes));
    // The user stays on his order if the new filter still passes it; otherwise the last row
    // becomes current.
    if (current() != before)
        m_cursor.setPosition(m_cursor.size() - 1);
}

void OrderList::showUnresolved()
{
    filter([](const Row& order) { return !StavObjednavky(order).resolved(); });
}

void OrderList::showLackingInvoices()
{
    // The working date is held by reference, so the test uses its value at the time a row is
    // tested.
    filter(
        [this](const Row& order) { return StavObjednavky(order).lacksInvoiceAfterTerm(m_settings, m_uses.uz_datum); });
}

void OrderList::showContaining(const QString& column, const QString& text)
{
    // The column's index is looked up once, not for every row. An empty text passes all rows.
    m_cursor.setFilter([index = m_cursor.column(column), sought = text.trimmed()](const Row& order) {
        return sought.isEmpty() || order.value(index).text().contains(sought, Qt::CaseInsensitive);
    });
    m_cursor.setPosition(0);
}

void OrderList::edit(int position, const QString& column, const Value& value)
{
    if (column == u"vyber")
        mark(position, value.flag());
    else if (!sameText(m_cursor[position].text(column), value.text()))
        ulozeni(position, column, value.text().trimmed());
}

void OrderList::ulozeni(int position, const QString& column, const QString& text)
{
    const Id id = m_cursor[position].integer("id");
    auto transaction = m_uses.tq.flock({"objedn"});
    // Without the lock, or when the order is gone, the edit is dropped and the row keeps its old
    // text.
    const auto stored = transaction ? m_uses.db.find<ObjednRow>(id) : std::nullopt;
    if (!stored)
        return;
    const bool isNote = column == u"poznamka";
    // The row holds only the beginning of the note, so the rest must come from the stored order,
    // read under the lock.
    const QString whole = isNote ? withNewBeginning(stored->pozn, text) : text;
    m_uses.db.update<ObjednRow>(id, {{isNote ? "pozn" : column, whole}});
    transaction.commit();
    // Shown after the commit, so the list does not display a text that was not stored.
    m_cursor.show(position, column, cutTo(whole, shownOfNote));
}

void OrderList::mark(int position, bool marked)
{
    if (const Id id = m_cursor[position].integer("id"); marked)
        m_marked.insert(id);
    else
        m_marked.remove(id);
    m_cursor.show(position, "vyber", marked);
}

void OrderList::markUninvoiced(Id customer, QDate from, QDate to)
{
    // Earlier marks stay. Both ends of the period count, and an order without a loading date falls
    // before any valid start and is passed over.
    for (int position = 0; position < m_cursor.size(); ++position) {
        const Row order = m_cursor[position];
        const QDate loaded = order.date("dat_nakl");
        if (order.integer("id_zakaz") == customer && !StavObjednavky(order).invoiced() && from <= loaded
            && loaded <= to)
            mark(position, true);
    }
}

} // namespace kovanta
