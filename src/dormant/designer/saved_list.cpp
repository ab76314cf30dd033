/*
 * Lists the saved filters or views of one chosen table and opens, adds, copies and deletes them,
 * with a SavedListKind supplying the database table and texts so that one class serves both. The
 * choice box writes m_table, which every query here depends on; m_rows gets its rows through
 * load(), so a change shows only after a requery. Adding, copying and deleting therefore write to
 * the database first and then call vyber() with the id that should become current. Returning to
 * the window goes through activated(), which refreshes names and types in place without a requery.
 */
#include "dormant/designer/saved_list.h"

#include "dormant/designer/designer_tables.h"

namespace kovanta::tq_forms {
namespace {

/// Whom the user sees: public rows and his own.
Condition whereVisible(const QString& table, qint64 user)
{
    // The brackets around the OR matter: AND binds tighter, so without them a user's own rows of
    // every other table would pass too.
    return where("upper(tabulka) = ? and (typ = 'V' or vlastnik = ?)", table.toUpper(), user);
}

} // namespace

// SavedList keeps a reference to the kind, so it has to be a static that outlives the windows. The
// values are given by position and must follow the order of the fields in SavedListKind.
const SavedListKind& filterListKind()
{
    static const SavedListKind kind{
        "fmfiltry",
        "Filtry",
        filtryTable,
        "Název filtru",
        "Otevřít filtr.",
        "Nový filtr.",
        "Zavést nový filtr do tabulky: ",
        "Nový filtr",
        "Aktualizovat filtry.",
        "Odstranit filtr.",
        "Nemůžete mazat cizí filtry !",
        "Vymazat filtr do tabulky: ",
        "Uložit filtr jako kopii.",
        "Zavést kopii filtru do tabulky: ",
        {"filtr"},
    };
    return kind;
}

// The last entry names the memos that copy() carries over. ViewEditor writes only vyber and
// tridit, so suma reaches a copy just as it was stored.
const SavedListKind& viewListKind()
{
    static const SavedListKind kind{
        "fmpohledy",
        "Pohledy",
        pohledyTable,
        "Název pohledu",
        "Otevřít výběr.",
        "Nový výběr.",
        "Zavést nový pohled do tabulky: ",
        "Nový pohled",
        "Aktualizovat pohledy.",
        "Odstranit výběr.",
        "Nemůžete mazat cizí výběry !",
        "Vymazat výběr pohledu do tabulky: ",
        "Uložit výběr jako kopii.",
        "Zavést kopii pohledu do tabulky: ",
        {"vyber", "tridit", "suma"},
    };
    return kind;
}

SavedList::SavedList(Workspace& workspace, const SavedListKind& kind, std::vector<OfferedTable> more,
                     EditorOpener opener)
    : ChildWindow(workspace, kind.name), m_kind(kind), m_access(workspace.context(), std::move(more)),
      m_opener(std::move(opener)), m_rows([this] { return load(); })
{
    setWindowTitle(kind.caption);
    // A table without a comment shows its name twice, such as "ABC  (ABC)". The stored value is
    // the upper-case name, which the queries compare with upper(tabulka).
    Options tables;
    for (const Table* table : m_access.offeredTables())
        tables.push_back(
            {(table->comment.isEmpty() ? table->name.toUpper() : table->comment) + "  (" + table->name.toUpper() + ")",
             table->name.toUpper()});
    // With no table offered m_table stays empty; load() then gives no rows and addNew() does
    // nothing.
    if (!tables.empty())
        m_table = tables.front().value.text();

    m_grid = &add<Grid>("grid", m_rows,
                        Columns{{.field = "typ_text", .width = 70, .caption = "Typ"},
                                {.field = "vlastnik_text", .width = 90, .caption = "Vlastník"},
                                {.field = "nazev", .width = 300, .caption = kind.nameHeading}});
    m_grid->onActivate([this] { open(); });
    // Wraps an action for a toolbar button so that the keyboard focus returns to the grid once the
    // action has run.
    const auto command = [this](const QString& icon, const QString& name, const QString& hint, Action action) {
        return Item(button({}, icon,
                           [this, action] {
                               action();
                               m_grid->focus();
                           })
                        .named(name)
                        .hint(hint));
    };
    // A change of table calls vyber(0), since the current id belongs to the former table; refresh
    // passes the current id to stay on its row.
    setContent(Column{
        Form{choice(m_table, tables).named("tabulka").label("Tabulka").onChange([this] { vyber(0); })},
        Line{command("document-open", "otevrit", kind.openHint, [this] { open(); }),
             command("document-new", "novy", kind.newHint, [this] { addNew(); }),
             command("view-refresh", "aktualizovat", kind.refreshHint, [this] { vyber(currentId()); }),
             command("edit-delete", "odstranit", kind.deleteHint, [this] { remove(); }),
             command("edit-copy", "kopie", kind.copyHint, [this] { copy(); }), Stretch()},
        tall(Item(*m_grid)),
    });
    setPreferredSize(620, 420);
    startIn(*m_grid);
}

bool SavedList::Init()
{
    ensureTable(db(), m_kind.table());
    return true;
}

// Builds the display rows from two queries: the users give owner names, the kind's table gives the
// rows the user may see. The fields declared here are the ones the grid columns and the other
// methods read by name.
Rows SavedList::load() const
{
    Rows rows({Field::integer("id"), Field::number("vlastnik", 5), Field::text("typ_text", 10),
               Field::text("vlastnik_text", 12), Field::text("nazev", 100)});
    if (m_table.isEmpty())
        return rows;
    // Names are collected once in a map, which saves a query per row. An owner without a user
    // record is shown by number instead.
    QHash<qint64, QString> users;
    for (const Row& user : db().fetch(Query("uzivatel").columns({"jm_cislo", "jm_uziv"})))
        users.insert(user.integer("jm_cislo"), user.text("jm_uziv").trimmed());
    const Query query = Query(m_kind.table())
                            .columns({"id", "vlastnik", "typ", "nazev"})
                            .filter(whereVisible(m_table, context().uz_cislo));
    for (const Row& row : db().fetch(query)) {
        const qint64 owner = row.integer("vlastnik");
        rows.append({{"id", row.integer("id")},
                     {"vlastnik", owner},
                     {"typ_text", row.text("typ") == u"S" ? privateType : publicType},
                     {"vlastnik_text", users.contains(owner) ? users[owner].left(12) : QString::number(owner)},
                     {"nazev", row.text("nazev")}});
    }
    return rows;
}

// Gives 0 when the list has no current row, which vyber() takes as "no particular row".
Id SavedList::currentId() const
{
    const std::optional<Row> row = m_rows.current();
    return row ? row->integer("id") : 0;
}

void SavedList::vyber(Id id)
{
    // The requery must come before the search, because a row just inserted is not in the old list
    // and positions may have shifted.
    m_rows.requery();
    const int found = id != 0 ? m_rows.find([id](const Row& row) { return row.integer("id") == id; }) : -1;
    if (!m_rows.isEmpty())
        m_rows.setPosition(found >= 0 ? found : 0);
}

void SavedList::activated()
{
    // Rows that others added or deleted wait for a reload; names and types follow at once, and the current row stays.
    if (m_rows.isEmpty())
        return;
    // The query takes no account of visibility; private rows of other users come back as well but
    // are passed over, as only ids already in the list are looked up below.
    const Rows stored =
        db().fetch(Query(m_kind.table()).columns({"id", "typ", "nazev"}).filter(where("upper(tabulka) = ?", m_table)));
    QHash<Id, int> records;
    for (int at = 0; at < stored.size(); ++at)
        records.insert(stored[at].integer("id"), at);
    for (int position = 0; position < m_rows.size(); ++position) {
        // A listed row that has since been deleted has no record here and keeps its old texts
        // until the next reload.
        const auto record = records.constFind(m_rows[position].integer("id"));
        if (record == records.cend())
            continue;
        m_rows.show(position, "typ_text", stored[*record].text("typ") == u"S" ? privateType : publicType);
        m_rows.show(position, "nazev", stored[*record].text("nazev"));
    }
}

QString SavedList::tableDescription() const
{
    const Table* table = m_access.offered(m_table);
    return table && !table->comment.isEmpty() ? table->comment : m_table;
}

// Does nothing when there is no current row or the caller gave no opener.
void SavedList::open()
{
    if (const std::optional<Row> row = m_rows.current(); row && m_opener)
        m_opener(row->integer("id"), row->text("nazev").trimmed());
}

void SavedList::addNew()
{
    if (m_table.isEmpty() || !prompts().confirm(m_kind.newQuestion + tableDescription(), Answer::Yes))
        return;
    // The new row is private and owned by the current user; its id from the insert lets vyber()
    // stand on it at once.
    const Id id =
        db().insert(m_kind.table(),
                    {{"vlastnik", context().uz_cislo}, {"tabulka", m_table}, {"typ", "S"}, {"nazev", m_kind.newName}});
    vyber(id);
}

void SavedList::remove()
{
    const std::optional<Row> row = m_rows.current();
    if (!row)
        return;
    // Public rows of other users are listed too, so ownership is checked before the question is
    // asked.
    if (row->integer("vlastnik") != context().uz_cislo)
        return prompts().stop(m_kind.foreignRefusal);
    if (!prompts().confirm(m_kind.deleteQuestion + tableDescription(), Answer::Yes))
        return;
    // The next row's id is read before the delete. With ids 4, 7, 9 and 7 current, 9 becomes
    // current; deleting 9, the last, gives 0 and so the first row.
    const int position = m_rows.position();
    const Id following = position + 1 < m_rows.size() ? m_rows[position + 1].integer("id") : 0;
    db().remove(m_kind.table(), Database::whereKey(m_kind.table(), row->integer("id")));
    vyber(following);
}

void SavedList::copy()
{
    const std::optional<Row> row = m_rows.current();
    if (!row || !prompts().confirm(m_kind.copyQuestion + tableDescription(), Answer::Yes))
        return;
    // The list holds no memos, so the name and the kind's memos are read afresh from the database.
    QStringList columns{"nazev"};
    columns << m_kind.copied;
    const Rows original = db().fetch(
        Query(m_kind.table()).columns(columns).filter(Database::whereKey(m_kind.table(), row->integer("id"))));
    // The row was deleted after the list was loaded: there is nothing to copy, so the list is only
    // reloaded.
    if (original.isEmpty())
        return vyber(0);
    // Whoever owns the original, the copy belongs to the current user and starts as private.
    NamedValues values{{"vlastnik", context().uz_cislo},
                       {"tabulka", m_table},
                       {"typ", "S"},
                       {"nazev", "Kopie:" + original[0].text("nazev").trimmed()}};
    for (const QString& memo : m_kind.copied)
        values.push_back({memo, original[0].value(memo)});
    vyber(db().insert(m_kind.table(), values));
}

} // namespace kovanta::tq_forms
