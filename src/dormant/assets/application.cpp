/*
 * Carries the asset library's general services: period arithmetic, field properties, toolbar
 * rights, the update download, reindexing and the making of work cursors. The frm_admin methods
 * reach prompts and rights through the Context they were built with, and they report failure by a
 * message and a false result. A work cursor needs a table description that outlives it, so
 * vytvor_kursor stores each one through keep before it builds the cursor.
 */
#include "dormant/assets/application.h"

#include "app/core/context.h"
#include "app/core/maintenance/maintenance.h"
#include "data/table_registry.h"
#include "services/ftp/ftp.h"

#include <QWidget>

#include <deque>
#include <mutex>

namespace kovanta::tq_zpt {
namespace {

constexpr char title[] = "Upozornění ... ";

bool isPeriod(qint64 period)
{
    // The last two digits are the month: 202412 passes, while 202413 and 202400 do not.
    const qint64 month = period % 100;
    return period > 0 && month >= 1 && month <= 12;
}

/// The descriptions that the work cursors stand on; a cursor points at its own for its life, and they are few.
const Table& keep(Table table)
{
    static std::mutex guard;
    // A deque leaves its elements in place when it grows at the end, so the references returned
    // earlier stay valid. Nothing is removed from it.
    static std::deque<Table> kept;
    const std::scoped_lock lock(guard);
    return kept.emplace_back(std::move(table));
}

} // namespace

int vrat_pocet_mesicu(qint64 start, qint64 end)
{
    if (!isPeriod(start) || !isPeriod(end) || start > end)
        return 0;
    // Both periods become a running count of months. For 202311 and 202402 that is 24287 and
    // 24290, and the 1 added to the difference of 3 counts the first month too, giving 4.
    return static_cast<int>((end / 100 * 12 + end % 100) - (start / 100 * 12 + start % 100) + 1);
}

QString vrat_vl_pol(Context& context, const QString& table, const QString& field, const QString& property)
{
    if (table.trimmed().isEmpty()) {
        context.prompts.stop(
            "Musíte zadat název tabulky jako první parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!", title);
        return {};
    }
    if (field.trimmed().isEmpty()) {
        context.prompts.stop(
            "Musíte zadat název položky jako druhý parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!", title);
        return {};
    }
    // Tables registered beside the dictionary are found as well. An unknown table or field gives
    // an empty text without a message, unlike a missing parameter.
    const Table* described = findTable(table.trimmed());
    if (!described || !described->hasField(field.trimmed()))
        return {};
    const Field& found = described->field(field.trimmed());
    const QString name = property.trimmed().toLower();
    if (name.isEmpty() || name == u"caption")
        return found.caption;
    if (name == u"mask" || name == u"inputmask")
        return found.mask;
    if (name == u"format")
        return found.format;
    if (name == u"comment")
        return found.comment;
    return {};
}

frm_admin::frm_admin(Context& context, SearchMemory& search, AssetSettings settings)
    : std_hledani(search.std_hledani), m_context(context), m_settings(std::move(settings))
{
}

void frm_admin::set_security(QWidget& toolbar) const
{
    const auto forbid = [&](int right, const char* button) {
        if (m_context.osecurity.allows(Right(right)))
            return;
        // A toolbar without the button is accepted and nothing happens for it.
        if (auto* found = toolbar.findChild<QWidget*>(button))
            found->setEnabled(false);
    };
    forbid(1, "tq_CommandButton1");
    forbid(11, "tq_CommandButton2");
}

bool frm_admin::stahni_aktualizaci(OpenTransferView openView) const
{
    // The qualified name is needed: inside this method the plain name would find the method itself
    // and not the shared function.
    return kovanta::stahni_aktualizaci(m_context, std::move(openView),
                                       {.name = "ZPT.ZIP",
                                        .missingSettings = "Nebyl nalezen soubor FTP.CFG v datovém adresáři !!!",
                                        .messageTitle = title,
                                        .dropsOld = true,
                                        .port = xx_PORT_FTP});
}

bool frm_admin::reindexace(Database* zpt, const std::vector<const Table*>& tables) const
{
    if (!m_context.prompts.confirm("Opravdu chcete provést reindexaci datových souborů ?", Answer::No, "Dotaz ... "))
        return false;
    // The null test comes first, so a missing or closed database is never asked for the lock. The
    // lock is held in this local until the method returns and thus covers the whole rebuild.
    const AdvisoryLock exclusive = zpt && zpt->isOpen() ? zpt->lockOutOthers() : nullptr;
    if (!exclusive) {
        m_context.prompts.stop("P O Z O R !!! Nepodařilo se otevřít databázi ZPT s výhradním přístupem. "
                               "V programu patrně někdo pracuje.",
                               title);
        return false;
    }
    rebuildIndexes(m_context, *zpt, tables);
    return true;
}

bool frm_admin::vytvor_kursor(DataSession& session, const QString& table, const QString& cursor, bool withoutIndexes,
                              bool onlyIndexes) const
{
    const Cursor* source = session.find(table.trimmed());
    if (table.trimmed().isEmpty() || !source) {
        m_context.prompts.stop("FRM_APP.VYTVOR_KURSOR: Není otevřena tabulka " + table + ".", "Upozornění ...");
        return false;
    }
    // Made before any change to the session, so that the selection is put back on each way out
    // from here.
    const KeepSelection selection(session);
    const Cursor* existing = session.find(cursor);
    Rows rows(source->fields());
    // The rows are copied before the new cursor is adopted under the same alias. If there is no
    // such cursor yet, `onlyIndexes` gives an empty one like the ordinary call.
    if (onlyIndexes && existing)
        rows = existing->all();
    std::vector<Tag> tags;
    // The tags come from the source alias even when the fields and rows come from the existing
    // cursor. A source without a table description has none to give.
    if (!withoutIndexes && source->table())
        tags = source->table()->tags;
    const std::vector<Field> fields = onlyIndexes && existing ? existing->fields() : source->fields();
    // Field names stay whole: a cut name would no longer be the table's field, memo or not.
    const Table& described = keep(describeTable(cursor.trimmed().toLower(), fields, tags));
    // The lambda owns its copy of the rows, while the cursor gets only the address of the
    // description, which is why that must come from keep.
    session.adopt(std::make_unique<Cursor>([rows] { return rows; }, &described), cursor.trimmed());
    return true;
}

std::vector<Tag> tagsOfCursor(const DataSession& session, const QString& cursor)
{
    // An unknown alias and a cursor without a table description both give an empty list.
    const Cursor* found = session.find(cursor);
    return found && found->table() ? found->table()->tags : std::vector<Tag>();
}

} // namespace kovanta::tq_zpt
