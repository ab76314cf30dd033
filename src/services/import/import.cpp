/*
 * Replaces the contents of a group of tables with data read from a folder of older files.
 * Import_Dat asks for the folder and the kind of files, and both kinds meet in run, which takes
 * the steps in a fixed order: check the files, read them, ask, then empty and fill. Reading comes
 * before the first deletion, so unreadable data ends the import while the tables are still
 * untouched.
 */
#include "services/import/import.h"

#include "platform/error.h"
#include "platform/files/files.h"
#include "services/import/import_source.h"

namespace kovanta {
namespace {

const QString title = "Upozornění ... ";
const QString questionTitle = "Dotaz ... ";

} // namespace

bool Import::Import_Dat()
{
    Prompts& prompts = m_uses.prompts;
    const QString folder = prompts.chooseFile({FileRequest::Purpose::Folder, "Zadejte adresář se soubory"});
    if (folder.isEmpty()) {
        prompts.warn("Cesta k souborům pro import dat nebyla zadána. Import dat nebyl proveden.", title);
        return false;
    }
    // Answering no does not cancel here: it chooses the FAND files.
    return prompts.confirm("Bude probíhat import z DBF souborů ?", Answer::No, questionTitle) ? Import_DBF(folder)
                                                                                              : Import_Fand(folder);
}

bool Import::Import_DBF(const QString& folder)
{
    // The temporary pointer lives until the end of this statement, so the source outlasts the
    // whole of run.
    return run(*dbaseSource(), m_uses.paths.resolve(folder));
}

bool Import::Import_Fand(const QString& folder)
{
    return run(*fandSource(), m_uses.paths.resolve(folder));
}

bool Import::run(ImportSource& source, const QString& folder)
{
    if (!hasFiles(source, folder))
        return false;
    try {
        source.read(folder);
        // An Error thrown while storing also ends up in the handler below, having left
        // replaceTables before its commit.
        return mayEmpty(source.tables()) && replaceTables(source);
    } catch (const Error& error) {
        m_uses.prompts.stop(error.message() + "\n\nImport dat nebyl proveden.", title);
        return false;
    }
}

bool Import::hasFiles(const ImportSource& source, const QString& folder)
{
    for (const QString& file : source.files()) {
        if (!QFile::exists(resolvePath(folder, file))) {
            m_uses.prompts.warn("V zadaném adresáři nebyl nalezen soubor " + file + ". Import dat nebude proveden.",
                                title);
            return false;
        }
    }
    return true;
}

bool Import::mayEmpty(const QStringList& tables)
{
    const auto isEmpty = [this](const QString& table) { return m_uses.db.count(tableNamed(table)) == 0; };
    // The question appears only when at least one table holds a row; with all of them empty the
    // import goes on unasked.
    return std::ranges::all_of(tables, isEmpty)
           || m_uses.prompts.confirm("Import vymaže všechny dosavadní dispečery, státy, partnery a objednávky.\n\n"
                                     "Opravdu chcete pokračovat ?",
                                     Answer::No, questionTitle);
}

bool Import::replaceTables(ImportSource& source)
{
    // Held until the function returns, so the lock covers the deletion, the filling and the
    // commit.
    const AdvisoryLock alone = m_uses.db.lockOutOthers();
    if (!alone) {
        m_uses.tq.oznam("Zkuste to za chvíli.#Při importu nesmí s daty pracovat nikdo jiný.");
        return false;
    }
    const auto progress = m_uses.prompts.progress("Import dat");
    progress->show(0, "Vymazání datových souborů ... ");
    auto transaction = m_uses.tq.flock(source.tables());
    if (!transaction)
        return false;
    for (const QString& table : source.tables())
        m_uses.db.remove(tableNamed(table), {});
    // Without a DodRow in the database the source gets a default one.
    source.store(m_uses.db, m_uses.db.first<DodRow>().value_or(DodRow()), *progress);
    transaction.commit();
    progress->show(100, "Dokončeno ... ");
    return true;
}

} // namespace kovanta
