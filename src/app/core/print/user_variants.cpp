/*
 * Joins the report catalogue with the stored rows of `ureporty` into one editable list, and later
 * writes that list back. The constructor fills `urep` through `workList`; after that the editing
 * commands change only `urep`, and the table stays as it was until `save`. The layout commands
 * work on files instead, which they find by the trimmed `ureport` of a row. `save` depends on the
 * sort order of the list, since it gives out new numbers as it walks through it.
 */
#include "app/core/print/user_variants.h"

#include "app/core/print/catalogue.h"
#include "platform/error.h"
#include "platform/files/files.h"
#include "platform/report/layout/layout.h"
#include "platform/report/layout/page_setup.h"
#include "platform/text/czech.h"

namespace kovanta {
namespace {

const SortKeys listOrder{{"kod"}, {"report"}, {"poradi"}};

NamedValues valuesOf(const Row& row, const QStringList& names)
{
    NamedValues values;
    for (const QString& name : names)
        values.push_back({name, row.value(name)});
    return values;
}

NamedValues catalogueValues(const Row& row)
{
    return valuesOf(row, {"kod", "report", "popis", "info"});
}

NamedValues userValues(const Row& row)
{
    return valuesOf(row, {"ureport", "upopis", "uinfo", "uhlavni"});
}

/// The catalogue's own row of a report carries its variant 0.
Rows workList(const UserVariants::Uses& uses)
{
    Rows list = reportCatalogue(uses.paths);
    // The row index of each report in the catalogue. Variants are appended behind these rows, so
    // the indexes stay right while the loop below adds to the list.
    QHash<QString, int> catalogueRows;
    for (const Row row : list)
        catalogueRows[row.text("report")] = row.index();
    for (const Field& field : {Field::text("ureport", 10, "Uživ.sestava"), Field::text("upopis", 30, "Popis uživatele"),
                               Field::memo("uinfo"), Field::number("poradi", 2, 0, "Poř."),
                               Field::text("smazat", 6, "Smazat"), Field::logical("uhlavni", "Hl.")})
        list.addColumn(field);

    for (const Row stored : uses.db.fetch(Query("ureporty"))) {
        // Stored names are trimmed and put in capitals before the lookup, so "rprava " finds
        // "RPRAVA". A variant whose report is not in the catalogue gets -1 and does not appear in
        // the list.
        int row = catalogueRows.value(stored.text("report").trimmed().toUpper(), -1);
        if (row < 0)
            continue;
        // Variant 0 fills the catalogue's own row, any other number gets a new row with a copy of
        // the catalogue's columns. A report stored with the numbers 0, 1 and 2 ends up with three
        // rows.
        if (stored.integer("poradi") != 0)
            row = list.append(catalogueValues(list[row]));
        list.set(row, "poradi", stored.value("poradi"));
        for (const auto& [name, value] : userValues(stored))
            list.set(row, name, value);
    }
    return list;
}

QString missingFiles(const QString& layout)
{
    return "Soubor " + layout + ".FRT nebo .FRX nebyl nalezen na zadané cestě !";
}

} // namespace

UserVariants::UserVariants(const Uses& uses) : urep(workList(uses).sorted(listOrder)), m_uses(uses)
{
    urep.setOrder(listOrder);
}

QString UserVariants::cleanedName(const QString& typed) const
{
    // `accented` and `plain` are matched by position: Č has index 1 in the first and so becomes C,
    // index 1 in the second. Both must keep the same length and order.
    const QString accented = "ÁČĎÉĚŇÓŘŠŤÚŮÝŽ", plain = "ACDEENORSTUUYZ", forbidden = " *+#?-/,.%\\|():;<>";
    // The table above knows only capitals, so the case is changed first. The later comparison uses
    // this text, so small letters or trailing blanks alone raise no message; "můj tisk" becomes
    // "MUJTISK" and does.
    const QString name = trimmedRight(typed).toUpper();
    QString cleaned;
    for (const QChar character : name)
        if (!forbidden.contains(character))
            cleaned += accented.contains(character) ? plain[accented.indexOf(character)] : character;
    if (cleaned != name)
        m_uses.prompts.stop("Nepovolené znaky byly odstraněny !");
    return cleaned;
}

void UserVariants::keepOnlyMain(int position)
{
    // A row that is not flagged changes nothing, so taking the flag off one variant may leave its
    // report with no main one.
    if (!urep[position].flag("uhlavni"))
        return;
    for (int other = 0; other < urep.size(); ++other)
        if (other != position && urep[other].text("report") == urep[position].text("report"))
            urep.set(other, "uhlavni", false);
}

void UserVariants::addVariant()
{
    const std::optional<Row> current = urep.current();
    if (!current)
        return;
    // Rows marked for deletion count as well. With the numbers 0, 1 and 3 the new variant gets 4;
    // the gap is closed only by `save`.
    qint64 highest = 0;
    const Rows rows = urep.all();
    for (const Row row : rows)
        if (row.text("report") == current->text("report"))
            highest = std::max(highest, row.integer("poradi"));
    NamedValues values = catalogueValues(*current);
    values.push_back({"poradi", urep.field("poradi").fitted(highest + 1)});
    urep.append(values);
    urep.setOrder(listOrder);
}

// Only marks the row. It stays in `urep`, so a second call takes the mark away again, and `save`
// is what leaves it out.
void UserVariants::toggleDeletion()
{
    if (const std::optional<Row> row = urep.current())
        urep.set(urep.position(), "smazat", row->text("smazat").isEmpty() ? "SMAZAT" : "");
}

// Empty both without a current row and with a blank name, so callers need just one test.
QString UserVariants::currentName() const
{
    return urep.current() ? urep.current()->text("ureport").trimmed() : QString();
}

std::optional<QString> UserVariants::layoutToEdit() const
{
    const QString name = currentName();
    const QString path = userLayoutPath(m_uses.paths, name);
    if (!name.isEmpty() && LayoutSource::exists(path))
        return path;
    // The caller gets no path only after this warning, so it has nothing more to tell the user.
    m_uses.prompts.warn(name.isEmpty() ? "Jméno uživatelské sestavy je prázdné !"
                                       : missingFiles(m_uses.paths.ccfrep + name));
    return std::nullopt;
}

void UserVariants::copyStandardLayout() const
{
    Prompts& prompts = m_uses.prompts;
    const Paths& paths = m_uses.paths;
    // This also covers a missing current row, which is why `urep.current()` can be read further
    // down without a test.
    if (currentName().isEmpty())
        return prompts.stop("Zadejte název uživatelské sestavy.");
    const QString copy = userLayoutPath(paths, currentName());
    if (LayoutSource::exists(copy))
        return prompts.stop("Soubor již existuje.");
    try {
        // Read before the folder is made, so that a failed read leaves no new folder behind.
        const LayoutSource standard = LayoutSource::read(standardLayoutPath(paths, urep.current()->text("report")));
        makeFolder(paths.in(paths.ccfrep));
        standard.write(copy);
    } catch (const Error& error) {
        return prompts.stop(error.message());
    }
    prompts.inform("Byla vytvořena sestava " + paths.ccfrep + currentName() + ".FRX");
}

void UserVariants::stripPrinterSettings() const
{
    if (!m_uses.prompts.confirm("Odstranit informace o nastavení aktuální tiskárny u všech sestav?", Answer::Yes))
        return;
    const Rows rows = urep.shown();
    for (const Row row : rows) {
        const QString name = row.text("ureport").trimmed();
        if (name.isEmpty())
            continue;
        // A missing layout costs a warning, and the loop goes on with the next row.
        if (const QString path = userLayoutPath(m_uses.paths, name); LayoutSource::exists(path))
            stripPrinterSettings(LayoutSource::fileOf(path, "FRX"));
        else
            m_uses.prompts.warn(missingFiles(name));
    }
}

void UserVariants::stripPrinterSettings(const QString& path) const
{
    try {
        // The file is rewritten only when there is a stripped text; without one it stays as it
        // was. Errors end in a message here, so they do not stop the loop over the other layouts.
        if (const std::optional<QString> stripped = withoutPrinterSettings(QString::fromUtf8(readFile(path))))
            writeFile(path, stripped->toUtf8());
        else
            m_uses.prompts.stop("Objtype=1 neni prvni zaznam.");
    } catch (const Error&) {
        m_uses.prompts.stop("Nepodařilo se otevřít report.");
    }
}

bool UserVariants::save()
{
    const Rows rows = urep.all().sorted(listOrder);
    // Its keys tell which reports the list holds, its values count the new numbers of each report.
    QHash<QString, int> nextNumbers;
    for (const Row row : rows)
        nextNumbers[row.text("report")] = 0;

    Database& db = m_uses.db;
    Transaction transaction = m_uses.tq.flock({"ureporty"});
    if (!transaction)
        return false;
    // Stored variants of reports outside the list are kept: `workList` left them out, so nothing
    // below would insert them again.
    for (const UreportyRow& stored : db.select<UreportyRow>())
        if (nextNumbers.contains(stored.report.trimmed().toUpper()))
            db.remove<UreportyRow>(stored.seq);
    for (const Row row : rows) {
        // Skipped before the counter moves, so the numbers have no gaps: of the rows 0, 1 and 2
        // with 1 marked, the others are stored as 0 and 1.
        if (!row.text("smazat").isEmpty())
            continue;
        NamedValues values = userValues(row);
        values.push_back({"report", row.value("report")});
        values.push_back({"poradi", nextNumbers[row.text("report")]++});
        db.insert(UreportyRow::table(), values);
    }
    transaction.commit();
    return true;
}

} // namespace kovanta
