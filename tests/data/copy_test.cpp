/*
 * Checks how data from outside is brought into the database: single values converted between field
 * types, whole tables copied from a source, and a snapshot opened as a database of its own. A
 * source is a function that is asked for a table and returns either nothing or its fields, a
 * number and a reader. The readers here hand over their rows once and an empty set afterwards.
 */
#include "data/copying/copy.h"

#include "platform/error.h"
#include "support/office.h"

namespace kovanta {
namespace {

TEST(Copying, ConvertsAValueToItsFieldsNewType)
{
    const Field text = Field::text("t", 10), number = Field::number("n", 8), amount = Field::number("a", 6, 2);
    // Numbers become text right-aligned to the number's width, 8 here, or to the text's width if
    // that is smaller. Blanks inside a text number are dropped (" 602 00" gives 60200), halves
    // round up (1.005 gives 1.01) and long text is cut to ten characters.
    const std::tuple<Value, Field, Field, Value> cases[] = {
        {123, number, text, "     123"},
        {0, number, text, "       0"},
        {12345, number, Field::text("t", 5), "12345"},
        {" 602 00", text, number, 60200},
        {"", text, number, 0},
        {1.005_d, Field::number("r", 7, 3), amount, 1.01_d},
        {2, number, Field::logical("l"), true},
        {"F", text, Field::logical("l"), false},
        {true, Field::logical("l"), number, 1},
        {"2024-03-05", text, Field::date("d"), QDate(2024, 3, 5)},
        {"příliš dlouhý text", Field::memo("m"), text, "příliš dlo"},
    };
    for (const auto& [value, from, to, expected] : cases)
        EXPECT_EQ(converted(value, from, to), expected);
    EXPECT_THROW(converted("abc", text, number), Error);
    // Width 6 includes the point and two decimals, so 999.99 is the largest amount that fits.
    EXPECT_THROW(converted(1000, number, amount), Error);
}

using CopyingTest = OfficeTest;

TEST_F(CopyingTest, KeepsEveryRowAndNeverSetsACounterBack)
{
    const std::vector fields{Field::integer("id"), Field::text("ucet", 50)};
    Rows accounts(fields);
    // A repeated number and a zero cannot be kept as they are: the first 9 keeps its number, while
    // the second and the zero get 10 and 11, the next free ones.
    for (const auto& [id, name] : {std::pair(9, "a"), {9, "dvojník"}, {4, "b"}, {0, "bez id"}})
        accounts.append({{"id", id}, {"ucet", name}});
    copyDatabase(
        [&](const Table& table) -> std::optional<SourceTable> {
            if (table.name != u"ucty_zak")
                return std::nullopt;
            return SourceTable{fields, 5, [&] { return std::exchange(accounts, Rows()); }};
        },
        db);

    QStringList stored;
    for (const UctyZakRow& account : db.select<UctyZakRow>())
        stored << QString::number(account.id) + u' ' + account.ucet;
    EXPECT_EQ(stored, QStringList({"4 b", "9 a", "10 dvojník", "11 bez id"}));
    // The source passed 5, which is below the numbers stored. The next row still gets 12, so the
    // counter follows the higher of them. The table without a source starts at 1.
    EXPECT_EQ(db.insert(UctyZakRow()), 12);
    EXPECT_EQ(db.insert(PscRow()), 1);
}

/// A source of one table, whose rows come in one reading.
Source sourceOf(const QString& name, Rows rows)
{
    return [=](const Table& table) -> std::optional<SourceTable> {
        if (table.name != name)
            return std::nullopt;
        // Each request gets its own copy of the rows, so the same source can be asked again after
        // a reading has emptied that copy.
        return SourceTable{rows.fields(), 1, [rows]() mutable { return std::exchange(rows, Rows()); }};
    };
}

TEST_F(CopyingTest, StoresEachCellAsItsFieldHoldsItAndNamesTheRowThatItCannot)
{
    const std::vector fields{Field::integer("seq"), Field::memo("datum"), Field::memo("mena"),
                             Field::number("kurz", 0, 4)};
    Rows rates(fields);
    rates.append({{"seq", 1}, {"datum", "2024-03-05"}, {"mena", "EURO+"}, {"kurz", 25.1235_d}});
    // The length is given because the text would otherwise end at the null character, which the
    // copy has to drop.
    rates.append({{"seq", 2}, {"datum", ""}, {"mena", QString::fromUtf8("U\0SD", 4)}, {"kurz", -0.0005_d}});
    rates.append({{"seq", 3}, {"mena", "Kč"}, {"kurz", 1}});
    copyDatabase(sourceOf("kurzy", rates), db);
    QStringList stored;
    for (const KurzyRow& rate : db.select<KurzyRow>())
        stored << rate.datum.toString(Qt::ISODate) + u' ' + rate.mena + u' ' + rate.kurz.toString();
    // The rate is kept to three decimals, with halves rounded away from zero: 25.1235 gives 25.124
    // and -0.0005 gives -0.001. "EURO+" is cut to four characters, and an empty or absent date
    // stays empty.
    EXPECT_EQ(stored, QStringList({"2024-03-05 EURO 25.124", " USD -0.001", " Kč 1.000"}));

    // Index 2 is the third row, which the message counts from one.
    rates.set(2, "datum", "3.14.2024");
    try {
        copyDatabase(sourceOf("kurzy", rates), db);
        ADD_FAILURE() << "a date that is none was copied";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith("Tabulka KURZY, řádek 3: ")) << error.message().toStdString();
    }
    // The rows of the earlier copy survive the failed one.
    EXPECT_EQ(db.select<KurzyRow>().size(), 3);
}

TEST_F(CopyingTest, CopiesTablesLargerThanOneReading)
{
    Transaction filling = db.begin({"psc"});
    // The count must stay above the number of rows read at a time, or the test would no longer
    // cover a second reading.
    for (int row = 0; row < 4100; ++row)
        db.insert(PscRow::table(), {{"psc", QString::number(row)}});
    filling.commit();
    const QTemporaryDir folder;
    saveSnapshot(db, folder.path());
    Database copy;
    copy.open({folder.path()});
    EXPECT_TRUE(copy.select<PscRow>() == db.select<PscRow>());
}

} // namespace
} // namespace kovanta
