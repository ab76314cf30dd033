/*
 * Reads news from a text file with tags and then from a dBase table that takes its place, and
 * checks which entries count and in what order they come.
 */
#include "app/core/news.h"

#include "platform/dbase/dbase_writer.h"
#include "platform/files/files.h"
#include "support/printers.h"

namespace kovanta {
namespace {

TEST(News, ComeFromTheTextFileAsWrittenUnlessThereIsATable)
{
    const QTemporaryDir folder;
    const Paths paths{folder.path()};
    EXPECT_TRUE(readNews(paths).isEmpty());

    makeFolder(paths.data());
    writeFile(paths.data("novinky.xml"),
              encode(u"<datum>01.01.1999</datum>"
                     "<novinky><datum>01.02.2020</datum><nadpis>Mýto</nadpis><popis>a &amp;\nb</popis></novinky>"
                     "<novinky><nadpis>Bez data</nadpis></novinky>"
                     "<novinky><datum>03.04.2021</datum><popis>Jen text</popis></novinky>"
                     "<novinky><datum>05.06.2022</datum>",
                     CodePage::Windows1250));
    // Of the four entries, the one without a date and the unclosed one are dropped. The title goes
    // to popis and the text to detail, with its entities left as written.
    const Rows news = readNews(paths);
    ASSERT_EQ(news.size(), 2);
    EXPECT_EQ(news[0].text("popis"), "Mýto");
    EXPECT_EQ(news[0].text("detail"), "a &amp;\nb");
    EXPECT_EQ(news[1].text("detail"), "Jen text");

    writeDbase(paths.resolve("NOVINKY.DBF"), news, CodePage::Windows1250, QDate(2024, 3, 5));
    // From the table the newest entry comes first: 3 April 2021 now stands before 1 February 2020.
    EXPECT_EQ(readNews(paths)[0].date("datum"), QDate(2021, 4, 3));
}

} // namespace
} // namespace kovanta
