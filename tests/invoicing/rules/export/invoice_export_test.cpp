/*
 * Checks which invoices an export takes, which rows it flags afterwards and what it tells the
 * user. An export selects unflagged invoices, writes its file, asks whether all went well, except
 * for Pohoda, and only then sets the flags; the tests interfere at these points. The first slot
 * works with the column export of the issued invoices, the second with export1, so both can run
 * over the same rows independently. EveryExport repeats its tests for all four programs, while the
 * other tests cover what is peculiar to one of them.
 */
#include "export_test.h"

#include "support/failing_statements.h"

namespace kovanta {
namespace {

using testing::HasSubstr;

// The values serve as the stored setting and as the index into the arrays of files and messages
// below, so their order must stay in step with both.
enum Program { Pohoda, Ucto, Stereo, Money };

/// What holds for every program, here in the first slot and in the second.
class EveryExport : public ExportTest, public testing::WithParamInterface<Program>
{
protected:
    EveryExport() { sample.set({{"typ_expfa", int(GetParam())}, {"typ_expfa1", int(GetParam())}}); }

    bool runConfirmed(int slot = 0)
    {
        prompts.answers = {Answer::Yes};
        const bool result = exports().run(slot);
        // Pohoda asks no closing question and leaves the prepared Yes unused; without this it
        // would answer a later question.
        prompts.answers.clear();
        return result;
    }

    QString file() const { return std::array{pohodaFile, uctoFile, stereoFile, moneyFile}[GetParam()]; }
};

INSTANTIATE_TEST_SUITE_P(Programs, EveryExport, testing::Values(Pohoda, Ucto, Stereo, Money));

TEST_P(EveryExport, TakesAnInvoiceOncePerSlot)
{
    addInvoice();
    // An invoice of another firm is taken as well, although the export is made for the sample
    // firm. The third invoice is already flagged in the first slot and must stay out.
    addInvoice({{"id_firma", addFirm(db).id}});
    addInvoice({{"export", true}});

    EXPECT_TRUE(runConfirmed());
    EXPECT_TRUE(content(file()).contains("240001") && content(file()).contains("240002"));
    EXPECT_FALSE(content(file()).contains("240003"));
    EXPECT_EQ(flags() + flags("export1"), "xxx---");

    // The first file must go, or its old contents would be mistaken for the second run's. A
    // program may then write no file at all, which is why the check below accepts a missing one.
    QFile::remove(path(file()));
    prompts.takeSaid();
    runConfirmed();
    EXPECT_FALSE(tryReadFile(path(file())).value_or("").contains("24000"));
    const char* nothingLeft[] = {"Nebyly nalezeny dosud neexportované faktury.", "Proběhl export dat v pořádku?",
                                 "Nebyly nalezeny faktury pro export v období 01.01.2024 - 31.03.2024.",
                                 "Nebyly nalezeny faktury pro export pro období 01.01.2024 - 31.03.2024."};
    EXPECT_EQ(prompts.takeSaid(), nothingLeft[GetParam()]);

    addInvoice();
    EXPECT_TRUE(runConfirmed(1));
    EXPECT_TRUE(content(file()).contains("240003"));
    // The second slot takes all four invoices, including 240003, which the first slot had marked
    // as done. The fourth invoice keeps its "-" in the first slot.
    EXPECT_EQ(flags() + flags("export1"), "xxx-xxxx");
}

TEST_P(EveryExport, FlagsNothingWhenTheFileCannotBeWritten)
{
    addInvoice();
    addReceived(0);
    // Two different failures: here the folder cannot be created, and further down a folder
    // occupies the file's own name, so the folder exists but the file cannot be written. Neither
    // may leave a flag in either table.
    writeFile(path("EXPORTY"), "a file where the folder should be");
    EXPECT_FALSE(runConfirmed());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("se nepodařilo vytvořit"));

    QFile::remove(path("EXPORTY"));
    makeFolder(path(file()));
    EXPECT_FALSE(runConfirmed());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("se nepodařilo zapsat"));
    EXPECT_EQ(flags() + flags("export", "prij_fa"), "--");
}

