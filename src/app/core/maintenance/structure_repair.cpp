/*
 * Rebuilds the data in the present structure beside the live data and swaps it in only after the
 * user agrees. The run makes a dated backup folder, empties a work folder, takes the live data
 * exclusively and saves it. It then copies the old data into a new database, tidies it there and
 * finally replaces the live one. Until that last step the old database is only read, so any
 * refusal or error before it leaves the data as it was. Failures travel as Error up to oprstru,
 * which shows them.
 */
#include "app/core/context.h"
#include "app/core/maintenance/live_data.h"
#include "app/core/maintenance/maintenance.h"
#include "app/core/users/password.h"
#include "app/core/users/security.h"
#include "data/schema.h"
#include "platform/files/files.h"
#include "platform/files/saved_variables.h"
#include "platform/sql/connection.h"

namespace kovanta {
namespace {

constexpr auto title = "OPRAVA STRUKTUR";
constexpr auto workFolderName = "os_new";

[[noreturn]] void stopWith(const QString& sentence)
{
    throw Error(ErrorCode::File, sentence);
}

// Takes the hidden files too but no subfolders, so these are neither saved to the backup nor
// deleted from the work folder.
QFileInfoList filesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
}

/// Older structures kept these as numbers, which come over as "0" and with leading blanks.
void tidyCompanyNumbers(Database& database, const Table& table, const QString& field)
{
    for (const Row row : database.fetch(Query(table.name).columns({"id", field}))) {
        const QString trimmed = row.text(field).trimmed();
        // A stored "  0" becomes empty and "  123" becomes "123"; a value that is already tidy
        // causes no update.
        if (const QString tidy = trimmed == u"0" ? QString() : trimmed; tidy != row.text(field))
            database.update(table, {{field, tidy}}, Database::whereKey(table, row.integer("id")));
    }
}

/// Turns plain passwords into digests and drops unreadable memos. Returns the names of those who lost their rights.
QStringList tidyUsers(Database& database)
{
    QStringList withoutRights;
    for (const UzivatelRow& user : database.select<UzivatelRow>()) {
        // Whatever stands in jm_heslo is taken for a plain password.
        if (!user.jm_heslo.isEmpty())
            storePassword(database, user, user.jm_heslo);
        // A memo that yields no variables is emptied.
        if (!user.p_kovanta.isEmpty() && parseVariables(user.p_kovanta).isEmpty())
            database.update<UzivatelRow>(user.seq, {{"p_kovanta", ""}});
        // Unreadable rights are replaced by those of a default Security, and the user is listed
        // for the closing note. An empty memo is left as it is and not reported.
        if (!user.kovanta.isEmpty() && !Security::fromMemo(user.kovanta)) {
            database.update<UzivatelRow>(user.seq, {{"kovanta", Security().toMemo()}});
            withoutRights << user.jm_uziv;
        }
    }
    return withoutRights;
}

/// The tables of an older data folder. Its users may lie elsewhere, where the path of the users table says.
Source olderDataFolder(const Paths& paths)
{
    const QFileInfo users(paths.resolve(paths.ccfuzi));
    Source tables = dbaseSource(paths.data());
    if (!users.isFile())
        return tables;
    // The lambda holds its own copies of both sources, as it outlives this function. Only the
    // users table is read from the other folder.
    return [tables, users = dbaseSource(users.absolutePath())](const Table& table) {
        return table.name == UzivatelRow::table().name ? users(table) : tables(table);
    };
}

/// One run of the repair. A step that cannot go on throws the sentence that says why.
class StructureRepair
{
public:
    explicit StructureRepair(Context& context) : m_context(context) {}

