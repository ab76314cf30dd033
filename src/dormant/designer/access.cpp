/*
 * Decides which tables, fields and rows the designer may show the logged-in user. A table name is
 * turned into a guard by `guardOf`, and `offered` tests that guard against the user's rights. The
 * table list, `mayQuery` and the parents in `fieldList` all go through `offered`, so a table
 * refused there is missing from each of them. Rows are a separate matter: whoever builds a query
 * must call `restrict` for each table it takes in.
 */
#include "dormant/designer/access.h"

#include "data/table_registry.h"

namespace kovanta::tq_forms {
namespace {

// Without a `right` the table is open to whoever may use the designer, unless `administrators` is
// set; then only that flag counts.
struct ListRight
{
    const char* table;
    std::optional<Right> right;
    bool administrators = false;
};

// The office's tables by the list that shows them; a table without a list of its own follows its parent's. A table
// that is not here (the program's own: journals, locks, the designer's tables) is never offered.
const ListRight listRights[] = {
    {"crady", Right::NumberSeries},  {"disp", Right::Dispatchers},      {"staty", Right::Countries},
    {"psc", Right::PostCodes},       {"ozn_zak", Right::PartnerLabels}, {"typy_voz", Right::VehicleTypes},
    {"info_nv", Right::LoadingInfo}, {"vybava", Right::Equipment},      {"ridici", Right::Drivers},
    {"dod", Right::Settings},        {"obj_pov", Right::Settings},      {"ucty", std::nullopt},
    {"zakaz", Right::Partners},      {"pobocky", Right::Partners},      {"ucty_zak", Right::Partners},
    {"zakaz_ozn", Right::Partners},  {"vozidla", Right::Partners},      {"objedn", Right::Orders},
    {"prilohy", Right::Orders},      {"mytne", Right::Orders},          {"faktury", Right::Invoices},
    {"fakt_pol", Right::Invoices},   {"kurzy", Right::Invoices},        {"prij_fa", Right::ReceivedInvoices},
    {"upreklad", std::nullopt},      {"ureporty", std::nullopt},        {"uzivatel", std::nullopt, true},
};

// Entries must be in lower case, since `isHidden` lowers the name before it compares.
const QStringList hiddenFields{"jm_heslo", "jm_hash", "kovanta", "p_kovanta"};
// Left out for parents only; the queried table still offers its own key and stamps.
const QStringList stampFields{"id", "uzivzal", "uzivakt", "datzal", "datakt"};

} // namespace

DesignerAccess::DesignerAccess(Context& context, std::vector<OfferedTable> more)
    : m_context(context), m_more(std::move(more))
{
}

bool DesignerAccess::isHidden(const QString& field)
{
    return hiddenFields.contains(field.trimmed().toLower());
}

// Two kinds of empty must be kept apart: no guard means never offered, while a guard without a
// right means that no right is needed.
std::optional<DesignerAccess::Guard> DesignerAccess::guardOf(const QString& table) const
{
    const QString name = table.trimmed().toLower();
    // The built-in list comes first, so an added entry cannot loosen it: "zakaz" added without a
    // right still needs `Right::Partners`.
    for (const ListRight& entry : listRights)
        if (name == QLatin1String(entry.table))
            return Guard{entry.right, entry.administrators};
    for (const OfferedTable& entry : m_more)
        if (name == entry.name.toLower())
            return Guard{entry.right};
    return std::nullopt;
}

const Table* DesignerAccess::offered(const QString& table) const
{
    const std::optional<Guard> guard = guardOf(table);
    if (!guard)
        return nullptr;
    // True refuses: "uzivatel" is refused unless `uz_admin` is set, "zakaz" unless
    // `Right::Partners` is allowed, and "ucty" never at this point.
    if (guard->administrators ? !m_context.uz_admin : guard->right && !m_context.osecurity.allows(*guard->right))
        return nullptr;
    return findTable(table.trimmed());
}

bool DesignerAccess::mayQuery(const QString& table) const
{
    return offered(table) != nullptr;
}

std::vector<const Table*> DesignerAccess::offeredTables() const
{
    QStringList names;
    for (const ListRight& entry : listRights)
        names << entry.table;
    for (const OfferedTable& entry : m_more)
        names << entry.name.toLower();
    names.sort();
    std::vector<const Table*> tables;
    for (const QString& name : names)
        if (const Table* table = offered(name))
            tables.push_back(table);
    return tables;
}

std::vector<DesignerField> DesignerAccess::fieldList(const Table& table) const
{
    std::vector<DesignerField> fields;
    const auto add = [&](const Table& from, bool related) {
        for (const Field& field : from.fields)
            if (!isHidden(field.name) && !(related && stampFields.contains(field.name)))
                fields.push_back({from.name.toUpper() + u'.' + field.name.toUpper(), &from, field});
    };
    add(table, false);
    // One level only: parents of parents are not followed, and a parent that the user may not
    // query adds nothing.
    for (const Relation& relation : table.relations)
        if (const Table* parent = offered(relation.parent))
            add(*parent, true);
    return fields;
}

// The pointer leads into the caller's list, so it is valid only while that list lives unchanged.
const DesignerField* DesignerAccess::find(const std::vector<DesignerField>& fields, const QString& qualified)
{
    const QString name = qualified.trimmed();
    for (const DesignerField& field : fields)
        if (field.qualified.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

void DesignerAccess::restrict(Query& query, const Table& table) const
{
    // As the order list and the archive of issued invoices narrow them for a user bound to his dispatchers.
    if (table.name == u"objedn") {
        // Names the table directly, so `objedn` must already be in the query under its own name.
        query.filter(m_context.frm_app.whereDispatcherVisible("objedn.id_disp"));
    } else if (table.name == u"faktury") {
        // An invoice is narrowed by the dispatcher of its order. The order gets an alias of its
        // own, so this join does not clash with `objedn` joined under its own name.
        query.join("objedn", "omezeni_obj", "omezeni_obj.id = faktury.id_obj");
        query.filter(m_context.frm_app.whereDispatcherVisible("omezeni_obj.id_disp"));
    }
}

} // namespace kovanta::tq_forms