TEST_P(EveryExport, SaysSoWhenAnotherUserKeepsItFromFlagging)
{
    addInvoice();
    Workstation other(office);
    // The open transaction holds the table until the end of the test, so it must stay in a named
    // variable. The file is written but the flags are not, and the message warns of the
    // repetition.
    const auto saving = other.context.db.begin({"faktury"});
    EXPECT_FALSE(runConfirmed());
    EXPECT_THAT(prompts.takeSaid().toStdString(), testing::EndsWith("Příští export je bude obsahovat znovu."));
    EXPECT_EQ(flags(), "-");
}

TEST_F(ExportTest, NoToTheClosingQuestionKeepsTheFilesAndFlagsNothing)
{
    addInvoice();
    prompts.answers = {Answer::No, Answer::No, Answer::No};
    prompts.whileAsking = [](const Message& question) { EXPECT_EQ(question.preset, Answer::No); };
    // After a No, Ucto returns false and the other two return true, yet the files stay in all
    // three cases.
    EXPECT_FALSE(exports().ExportUcto());
    EXPECT_TRUE(exports().ExportStereo());
    EXPECT_TRUE(exports().ExportMoney());

    EXPECT_EQ(prompts.takeSaid(),
              "Proběhl export dat v pořádku?\nProběhl export faktur bez problému?\nProběhl export dat v pořádku?");
    for (const char* file : {uctoFile, stereoFile, moneyFile})
        EXPECT_TRUE(QFile::exists(path(file))) << file;
    EXPECT_EQ(flags(), "-");
}

/// Another user saves while the export asks, and the change journal may have been cleared meanwhile.
class ChangedMeanwhile : public ExportTest, public testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(Journal, ChangedMeanwhile, testing::Values(false, true));

TEST_P(ChangedMeanwhile, WhatAnotherUserChangesOrAddsStaysUnflagged)
{
    addInvoice();
    const Id corrected = addInvoice().id;
    const FakturyRow removed = addInvoice();
    Workstation other(office);
    // Runs while the closing question is open, after the file is written and before the flags are
    // set. One invoice changes its amount; another is deleted and stored again with the same
    // content. Only the first, untouched one may be flagged.
    prompts.whileAsking = [&](const Message&) {
        other.context.db.update<FakturyRow>(corrected, {{"castka", 1211}});
        other.context.db.remove<FakturyRow>(removed.id);
        other.context.db.insert(removed);
        // Clearing up to tomorrow removes today's entries too, so the export cannot rely on the
        // journal alone to notice the changes.
        if (GetParam())
            clearChangesBefore(other.context.db, QDate::currentDate().addDays(1));
    };
    prompts.answers = {Answer::Yes};
    exports().ExportMoney();
    EXPECT_EQ(flags(), "x--");
}

TEST_F(ExportTest, FlagsMoreInvoicesThanOneStatementBinds)
{
    const FakturyRow invoice = addInvoice();
    auto transaction = db.begin({"faktury"});
    // The original and 500 copies make 501 rows, and every one must end up flagged.
    for (int copy = 0; copy < 500; ++copy)
        db.insert(invoice);
    transaction.commit();
    prompts.answers = {Answer::Yes};
    exports().ExportUcto();
    EXPECT_EQ(flags(), QString(501, u'x'));
}

TEST_F(ExportTest, ThePeriodRunsFromNewYearToTheEndOfItsMonth)
{
    for (const QDate taxable : {QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 2, 29), QDate(2024, 3, 1), QDate()})
        addInvoice({{"zdan_pln", taxable}});

    // Month 13 still gives a start of the period but no end; the other answers give neither.
    // Finding nothing counts as success here, so the result is true even for these.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "Export faktur nebyl proveden."},
        {"2024/13", "Nebyly nalezeny faktury pro export v období 01.01.2024 - ."},
        {"březen", "Nebyly nalezeny faktury pro export v období  - ."},
        {"2024202403", "Nebyly nalezeny faktury pro export v období  - ."},
    };
    for (const auto& [answer, message] : refusals) {
        prompts.lines = {answer};
        EXPECT_TRUE(exports().ExportStereo());
        EXPECT_EQ(prompts.takeSaid(), message);
    }
    EXPECT_EQ(prompts.lineAsked.title + u'|' + prompts.lineAsked.proposal, "Export faktur - STEREO|2024/03");

    prompts.lines = {"2024/02"};
    prompts.answers = {Answer::Yes, Answer::Yes};
    exports().ExportStereo();
    // 2024/02 covers 1 January to 29 February, which takes the second and third invoices. Ucto
    // then ignores the period and flags the remaining three, including the one without a date.
    EXPECT_EQ(flags(), "-xx--");
    exports().ExportUcto();
    EXPECT_EQ(texts(stereoFile, "DocumentID") + u' ' + flags(), "240002|240003 xxxxx");
}