    /// True when the live data was replaced.
    bool run()
    {
        if (!QFileInfo(m_dataFolder).isDir())
            stopWith("Nenašel jsem složku s daty '" + m_dataName + "' !");
        const QString backupFolder = makeBackupFolder();
        makeFolder(m_workFolder);
        // Settled before ExclusiveData opens the place of the data, after which the answer might
        // differ. It later decides which source is read.
        const bool fromDbase = !Database::exists(m_context.databaseLocation());
        if (fromDbase && !holdsDbaseTables(m_dataFolder))
            stopWith("Nenašel jsem soubor původní databáze '" + m_dataName + "\\KOVANTA' !");
        // Asked before the lock is taken, so a No here ends the run without the live database
        // having been opened.
        if (!emptyWorkFolder())
            return false;

        ExclusiveData live(m_context);
        if (!live)
            stopWith("Nepodařilo se otevřít původní databázi '" + (m_dataName + u'\\' + databaseFileName).toUpper()
                     + "' !");
        // The copy waits for the exclusive hold, so that no other workstation changes a file while
        // it is being saved.
        copyDataFiles(backupFolder);
        // With a server the data folder does not contain the database, so a snapshot has to
        // complete the backup.
        if (!fromDbase && !m_context.databaseLocation().server.isEmpty())
            saveServerData(backupFolder);
        rebuild(fromDbase ? olderDataFolder(m_context.paths) : databaseSource(m_context.db));

        // Whatever the first answer, the old database gives way only to the new one, and no other file is removed.
        ask("Přejete si vymazat složku ostrých dat ?");
        // After a No the rebuilt database stays in the work folder and the live data is unchanged.
        if (!ask("Přejete si překopírovat nově vytvořenou databázi do ostrých dat ?"))
            return false;
        announceCopy(QDir(m_workFolder).filePath(databaseFileName), m_context.paths.data(databaseFileName));
        live.replaceWith(m_rebuilt);
        return true;
    }

    QString closingNote() const
    {
        const QString done = "Oprava struktur byla provedena.";
        if (m_withoutRights.isEmpty())
            return done;
        return done
               + "\n\nPřístupová práva těchto uživatelů nelze přečíst, zadejte je znovu: " + m_withoutRights.join(", ");
    }

private:
    bool ask(const QString& question)
    {
        m_context.prompts.note({});
        return m_context.prompts.ask({question, title, Message::Icon::Warning, Message::Buttons::YesNo, Answer::Yes})
               == Answer::Yes;
    }

    void announceCopy(const QString& source, const QString& target)
    {
        m_context.prompts.note("Kopíruji soubor " + source + " do souboru " + target);
    }

    // Finds a free name for today and creates the folder. If Z240305 is taken, it tries Z2403051
    // to Z2403059, which allows ten backups a day; after that the repair stops rather than write
    // into an earlier backup.
    QString makeBackupFolder()
    {
        const auto exists = [&](const QString& name) { return QFileInfo::exists(m_context.paths.resolve(name)); };
        const QString today = u'Z' + m_context.desktop.now().date().toString("yyMMdd");
        QString name = today;
        for (int digit = 1; digit <= 9 && exists(name); ++digit)
            name = today + QString::number(digit);
        if (exists(name))
            stopWith("Nelze vytvořit složku pro zálohu dat '" + name + "' !");
        if (!QDir().mkdir(m_context.paths.resolve(name)))
            stopWith("Nenašel jsem složku pro zálohu dat '" + name + "' !");
        return m_context.paths.resolve(name);
    }

    bool emptyWorkFolder()
    {
        // Without this check the loop below would delete the live data itself.
        if (m_workFolder == m_dataFolder)
            stopWith("Složka s daty se nesmí jmenovat '" + m_dataName + "' !");
        const QFileInfoList files = filesOf(m_workFolder);
        if (!files.isEmpty()
            && !ask(QString("Nový adresář '%1' již obsahuje %2 souborů!\n\nPŘEJETE SI VŠECHNY SOUBORY VYMAZAT ?")
                        .arg(workFolderName)
                        .arg(files.size())))
            return false;
        for (const QFileInfo& file : files) {
            m_context.prompts.note("Vymazávám soubor " + file.filePath());
            // One file that cannot be deleted stops the repair, because the new database must
            // start in a folder without old files.
            if (!QFile::remove(file.filePath()))
                stopWith("Nepodařilo se vymazat soubor '" + file.filePath() + "' !");
        }
        return true;
    }

