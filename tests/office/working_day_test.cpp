/*
 * Drives the whole program by keyboard and mouse, from the first start to a restored backup, with
 * prompts, desktop and printing scripted. The steps are methods of one fixture and build on each
 * other's data, so their order matters: orders need partners, invoices need orders, and the later
 * totals count what the earlier steps left. A step opens its window with open(), types into the
 * form in front and reads the outcome from lists, printed text, mails or the database. Answers are
 * queued before the action that asks for them.
 */
#include "app/frame/launcher_table.h"
#include "app/frame/program.h"
#include "driver/window_test.h"
#include "platform/files/files.h"
#include "support/judges.h"

#include <QMenuBar>

namespace kovanta {
namespace {

using enum Answer;

/// A new office's first day, from an empty folder and through the real windows alone.
class WorkingDay : public testing::Test
{
protected:
    /// Starts the program and logs Jana in. `inStartDialog` is what she does before she starts work.
    void start(const std::function<void(const Driver&)>& inStartDialog = [](const Driver&) {})
    {
        // The handlers must be in place before startUp() runs, because the dialogs come up inside
        // that call.
        modals.onDialog("fm_login", [](const Driver& login) { login.type("Jana\ntajne\n\n"); });
        modals.onDialog("fmhlavni", [inStartDialog](const Driver& gate) {
            inStartDialog(gate);
            gate.click("SPUSTIT PROGRAM");
        });
        // The program of an earlier start refers to the context, so it has to go before emplace()
        // destroys and replaces that.
        program.reset();
        context.emplace(office.folder(), prompts, desktop, printing);
        ASSERT_TRUE(program.emplace(*context, launcherTable()).startUp());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program->window()));
        prompts.takeSaid();
    }

    Workspace& workspace() { return program->window().workspace(); }
    Driver front() { return Driver(workspace().active_form()); }
    Database& db() { return context->db; }

    /// The window that a command of the menu or the toolbar opens.
    Driver open(const QString& command)
    {
        // Action texts may carry an ampersand for the shortcut, which is removed before comparing.
        // With no enabled match nothing is triggered, and the window already in front is returned.
        for (QAction* action : program->window().findChildren<QAction*>())
            if (action->text().remove(u'&').trimmed() == command && action->isEnabled())
                action->trigger();
        return front();
    }

    void confirm(const Driver& window, const QString& button)
    {
        // One Yes is queued and must be used up, so a button that asks nothing fails here instead
        // of leaving the answer to a later question.
        prompts.answers = {Yes};
        window.click(button);
        EXPECT_TRUE(prompts.answers.empty()) << button.toStdString() << ": " << prompts.said.join(u'|').toStdString();
    }

    void addCodes(const QString& list, const QStringList& rows)
    {
        const Driver window = open(list);
        for (const QString& keys : rows) {
            window.press("Ctrl+N");
            window.type(keys);
        }
        window.press("Esc");
    }

    void install()
    {
        prompts.answers = {Yes};
        modals.onDialog("first_user", [](const Driver& dialog) { dialog.type("Jana\ntajne\ntajne\n\n"); });
        start();
    }

    void setUpTheFirm()
    {
        // These series supply the numbers that later steps expect: 1 becomes OB000001/03/24, and
        // invoices count from 240001. They must exist before the settings below choose them by
        // name.
        addCodes("Číselné řady", {"ob\nObjednávky\nOB\n1\n", "fa\nFaktury\n\n240001\n "});
        addCodes("Dispečeři", {"1\nJana Nováková\n602 100 200\njana@vltava.example\n "});
        addCodes("Státy", {"cz\nČeská republika\n", "d\nNěmecko\n"});

        const Driver settings = open("Nastavení programu");
        settings.type(
            "Spedice Vltava s.r.o.\n\nPřístavní 12\n17000\nPraha 7\n\n220 111 222\n\n\nspedice@vltava.example\n12345679\nCZ12345679\n");
        settings.fill("dph1", "12");
        settings.type("21\n21\n");
        settings.choose("id_crady", "Objednávky");
        settings.choose("id_crady_f", "Faktury");
        settings.fill("fa_spl", "14");
        settings.click("qrplatba");
        confirm(settings, "Uložit změny");

        const Driver accounts = open("Bankovní účty");
        accounts.press("Ctrl+N");
        accounts.press("Ctrl+O");
        front().type("Česká spořitelna\n19-2000145399/0800\n");
        confirm(front(), "Uložit změny");
        accounts.press("Esc");
    }

