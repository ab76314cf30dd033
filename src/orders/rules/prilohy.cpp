/*
 * Stores attachments as rows in prilohy, with their files copied into a common folder when the
 * first firm has one set. Saving first copies the file under a temporary name, then locks the
 * table, writes the row and renames the copy to a path that contains the row's id. The commit
 * comes last, so a file that cannot be put in place leaves no new row behind. The functions at the
 * end connect attachments with an order, including one that has no id yet.
 */
#include "orders/rules/prilohy.h"

#include "partners/rules/own_firm.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/values/dates.h"

#include <QScopeGuard>
#include <QUuid>

#include <filesystem>

namespace kovanta {
namespace {

// Handles both kinds of slash, since stored paths may use either; a bare file name comes back as
// it is.
QString fileNameOf(QString path)
{
    return path.replace(u'\\', u'/').section(u'/', -1).trimmed();
}

// Renaming replaces a file already at the target. Source and target both lie under the attachment
// folder, so no second copying is needed.
void moveOver(const QString& source, const QString& target)
{
    makeFolder(QFileInfo(target).absolutePath());
    std::error_code failure;
    std::filesystem::rename(QFile(source).filesystemFileName(), QFile(target).filesystemFileName(), failure);
    if (failure)
        throw Error(ErrorCode::File, "Soubor " + target + " nelze zapsat.");
}

} // namespace

Prilohy::Prilohy(const Uses& uses, Id attachment) : m_uses(uses)
{
    Nacti(attachment);
}

bool Prilohy::Nacti(Id attachment)
{
    const auto stored = attachment != 0 ? m_uses.db.find<PrilohyRow>(attachment) : std::nullopt;
    // m_loaded keeps the row as read, which store later passes to update as the old state.
    PrilohyRow::operator=(m_loaded = stored.value_or(PrilohyRow()));
    if (!stored)
        datum = m_uses.uz_datum;
    return stored.has_value();
}

QString Prilohy::pathInStore(const QString& store, Id attachment) const
{
    // With typ 0, id_dbf 57, attachment 9 and the file cmr.pdf the path is OBJ57/9/cmr.pdf under
    // the store. The attachment's id keeps files of the same name apart.
    const QString kind = typ == 1 ? "VC" : typ == 2 ? "CEN" : "OBJ";
    return m_uses.paths.in(store, QString("%1%2/%3/").arg(kind).arg(id_dbf).arg(attachment) + fileNameOf(soubor));
}

bool Prilohy::Ulozeni()
{
    if (soubor.trimmed().isEmpty()) {
        m_uses.prompts.warn("Vyberte soubor přílohy.");
        return false;
    }
    const QString folder = firstFirm(m_uses.db).adr_pril.trimmed();
    const QString source = m_uses.paths.resolve(soubor.trimmed());
    // Without a folder the row just points to the chosen file. A file that already lies at its own
    // place must not be copied onto itself.
    if (folder.isEmpty() || source == pathInStore(folder, id))
        return store(folder, {});

    // Copying takes time, so it is done under a temporary name before the table is locked.
    const QString copy = m_uses.paths.in(folder, QUuid::createUuid().toString(QUuid::Id128) + ".tmp");
    // Covers a refused lock and every exception; after a successful rename the temporary name no
    // longer exists and nothing is removed.
    const auto removeCopy = qScopeGuard([&] { QFile::remove(copy); });
    try {
        makeFolder(QFileInfo(copy).absolutePath());
        if (!QFile::copy(source, copy))
            throw Error(ErrorCode::File, "Soubor " + source + " se nepodařilo zkopírovat do adresáře příloh.");
        // Whoever may read the store must be able to open the copy, however private the source was.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return store(folder, copy);
    } catch (const Error& error) {
        // Only file trouble becomes a message here; other errors go on to the caller.
        if (error.code() != ErrorCode::File)
            throw;
        m_uses.prompts.warn(error.message() + " Příloha nebyla uložena.");
        return false;
    }
}

bool Prilohy::store(const QString& storeFolder, const QString& copy)
{
    Database& db = m_uses.db;
    auto transaction = m_uses.tq.flock({"prilohy"});
    if (!transaction)
        return false;
    PrilohyRow saved = *this;
    // A new attachment is inserted, and so is one whose update returns false. Either way saved.id
    // is known from here on, and the final path depends on it.
    if (id == 0 || !db.update(m_loaded, saved))
        saved.id = db.insert(saved);
    if (!copy.isEmpty()) {
        saved.soubor = pathInStore(storeFolder, saved.id);
        db.update<PrilohyRow>(saved.id, {{"soubor", saved.soubor}});
        // Must stay before the commit: if the rename throws, the row and its path are not
        // committed.
        moveOver(copy, saved.soubor);
    }
    transaction.commit();
    // The object takes over the new id and path only now, so a failed save leaves it as the user
    // had it, and the event below carries the final id.
    PrilohyRow::operator=(m_loaded = saved);
    emit m_uses.events.attachmentSaved(id);
    return true;
}

void Prilohy::OtevreniSouboru() const
{
    const QString path = m_uses.paths.resolve(soubor.trimmed());
    if (!QFileInfo(path).isFile() || !m_uses.desktop.open(QUrl::fromLocalFile(path)))
        m_uses.prompts.warn("Soubor " + soubor.trimmed() + " se nepodařilo otevřít.");
}

Rows attachmentsOf(const Objednavka& order)
{
    // An order without an id owns no rows yet, so its attachments are found through the ids
    // collected in newAttachments.
    const Condition own = order.id != 0 ? where("id_dbf = ?", order.id) : whereIn("id", order.newAttachments);
    Rows rows = order.uses().db.fetch(
        Query("prilohy").filter(own && where("typ = 0")).orderBy({{"datum", Qt::DescendingOrder}}));
    rows.addColumn(Field::text("popis_soub", 150, "Soubor"),
                   [](const Row& row) { return fileNameOf(row.text("soubor")); });
    return rows;
}

void adoptAttachment(Objednavka& order, Id attachment)
{
    const auto& context = order.uses();
    // There is no owner id to write yet; the order's first save does that from this list.
    if (order.id == 0) {
        order.newAttachments.append(attachment);
    } else if (auto transaction = context.tq.flock({"prilohy"})) {
        context.db.update<PrilohyRow>(attachment, {{"id_dbf", order.id}});
        transaction.commit();
    }
    emit context.events.attachmentSaved(attachment);
}

void deleteAttachment(const Prilohy::Uses& context, const Row& attachment)
{
    const Id id = attachment.integer("id");
    if (!context.prompts.confirm("Určitě chcete smazat přílohu: " + attachmentLabel(attachment) + "?"))
        return;
    // The lock is taken only after the user has agreed, so that an open question does not block
    // others.
    if (auto transaction = context.tq.flock({"prilohy"})) {
        context.db.remove<PrilohyRow>(id);
        transaction.commit();
    }
}

QString attachmentLabel(const Row& attachment)
{
    return attachment.text("popis").trimmed() + " ze dne " + dateText(attachment.date("datum"));
}

} // namespace kovanta
