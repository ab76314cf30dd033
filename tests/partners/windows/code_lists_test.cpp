/*
 * Drives the code list windows by keyboard and mouse and compares what the grid shows with what
 * the database holds. One test walks through all kinds that `codeListKinds` returns, and the
 * others open a single list for behaviour of its own: known keys, moving rows, importing post
 * codes and the accounts of a firm. Answers to dialogs and menus have to be laid down in `prompts`
 * and `modals` before the click that asks for them.
 */
#include "driver/window_test.h"
#include "partners/windows/code_lists/code_list_kinds.h"
#include "platform/xls/workbook.h"
#include "support/python.h"
#include "support/sample_data.h"

#include <QScreen>

namespace kovanta {

using CodeListTest = WindowTest;

TEST_F(CodeListTest, EveryListTakesARowFromTheKeyboardPrintsAndRemovesIt)
{
    for (const CodeListKind& kind : codeListKinds()) {
        SCOPED_TRACE(kind.name.toStdString());
        const bool keyed = kind.shape == CodeListKind::Shape::Keyed;
        const Driver list = workspace.open(kind.name);
        list.click(kind.add.caption.trimmed());
        if (keyed) {
            const auto& box = list.find<QLineEdit>("klic");
            // The widest key is as many X's or 8's as the field has characters. The box must hold
            // that text with 20 pixels to spare.
            const Field& key = tableNamed(kind.table).field(kind.columns[0].field);
            const QString widest(key.width, key.isText() ? u'X' : u'8');
            EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(widest) + 20) << "the key prompt is cramped";
            list.screenshot(kind.name + "-klic");
        }
        if (!keyed) {
            const int screenHeight = list.window().screen()->availableGeometry().height();
            EXPECT_EQ(static_cast<const Window&>(list.window()).preferredSize().height(), screenHeight - 50);
        }
        // A keyed list first asks for the key, so "12" and Enter answer that prompt and the name
        // follows. The other lists start with the name at once.
        list.type(keyed ? "12\nŽluťoučký\n" : "Žluťoučký\n");
        list.screenshot(kind.name);

        // The rows are fetched anew on each call, so the same lambda serves before and after the
        // removal.
        const auto stored = [&] { return db.fetch(Query(kind.table)); };
        ASSERT_EQ(stored().size(), 1);
        // `keyed` doubles as an index: the name is column 1 where column 0 is the key, and
        // otherwise column 0.
        EXPECT_EQ(stored()[0].text(kind.columns[keyed].field), "Žluťoučký");
        if (keyed) {
            list.press("Ctrl+P");
            EXPECT_THAT(printing.text(), HasText("12 | Žluťoučký"));
        }
        if (!kind.remove.caption.isEmpty()) {
            prompts.answers = {Answer::Yes};
            list.click(kind.remove.caption.trimmed());
            // A kind that retires its rows keeps the removed one in the table; the others delete
            // it.
            EXPECT_EQ(stored().size(), kind.retires ? 1 : 0);
            // A brace left in the question would mean that a placeholder was not filled in.
            EXPECT_FALSE(prompts.takeSaid().contains(u'{'));
        }
        list.press("Esc");
        EXPECT_FALSE(list.isOpen());
    }
    // The row of a retiring list is still there after the loop and carries the mark.
    EXPECT_TRUE(db.first<TypyVozRow>()->vyrazeno);
}

TEST_F(CodeListTest, AKnownKeyLeadsToItsRowAndEscAddsNothing)
{
    const Driver list = workspace.open("FMSTATY");
    // The third key finds the row that "cz" made, because keys are stored in capitals. Two rows
    // remain, and CZ is current at index 1, after AT.
    for (const char* key : {"cz\n", "at\n", "CZ\n"}) {
        list.press("Ctrl+N");
        list.type(key);
    }
    EXPECT_EQ(list.column("Tq_grid1", "ozn"), QStringList({"AT", "CZ"}));
    EXPECT_EQ(list.currentRow("Tq_grid1"), 1);

    // Esc during the key prompt gives up the prompt alone; the list stays open and the typed "d"
    // is not stored.
    list.press("Ctrl+N");
    list.type("d");
    list.press("Esc");
    EXPECT_TRUE(list.isOpen());
    EXPECT_FALSE(list.isShown("klic"));
    EXPECT_EQ(db.count<StatyRow>(), 2);
}