    void addPartners()
    {
        const Driver partners = open("Zákazníci");
        for (const auto& [address, mail] :
             {std::pair("Pivovar Hora a.s.\n\nDlouhá 5\n60200\nBrno\n\n\n25596641\n", "ucty@hora.example"),
              {"Autodoprava Čermák\n\nKrátká 2\n50002\nHradec Králové\n", "doprava@cermak.example"}}) {
            partners.press("Ctrl+N");
            front().type(address);
            front().fill("mail", mail);
            confirm(front(), "Uložit změny");
        }
        // No dic was typed: CZ25596641 comes from the company number 25596641, and the partner
        // without a number gets none.
        EXPECT_EQ(partners.column("Tq_grid1", "dic"), QStringList({"CZ25596641", ""}));
        partners.press("Esc");
    }

    // Orders differ in the town of unloading and the customer's price. The carrier's price is
    // 20000 in each, which the checks of the printed order and of the received invoice rely on.
    void typeOrder(const QString& town, const QString& price)
    {
        const Driver orders = open("Objednávky");
        modals.onMenu("Nová objednávka");
        orders.press("Ctrl+N");
        const Driver card = front();
        card.type("\t");
        card.press("Down");
        card.type("\t1\t\tZ-771\t640\t2\t\tpan Čermák\t\t");
        card.type("plachta\t1ab2345\t\t\t\t\t\t");
        card.type("6.3.\t\t8:00\t\tcz\tBrno\tPivovar, rampa 4\t\t");
        card.type("7.3.\t\tdo 14:00\t\td\t" + town + "\tHafenstraße 8\t\t");
        card.type("\tpivo v sudech\t22 t\t13,6\t\t\t");
        card.type(price + "\t\t\t\t20000\t\t\t\t");
        card.screenshot("day-order-card");
        prompts.answers = {Yes};
        card.press("Ctrl+S");
        ASSERT_FALSE(card.isOpen()) << prompts.takeSaid().toStdString();
    }

    void printAndMailTheOrder()
    {
        const Driver orders = open("Objednávky");
        modals.onMenu("Opis objednávky");
        prompts.languages = {3};
        orders.press("Ctrl+P");
        // This print goes to the carrier, so it shows his price and must not show what the
        // customer pays.
        EXPECT_THAT(printing.text(), testing::AllOf(HasText("OB000001/03/24"), HasText("Köln"), HasText("20.000,00")));
        EXPECT_THAT(printing.text(), testing::Not(HasText("24.500"))) << "the customer's price";

        orders.click("Odeslat mailem");
        ASSERT_EQ(desktop.mails.size(), 1) << prompts.takeSaid().toStdString();
        EXPECT_EQ(desktop.mails[0].to, "doprava@cermak.example");
        EXPECT_THAT(pdfText(desktop.mails[0].attachments.value(0)), HasText("OB000001/03/24"));
    }

    void invoiceTheOrder()
    {
        const QString pdf = context->paths.scratch("faktura.pdf");
        open("Objednávky").click("Fakturovat");
        front().screenshot("day-invoice");
        front().click("Uložit fakturu");
        // 24500 plus 21 % tax of 5145.
        EXPECT_THAT(printing.text(), HasText("29.645,00 Kč"));

        open("Archiv vydaných faktur").click("mailZakaznikovi");
        ASSERT_EQ(desktop.mails.size(), 2);
        outputOf("pdftoppm", {"-r", "150", "-png", "-singlefile", desktop.mails[1].attachments.value(0), pdf});
        // The account 19-2000145399/0800 reappears as an IBAN: bank 0800, prefix 000019, number
        // 2000145399. X-VS carries the invoice number.
        EXPECT_THAT(outputOf("zbarimg", {"-q", "--raw", "--nodbus", pdf + ".png"}),
                    testing::AllOf(HasText("ACC:CZ6508000000192000145399*AM:29645.00*CC:CZK"), HasText("X-VS:240001")));
    }

    void issueCollectiveAndManualInvoices()
    {
        typeOrder("Dresden", "22000");
        typeOrder("Nürnberg", "23000");
        const Driver orders = open("Objednávky");
        // Row 0 is the order already invoiced as 240001; the two ticked rows are free and will
        // share one invoice.
        orders.clickCell("tq_grid1", 1, "vyber");
        orders.clickCell("tq_grid1", 2, "vyber");
        orders.click("Fakturovat");
        front().click("Uložit fakturu");
        EXPECT_EQ(orders.column("tq_grid1", "faktura").join(u' '), "240001 240002 240002");

        open("Archiv vydaných faktur").click("Nová faktura");
        front().fill("txt_zakaz1", "1");
        front().fill("castka2", "1000");
        front().fillCell("grdTelo", 0, "popis", "Skladné za únor");
        front().click("Uložit fakturu");
    }