    void copyDataFiles(const QDir& backupFolder)
    {
        for (const QFileInfo& file : filesOf(m_dataFolder)) {
            const QString target = backupFolder.filePath(file.fileName());
            announceCopy(file.filePath(), target);
            // QFile::copy does not overwrite, but the backup folder is new, so a failure means
            // that the file was not saved.
            if (!QFile::copy(file.filePath(), target))
                stopWith("Nepodařilo se zkopírovat soubor '" + file.filePath() + "' !");
        }
    }

    /// It takes the place of any database file that was left in the data folder when the office moved to the server.
    void saveServerData(const QString& backupFolder)
    {
        // Has to follow copyDataFiles, which may have brought such a file along.
        QFile::remove(resolvePath(backupFolder, databaseFileName));
        saveSnapshot(m_context.db, backupFolder);
    }

    void rebuild(const Source& old)
    {
        Prompts& prompts = m_context.prompts;
        // The parentheses matter: workFolderName is a plain char pointer, and adding the backslash
        // to it directly would move the pointer instead of joining text. A table named abc gives
        // os_new\ABC.
        const auto pathOf = [](const Table& table) { return workFolderName + (u'\\' + table.name.toUpper()); };
        // The new database is made by the creation program, which tells its steps as it does at a first start.
        soubory({m_workFolder}, [&](const QString& step) { prompts.note(step); });
        m_rebuilt.openUnchecked({m_workFolder});
        // Copying and tidying share one transaction, so the new database never holds half of the
        // result.
        Transaction transaction = m_rebuilt.begin({});
        copyDatabase(old, m_rebuilt,
                     {.onTable = [&](const Table& table, int) { prompts.note("Nahrávám data do " + pathOf(table)); },
                      .onCounterMismatch =
                          [&](const Table& table, Id stored, Id derived) {
                              // Both counters are set right-aligned in ten places, so 12 and 15
                              // end at the tenth and the twentieth. The mismatch is only reported
                              // here.
                              prompts.note(pathOf(table) + QString("%1%2").arg(stored, 10).arg(derived, 10),
                                           NoteStay::OneSecondOrKey);
                          }});
        tidyCompanyNumbers(m_rebuilt, ZakazRow::table(), "ico");
        tidyCompanyNumbers(m_rebuilt, FakturyRow::table(), "ico_z");
        // Kept in the object because closingNote needs the names after the run.
        m_withoutRights = tidyUsers(m_rebuilt);
        transaction.commit();
        m_rebuilt.connection().compact(); // no plain password stays behind in the file's free space
    }

    static QString withoutLastSeparator(const QString& path)
    {
        // Takes off one separator at most, so that messages can add their own backslash without
        // doubling it.
        return path.endsWith(u'\\') || path.endsWith(u'/') ? path.chopped(1) : path;
    }

    // Must stay the first member: the initialisers below read it, and members are initialised in
    // the order of their declaration.
    Context& m_context;
    QString m_dataName = withoutLastSeparator(m_context.paths.ccfcis.trimmed()); ///< as the messages name it
    QString m_dataFolder = m_context.paths.data();
    QString m_workFolder = m_context.paths.resolve(workFolderName);
    Database m_rebuilt;
    QStringList m_withoutRights;
};

} // namespace

bool oprstru(Context& context)
{
    if (context.paths.ccfcis.trimmed().isEmpty())
        return false;
    // Declared outside the try block, since the closing note is read from it after the run.
    StructureRepair repair(context);
    try {
        if (!repair.run())
            return false;
    } catch (const Error& error) {
        context.prompts.note({});
        // The exclusive hold ended when the exception left run, so others can work while this
        // message is open.
        context.prompts.stop(error.message() + "\n\nOPRAVA STRUKTUR NEBYLA PROVEDENA !", title);
        return false;
    }
    context.prompts.note({});
    context.prompts.inform(repair.closingNote(), "Upozornění ... ");
    return true;
}

} // namespace kovanta