TEST_F(CodeListTest, AMovedRowStaysCurrentAndStopsAtTheEnds)
{
    const Driver list = workspace.open("FMVYBAVA");
    for (const char* name : {"A\n", "B\n", "C\n"}) {
        list.click("Nová výbava");
        list.type(name);
    }
    // C, added last, is current. Dolu cannot move it below the end, two Nahoru turn ABC into ACB
    // and then CAB, and the last one stops at the top. The order numbers are dealt out again as 1,
    // 2, 3.
    for (const char* move : {"Dolu", "Nahoru", "Nahoru", "Nahoru"})
        list.click(move);
    EXPECT_EQ(list.column("grdVybava", "popis").join(""), "CAB");
    EXPECT_EQ(list.column("grdVybava", "poradi").join(""), "123");
    EXPECT_EQ(list.currentRow("grdVybava"), 0);
}

TEST_F(CodeListTest, PostCodesAreImportedOnceAndABadFileImportsNothingButTheRowsBeforeABadRow)
{
    // Writes the tables byte by byte. The header length is 32 bytes, 32 for each field and one end
    // byte: 97 for two fields, 129 for three. A record is a deletion mark and its cells: 41 bytes,
    // or 51 with the memo pointer. cut.dbf loses the end of its last record, and other.dbf has a
    // field renamed at equal length so that the layout still fits. In memo.dbf the second row
    // points to memo block 99, far beyond the 512 bytes of memo.dbt.
    runPython(R"(
import struct
rows = [('11000', 'Praha 1'), ('1234567', 'Dlouhé'), ('11000', 'Praha - Žižkov'), ('', 'Bez čísla')]
fields = b''.join(struct.pack('<11sc4xB15x', name, b'C', 20) for name in (b'PSC', b'NAZPOST'))
body = b''.join(b' ' + b''.join(cell.ljust(20).encode('cp852') for cell in row) for row in rows)
table = struct.pack('<4BIHH20x', 3, 99, 1, 1, len(rows), 97, 41) + fields + b'\r' + body
open('posta.dbf', 'wb').write(table)
open('cut.dbf', 'wb').write(table[:-30])
open('other.dbf', 'wb').write(table.replace(b'NAZPOST', b'MESTO\0\0'))
open('empty.xls', 'wb')
rows = [('70000', 'Ostrava', '0'), ('73000', 'Kdesi', '99'), ('74000', 'Nikde', '0')]
fields += struct.pack('<11sc4xB15x', b'POZN', b'M', 10)
body = b''.join(b' ' + b''.join(cell.ljust(20).encode('cp852') for cell in row[:2]) + row[2].rjust(10).encode() for row in rows)
open('memo.dbf', 'wb').write(struct.pack('<4BIHH20x', 0x83, 99, 1, 1, len(rows), 129, 51) + fields + b'\r' + body)
open('memo.dbt', 'wb').write(bytes(512)))",
              office.folder());
    Workbook sheet;
    // One code is a number and the other a text. "Jinde" must not replace the town already stored
    // for 11000.
    sheet.addRow({{11000}, {"Jinde"}});
    sheet.addRow({{"60200"}, {"Brno"}});
    sheet.save(context.paths.resolve("psc.xls"));

    const Driver list = workspace.open("FMPSC");
    // The file and the menu choice are set before the click, since the import asks for both while
    // the click is being handled.
    const auto import = [&](const QString& name) {
        prompts.files = {context.paths.resolve(name)};
        modals.onMenu(name.endsWith("xls") ? "Import z XLS souboru" : "Import z DBF souboru");
        list.click("Import");
        return prompts.takeSaid();
    };
    for (const char* bad : {"cut.dbf", "other.dbf", "empty.xls", "missing.dbf"})
        EXPECT_THAT(import(bad), HasText("Import nebyl proveden."));
    // The damaged files are refused as a whole, so the count starts from zero for the good ones.
    EXPECT_EQ(db.count<PscRow>(), 0);

    // Importing both files twice must not double any row. Within posta.dbf the later town of 11000
    // wins, and 1234567 is cut to six characters.
    for (const char* good : {"posta.dbf", "posta.dbf", "psc.xls", "psc.xls"})
        EXPECT_EQ(import(good), "Import seznamu PSČ a měst byl dokončen.");
    // The row without a code is there too, with its code empty, and once.
    EXPECT_EQ(list.column("Tq_grid1", "psc").join(u'|'), "|60200|123456|11000");
    EXPECT_EQ(list.column("Tq_grid1", "mesto").join(u'|'), "Bez čísla|Brno|Dlouhé|Praha - Žižkov");

    QString told;
    // An error thrown during the click arrives here instead of reaching the test. The handler
    // refers to the local `told`, so it is cleared once the import is over.
    context.tq.errorHandler = [&](const std::exception& error) { told = dynamic_cast<const Error&>(error).message(); };
    EXPECT_EQ(import("memo.dbf"), "");
    context.tq.errorHandler = nullptr;
    EXPECT_THAT(told, HasText("je poškozený"));
    // 70000 was stored before the bad row stopped the import; 73000 and the sound 74000 behind it
    // were not.
    EXPECT_EQ(list.column("Tq_grid1", "psc").join(u'|'), "|60200|123456|70000|11000");
}