TEST_F(ExportTest, PohodaWantsAYearAndProposesThatOfTheWorkingDate)
{
    addInvoice();
    context.uz_datum = QDate(2023, 12, 31);
    for (const char* answer : {"", "0", "letos"}) {
        prompts.lines = {answer};
        EXPECT_FALSE(exports().Export_Pohoda20());
        EXPECT_EQ(prompts.takeSaid(), "Musíte zadat rok zdanitelného plnění faktur.");
    }
    EXPECT_EQ(prompts.lineAsked.proposal, "2023");
    // The leading space and the month are tolerated; the year 2024 is what the export needs.
    prompts.lines = {" 2024/01"};
    EXPECT_TRUE(exports().Export_Pohoda20());
}

TEST_F(ExportTest, PohodaFlagsTheWholeYearAndMailsTheFile)
{
    sample.set({{"mail_exp", " ucetni@example.cz"}, {"typ_expfa1", 0}});
    writeFile(path("MAIL.CFG"), "ZOBRAZOVAT=OFF");
    addInvoice({{"stornovano", true}});
    addInvoice({{"je_storno", true}});
    addInvoice({{"zdan_pln", QDate(2025, 1, 1)}});
    addReceived(0);
    addReceived(0, {{"dat_zp", QDate(2023, 12, 31)}});

    expectNoTraceOfFailures(db, [&] { exports().run(1); });

    EXPECT_EQ(texts(pohodaFile, "symVar"), "240001|77");
    EXPECT_EQ(content("EXPORTY/STORMWARE/FAKTURY_05_03_2024_09_30_00.XML"), content(pohodaFile));
    // The credit note is flagged although it is missing from the file, so it does not come up
    // again. The invoice of 2025 and the received one of 2023 lie outside the year and stay open.
    // The second slot marks export1 for issued invoices, but export for received ones.
    EXPECT_EQ(flags() + flags("export1") + flags("export", "prij_fa"), "---xx-x-");
    EXPECT_EQ(prompts.takeSaid(), "Byl vytvořen soubor EXPORTY\\FAKTURY_05_03_2024_09_30_00.XML.");
    EXPECT_EQ(printing.mailDialogs, 1);
    ASSERT_EQ(desktop.mails.size(), 1);
    const MailMessage& mail = desktop.mails.first();
    EXPECT_EQ(mail.to + u'|' + mail.subject, "ucetni@example.cz|Export faktur z programu KOVANTA");
    EXPECT_EQ(mail.attachments, QStringList{path(pohodaFile)});
}

TEST_F(ExportTest, ReceivedInvoicesKeptOutOfPohodaAreFlaggedAllTheSame)
{
    sample.set({{"pf_neexp", true}});
    addReceived(0);
    EXPECT_TRUE(exports().Export_Pohoda20());
    EXPECT_FALSE(content(pohodaFile).contains("dataPackItem"));
    EXPECT_EQ(flags("export", "prij_fa"), "x");
    EXPECT_EQ(printing.mailDialogs, 0);

    // The same setting does not hold back received invoices in Export_Pohoda, which writes the new
    // one to its file.
    addReceived(0);
    EXPECT_TRUE(exports().Export_Pohoda());
    EXPECT_EQ(texts(pohodaFile, "invoiceType"), "receivedInvoice");
}

TEST_F(ExportTest, AnAmountTooWideForUctoFailsTheExport)
{
    // The field holds 11 characters including the point, so 99,999,999.99 is the largest amount
    // that fits; 100000000.00 needs 12. The export stops before its question and leaves no file
    // behind.
    addInvoice({{"castka", 100'000'000}});
    EXPECT_FALSE(exports().ExportUcto());
    EXPECT_THAT(prompts.takeSaid().toStdString(), HasSubstr("Částka faktury č. 240001"));
    EXPECT_FALSE(QFile::exists(path(uctoFile)));
    EXPECT_EQ(flags(), "-");
}

} // namespace
} // namespace kovanta
