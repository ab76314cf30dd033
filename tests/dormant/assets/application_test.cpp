/*
 * Checks the parts of the asset register that need no window of their own: opening links, counting
 * months, copying cursors, reading field descriptions, applying rights, reindexing and downloading
 * an update archive. The first two tests are plain tables of cases, while the others share
 * fixtures holding one admin object and one data session. Answers to questions are queued in
 * prompts.answers before a call, and the messages it gave are collected afterwards with
 * takeSaid(). The download fixture adds a local FTP server over a temporary folder, where tests
 * place the files to be fetched.
 */
#include "data/schema.h"
#include "data/table_registry.h"
#include "dormant/assets/application.h"
#include "dormant/assets/links.h"
#include "services/ftp/ftp_settings.h"
#include "services/service_test.h"

#include <QPushButton>

#include <gmock/gmock.h>

namespace kovanta::tq_zpt {
namespace {

TEST(AssetLinks, OnlyWebAddressesAndEncodedMailOpen)
{
    // Each pair holds the text and the address expected to open, with nullptr for text that must
    // be refused. In a mail address the question mark and the equals sign are encoded:
    // a@b?subject=x becomes mailto:a@b%3Fsubject%3Dx, so the tail stays part of the address and
    // cannot become a mail header.
    const std::pair<const char*, const char*> cases[] = {
        {"file:///etc/passwd", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"C:\\Windows\\notepad.exe", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://ftp.firma.cz/cenik.zip", nullptr},
        {"smb://server/sdilene", nullptr},
        {"a@b?subject=x", "mailto:a@b%3Fsubject%3Dx"},
        {"mailto:jana@firma.cz?body=ahoj", "mailto:jana@firma.cz%3Fbody%3Dahoj"},
        {"https://user@host", "https://user@host"},
        {" http://www.firma.cz/cenik ", "http://www.firma.cz/cenik"},
        {"www.firma.cz", "http://www.firma.cz"},
        {"Nezadáno", nullptr},
        {"", nullptr},
    };
    for (const auto& [text, opened] : cases) {
        ScriptedDesktop desktop;
        EXPECT_EQ(openLink(desktop, text), opened != nullptr) << text;
        EXPECT_EQ(desktop.opened.size(), opened ? 1 : 0) << text;
        // first() must not be called on an empty list, so the address is compared only if
        // something was opened; the size check above has already reported the failure.
        if (opened && !desktop.opened.isEmpty())
            EXPECT_EQ(desktop.opened.first().toString(QUrl::FullyEncoded), opened) << text;
    }
}

TEST(AssetPeriods, MonthsBetweenTwoPeriodsCountBoth)
{
    // Periods are written as year times 100 plus month, and both ends count: 202311 to 202402
    // gives 12 + 2 - 11 + 1 = 4. A reversed range gives 0, and so does a month outside 1 to 12 at
    // either end, such as 202313 or 202400.
    const std::tuple<qint64, qint64, int> cases[] = {
        {202401, 202401, 1}, {202311, 202402, 4}, {202402, 202401, 0}, {202312, 202401, 2}, {202001, 202412, 60},
        {202313, 202402, 0}, {202400, 202402, 0}, {202311, 202313, 0}, {0, 202401, 0},
    };
    for (const auto& [start, end, months] : cases)
        EXPECT_EQ(vrat_pocet_mesicu(start, end), months) << start << " " << end;
}

const Table& assets()
{
    // The static reference makes the registration run on the first call only; later calls return
    // the same Table.
    static const Table& table = registerTable(describeTable(
        "t_zpt_dl", {Field::integer("id"), Field::text("popis", 30, "Popis majetku"), Field::number("ziv_d", 3)},
        {{"popis", Collation::Czech, {"popis"}}}));
    return table;
}

class AssetApplicationTest : public ServiceTest
{
protected:
    SearchMemory search;
    // admin is constructed from search, so search has to be declared before it.
    frm_admin admin{context, search};
    DataSession session{db};
};

TEST_F(AssetApplicationTest, WorkCursorKeepsWholeNamesAndTheTags)
{
    const Table& objedn = tableNamed("objedn");
    session.use(objedn);
    // FAKTURY is opened last and is therefore the selected table, while the copy is made from
    // objedn. The check after the call would fail if the copying left another table selected.
    session.use(tableNamed("faktury"));
    ASSERT_TRUE(admin.vytvor_kursor(session, "objedn", "kopie"));
    EXPECT_EQ(session.selected(), "FAKTURY") << "the selection comes back";
    const Cursor& copy = session.cursor("kopie");
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.fields().size(), objedn.fields.size());
    EXPECT_EQ(copy.field("sk_proc_zak").width, 3) << "a name of eleven letters stays whole beside the memos";
    EXPECT_EQ(tagsOfCursor(session, "kopie").size(), objedn.tags.size());

    // With the fourth argument true the cursor is created without tags.
    ASSERT_TRUE(admin.vytvor_kursor(session, "objedn", "bez", true));
    EXPECT_TRUE(tagsOfCursor(session, "bez").empty());

    createTable(db.connection(), assets());
    // This stored row must not reach the cursor, since only the structure is copied: after Frézka
    // is appended the size is 1, not 2. The second call passes true as its fifth argument and
    // works on the existing cursor; creating it anew would lose Frézka.
    db.insert(assets(), {{"popis", "Soustruh"}});
    session.use(assets());
    ASSERT_TRUE(admin.vytvor_kursor(session, "t_zpt_dl", "stroje", true));
    session.cursor("stroje").append({{"popis", "Frézka"}});
    ASSERT_TRUE(admin.vytvor_kursor(session, "t_zpt_dl", "stroje", false, true));
    EXPECT_EQ(session.cursor("stroje").size(), 1) << "only the tags are added";
    EXPECT_EQ(session.cursor("stroje")[0].text("popis"), "Frézka");
    EXPECT_EQ(tagsOfCursor(session, "stroje").size(), 1);

    // partner was not opened in this session, so there is nothing to copy and the message names
    // the missing table.
    EXPECT_FALSE(admin.vytvor_kursor(session, "partner", "x"));
    EXPECT_EQ(prompts.takeSaid(), "FRM_APP.VYTVOR_KURSOR: Není otevřena tabulka partner.");
}

TEST_F(AssetApplicationTest, FieldPropertiesComeFromTheDescription)
{
    EXPECT_EQ(vrat_vl_pol(context, "objedn", "sk_proc_zak"), "Procento skonta zákazníka");
    // The table name is matched despite its trailing space, and both names regardless of letter
    // case.
    EXPECT_EQ(vrat_vl_pol(context, "OBJEDN ", "SK_PROC_ZAK", "mask"), "999");
    EXPECT_EQ(vrat_vl_pol(context, "objedn", "nic"), "");
    EXPECT_EQ(vrat_vl_pol(context, "dod", "typ_expfa1"), "") << "a field without a caption";
    EXPECT_EQ(vrat_vl_pol(context, "dod", "typ_expfa1", "caption"), "");
    EXPECT_EQ(vrat_vl_pol(context, "", "x"), "");
    EXPECT_EQ(vrat_vl_pol(context, "objedn", " "), "");
    // Only the two blank arguments are reported, one message each. The unknown field and the
    // missing captions above gave an empty text without saying anything.
    EXPECT_EQ(prompts.takeSaid(),
              "Musíte zadat název tabulky jako první parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!\n"
              "Musíte zadat název položky jako druhý parametr při volání metody FRM_ADMIN.VRAT_VL_POL() !!!");
}

TEST_F(AssetApplicationTest, RightsSwitchOffTheirToolbarButtonsOnly)
{
    QWidget toolbar;
    auto* list = new QPushButton(&toolbar);
    list->setObjectName("tq_CommandButton1");
    auto* reports = new QPushButton(&toolbar);
    reports->setObjectName("tq_CommandButton2");
    // Right 1 governs tq_CommandButton1 and right 11 governs tq_CommandButton2, so only the second
    // button goes off.
    context.osecurity.set(Right(1), true);
    context.osecurity.set(Right(11), false);
    admin.set_security(toolbar);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(reports->isEnabled());
    context.osecurity.set(Right(11), true);
    admin.set_security(toolbar);
    EXPECT_FALSE(reports->isEnabled()) << "nothing is switched on again";
}

TEST_F(AssetApplicationTest, ReindexingNeedsTheDatabaseAlone)
{
    createTable(db.connection(), assets());
    // One answer is used by each call in turn: No stops the first, Yes lets the second go on to
    // the missing database, and Yes lets the third finish.
    prompts.answers = {Answer::No, Answer::Yes, Answer::Yes};
    EXPECT_FALSE(admin.reindexace(&db, {&assets()}));
    EXPECT_EQ(prompts.takeSaid(), "Opravdu chcete provést reindexaci datových souborů ?");
    EXPECT_FALSE(admin.reindexace(nullptr, {&assets()}));
    // Only the end is compared, because the question asked first is part of the collected text.
    EXPECT_THAT(prompts.takeSaid().toStdString(),
                testing::EndsWith("P O Z O R !!! Nepodařilo se otevřít databázi ZPT s výhradním přístupem. "
                                  "V programu patrně někdo pracuje."));
    EXPECT_TRUE(admin.reindexace(&db, {&assets()}));
}

class AssetDownloadTest : public AssetApplicationTest
{
protected:
    AssetDownloadTest()
    {
        // Members are constructed before this body runs, so the server's port is already known
        // here.
        admin.xx_PORT_FTP = ftpServer.port();
        FtpSettings{"127.0.0.1", "jana", "tajné heslo"}.save(context.paths);
    }

