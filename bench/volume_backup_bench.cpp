/*
 * Times a backup into volumes against a plain snapshot with one copy, then checks that the volumes
 * can be relied on. The snapshot left by the timing is packed again, unpacked with cabextract and
 * compared byte for byte. When the run is on PostgreSQL, the timed backup is also restored into a
 * new office, and digests of both databases are compared. The checks use the files of the last
 * timed runs, so they have to follow the comparison.
 */
#include "app/core/maintenance/maintenance.h"
#include "big_office.h"
#include "comparison.h"
#include "data/schema.h"
#include "dormant/volume_backup/tq_zaloha.h"
#include "dormant/volume_backup/volume_set.h"
#include "driver/driver.h"
#include "platform/files/files.h"
#include "support/judges.h"
#include "support/office.h"

#include <QCryptographicHash>

namespace kovanta {
namespace {

using namespace dormant;

// Writes a value the same way whichever engine it was read from, so that digests of two databases
// can be compared.
QString shown(const Value& value)
{
    if (value.isNumber())
        return value.decimal().toString();
    if (value.isDate())
        return value.date().toString(Qt::ISODate);
    if (value.isFlag())
        return value.flag() ? "A" : "N";
    return value.text();
}

/// A digest of every stored value of every table, row by row in the order of their keys.
QByteArray everyValue(Database& database)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const Table& table : dictionary()) {
        // Without an order the engines may return the rows in different sequences, and equal data
        // would give different digests.
        const Rows rows = database.fetch(Query(table.name).orderBy({{table.key.name}}));
        digest.addData(table.name.toUtf8() + ':' + QByteArray::number(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < int(rows.fields().size()); ++column)
                digest.addData(shown(rows.value(row, column)).toUtf8() + '\x1f');
    }
    return digest.result();
}

/// What a backup packs, unpacked by an independent tool volume by volume, its pieces joined.
void judgeVolumes(const QString& folder, const QString& snapshot, int count, const QString& scratch)
{
    QByteArray joined;
    for (int number = 1; number <= count; ++number) {
        const QString volume = QDir(folder).filePath(volumeName(number));
        EXPECT_LE(QFileInfo(volume).size(), volumeLimit) << volume.toStdString();
        // A folder of its own for each volume shows that the volume can be unpacked without the
        // others.
        const QString alone = QDir(scratch).filePath("svazek" + QString::number(number));
        makeFolder(alone);
        outputOf("cabextract", {"-q", "-d", alone, volume});
        // Pieces are joined by name within a volume, and volumes by their number, which must give
        // back the order of the snapshot's bytes.
        for (const QString& piece : QDir(alone).entryList({QString(databaseFileName) + ".*"}, QDir::Files, QDir::Name))
            joined += readFile(QDir(alone).filePath(piece));
        QDir(alone).removeRecursively();
    }
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both contents on a failure.
    EXPECT_TRUE(joined == readFile(snapshot)) << "the joined pieces differ from the snapshot";
}

COMPARISON(volumeBackup)
{
    Workstation station(bigOffice());
    Context& context = station.context;
    Modals modals;
    const QString folder = context.paths.resolve("ZAL");
    const auto backUp = [&] {
        // The dialog's answer is set before zuloz opens it, and again for every run.
        modals.onDialog("fm_zaloha", [](const Driver& driver) { driver.click("C:"); });
        TqZaloha(context).zuloz();
        EXPECT_EQ(station.prompts.takeSaid(), "Záloha dat byla dokončena.");
    };
    const QString copies = context.paths.resolve("kopie");
    const auto snapshotAndCopy = [&] {
        // QFile::copy does not overwrite, so the copy of the run before has to go first. The last
        // run's snapshot stays for the checks below.
        QDir(copies).removeRecursively();
        makeFolder(copies);
        saveSnapshotFolder(context, copies, [](int) {});
        QFile::copy(QDir(copies).filePath(databaseFileName), QDir(copies).filePath("KOPIE.DB"));
    };
    bench.compare({"the office backed up in diskette volumes", backUp},
                  {"its snapshot, and one copy of it", snapshotAndCopy}, 1.5);

    // The same packing over a snapshot that is kept, judged by an independent tool.
    const VolumePlan plan = planVolumes({QFileInfo(QDir(copies).filePath(databaseFileName))});
    const QString judged = context.paths.resolve("posouzena");
    makeFolder(judged);
    packVolumes(plan, judged, context.desktop.now(), {});
    judgeVolumes(judged, QDir(copies).filePath(databaseFileName), int(plan.size()), context.paths.resolve("prac"));
    // The description must name as many volumes as the folder holds, so a volume left over from an
    // earlier backup would show here. More than one is required, or the splitting would go
    // untested.
    const int count = readDescription(QDir(folder).filePath(descriptionName)).count;
    EXPECT_EQ(count, int(QDir(folder).entryList({"ZAL_*.CAB"}, QDir::Files).size()));
    EXPECT_GT(count, 1);

    // Restored where the data lie on the other engine, when this run has both.
    if (onPostgreSql()) {
        QTemporaryDir other;
        makeFolder(QDir(other.path()).filePath("DATA"));
        ScriptedPrompts prompts;
        ScriptedDesktop desktop;
        ScriptedPrinting printing;
        Context elsewhere(other.path(), prompts, desktop, printing);
        modals.onDialog("fm_zaloha", [](const Driver& driver) { driver.click("C:"); });
        // Restoring asks for a confirmation, and the answer has to be waiting before zobnov is
        // called.
        prompts.answers = {Answer::Yes};
        EXPECT_TRUE(TqZaloha(elsewhere).zobnov(folder));
        EXPECT_TRUE(everyValue(elsewhere.db) == everyValue(context.db)) << "the restored values differ";
    }
}

} // namespace
} // namespace kovanta