TEST_F(CodeListTest, AccountsBelongToTheChosenFirmAndAreEditedOnTheirCard)
{
    addFirm(db, {{"nazev1", "První"}});
    const DodRow second = addRow<DodRow>(db, {{"nazev1", "Druhá"}});
    const Driver list = workspace.open("FMUCTY");
    list.choose("firma", "Druhá");
    list.press("Ctrl+O");
    EXPECT_EQ(prompts.takeSaid(), "Účet ID = 0 nebyl nalezen v seznamu účtů.");

    list.press("Ctrl+N");
    list.press("Ctrl+O");
    const Driver card = workspace.opened("fmucty1");
    card.type("Fio\n123/2010\n");
    // The currency is typed in small letters and stored in capitals.
    card.fill("mena_fa", "eur");
    card.screenshot("fmucty1");
    prompts.answers = {Answer::Yes};
    card.click("Uložit změny");

    EXPECT_EQ(list.column("Tq_grid1", "ucet"), QStringList{"123/2010"});
    EXPECT_EQ(db.first<UctyRow>(where("id_firma = ?", second.id))->mena_fa, "EUR");
    list.screenshot("fmucty");

    // An account is added at once and stands first, empty, until its card fills it; leaving the card keeps it.
    list.press("Ctrl+N");
    EXPECT_EQ(list.column("Tq_grid1", "banka"), QStringList({"", "Fio"}));
    EXPECT_EQ(list.currentRow("Tq_grid1"), 0);
    list.press("Ctrl+O");
    workspace.opened("fmucty1").press("Esc");
    EXPECT_EQ(db.count<UctyRow>(where("id_firma = ?", second.id)), 2);

    list.press("Ctrl+P");
    // The print covers the other firm too, although Druhá is the one chosen.
    EXPECT_THAT(printing.text(), testing::AllOf(HasText("První"), HasText("Druhá\nFio | 123/2010")));

    // The list stands in the order of the bank's tag, by the codes of its names.
    addRow<UctyRow>(db, {{"id_firma", second.id}, {"banka", "Česká spořitelna"}});
    addRow<UctyRow>(db, {{"id_firma", second.id}, {"banka", "Air Bank"}});
    // The two rows went straight into the database, so the firm is switched there and back to make
    // the list read them. Č has a higher code than the plain letters and therefore comes last.
    list.choose("firma", "První");
    list.choose("firma", "Druhá");
    EXPECT_EQ(list.column("Tq_grid1", "banka"), QStringList({"", "Air Bank", "Fio", "Česká spořitelna"}));
}

} // namespace kovanta