    // Names come back as they are stored, which lets a test check their letter case. A folder that
    // does not exist gives an empty list.
    QStringList scratch() const { return QDir(context.paths.scratch()).entryList(QDir::Files); }

    QTemporaryDir remote;
    // The server is given the path of remote, so remote has to stay declared above it.
    LoopbackScript ftpServer = loopbackFtp(remote.path());
};

TEST_F(AssetDownloadTest, FetchesTheArchiveInAnyLetterCase)
{
    writeFile(remote.filePath("zpt.zip"), "archiv");
    writeFile(remote.filePath("kovanta.zip"), "jiný");
    EXPECT_TRUE(admin.stahni_aktualizaci());
    EXPECT_EQ(scratch(), QStringList{"zpt.zip"});
    EXPECT_EQ(readFile(context.paths.scratch("ZPT.ZIP")), "archiv");
    EXPECT_TRUE(QFile::exists(remote.filePath("zpt.zip"))) << "the server keeps it";
}

TEST_F(AssetDownloadTest, ACutTransferLeavesNoArchive)
{
    writeFile(remote.filePath("zpt.zip"), QByteArray(100000, 'z'));
    writeFile(remote.filePath("cut-all"), "");
    makeFolder(context.paths.scratch());
    // An older archive lies in place before the transfer starts. After the failure the folder must
    // be empty, so neither the partial file nor the older one may be left to pass for a fresh
    // download.
    writeFile(context.paths.scratch("ZPT.ZIP"), "starý");
    EXPECT_FALSE(admin.stahni_aktualizaci());
    EXPECT_EQ(scratch(), QStringList());
}

TEST_F(AssetDownloadTest, RefusesWithoutItsSettings)
{
    QFile::remove(context.paths.data("FTP.CFG"));
    EXPECT_FALSE(admin.stahni_aktualizaci());
    EXPECT_EQ(prompts.takeSaid(), "Nebyl nalezen soubor FTP.CFG v datovém adresáři !!!");
    makeFolder(context.paths.scratch());
    writeFile(context.paths.scratch("ZPT.ZIP"), "starý");
    // Each settings record leaves out one of the three values: the password, the user name (a
    // single space counts as blank) and the server.
    for (const FtpSettings& settings : {FtpSettings{"127.0.0.1", "jana", ""}, FtpSettings{"127.0.0.1", " ", "heslo"},
                                        FtpSettings{"", "jana", "heslo"}}) {
        settings.save(context.paths);
        EXPECT_FALSE(admin.stahni_aktualizaci());
        EXPECT_EQ(prompts.takeSaid(), "Není zadáno jméno, název, nebo heslo pro připojení FTP !!!");
        EXPECT_EQ(readFile(context.paths.scratch("ZPT.ZIP")), "starý") << "an older archive is touched only after";
    }
}

} // namespace
} // namespace kovanta::tq_zpt