    void cancelTheCollectiveInvoice()
    {
        const Driver archive = open("Archiv vydaných faktur");
        archive.clickCell("tq_grid1", archive.column("tq_grid1", "cislo").indexOf("240002"), "cislo");
        confirm(archive, "Storno faktury");
        // The collective invoice is (22000 + 23000) x 1.21 = 54450 and stays listed beside its
        // negative note. The manual one is 1000 x 1.21 = 1210.
        EXPECT_THAT(archive.column("tq_grid1", "castka"),
                    testing::UnorderedElementsAre("29.645,00", "54.450,00", "-54.450,00", "1.210,00"));
        archive.screenshot("day-archive");
        EXPECT_EQ(db().count<ObjednRow>(where("id_fa = 0")), 2);
    }

    void settleBothInvoices()
    {
        const Driver orders = open("Objednávky");
        orders.clickCell("tq_grid1", 0, "cislo");
        orders.click("Vložit přijatou fakturu");
        front().fill("cislo_fa", "2024017");
        front().click("Uložení");
        open("Archiv přijatých faktur").clickCell("tq_grid1", 0, "uhrazeno");
        const Driver archive = open("Archiv vydaných faktur");
        archive.clickCell("tq_grid1", archive.column("tq_grid1", "cislo").indexOf("240001"), "uhrazeno");

        open("Objednávky").press("Ctrl+R");
        orders.press("Return");
        // The first order has both its invoices paid; the other two lost theirs in the
        // cancellation.
        for (const char* paid : {"vf_uhr", "pf_uhr"})
            EXPECT_EQ(orders.column("tq_grid1", paid).join(u' '), "Ano Ne Ne") << paid;
        // Ticking the box alone entered the full amount, 20000 x 1.21.
        EXPECT_EQ(db().first<PrijFaRow>()->cast_uhr, 24200);
    }

    void exportToPohoda()
    {
        prompts.lines = {"2024"};
        open("Archiv vydaných faktur").click("Export");
        const QFileInfoList files = QDir(context->paths.resolve("EXPORTY")).entryInfoList({"*.xml"});
        ASSERT_EQ(files.size(), 1) << prompts.takeSaid().toStdString();
        outputOf("xmllint", {"--noout", files[0].filePath()});
        for (const char* number : {"240001", "240003", "2024017"})
            EXPECT_TRUE(readFile(files[0].filePath()).contains(number)) << number;
        EXPECT_EQ(db().count<FakturyRow>(where("not export")), 0);
    }

    void backUpLoseAndRestore()
    {
        program->shutDown();
        // Backup and restore are buttons of the dialog that comes before the work, so each needs a
        // restart.
        start([this](const Driver& gate) { confirm(gate, "Uložení dat do zálohy"); });
        typeOrder("Omylem", "1");
        program->shutDown();
        start([this](const Driver& gate) { confirm(gate, "Obnovení dat ze zálohy"); });
        // The order typed after the backup was the fourth. The restore drops it and sets the
        // counter back as well, so 4 is the next number again.
        EXPECT_EQ(db().count<ObjednRow>(), 3);
        EXPECT_EQ(db().first<CradyRow>()->ncislo, 4);
    }

    // Members are destroyed from the bottom up: the program goes before the context it refers to,
    // and the context before the prompts, desktop and printing handed to it.
    Office office{Office::Contents::NoDatabase};
    ScriptedPrompts prompts;
    ScriptedDesktop desktop;
    ScriptedPrinting printing;
    std::optional<Context> context;
    Modals modals;
    std::optional<Program> program;
};

TEST_F(WorkingDay, FromAnEmptyFolderToTheAccountsAndTheBackup)
{
    // A fatal assertion in a helper leaves just that helper, so these early steps are wrapped to
    // end the whole test when they fail.
    ASSERT_NO_FATAL_FAILURE(install());
    setUpTheFirm();
    addPartners();
    ASSERT_NO_FATAL_FAILURE(typeOrder("Köln", "24500"));
    ASSERT_NO_FATAL_FAILURE(printAndMailTheOrder());
    ASSERT_NO_FATAL_FAILURE(invoiceTheOrder());
    issueCollectiveAndManualInvoices();
    cancelTheCollectiveInvoice();
    settleBothInvoices();
    exportToPohoda();
    backUpLoseAndRestore();
    EXPECT_FALSE(readFile(office.folder() + "/chyby.!!!").contains(".cpp")) << "an error was logged";
}

} // namespace
} // namespace kovanta
