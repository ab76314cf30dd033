/*
 * Times a designer view of 40 columns over one year's orders against the same select sent by hand
 * through the engine's C interface. The view and its filter are first stored in the designer's own
 * tables, then the window is opened and its button pressed, as a user would do it. One untimed run
 * checks that both ways find the same number of rows. Three comparisons without a bound then split
 * the cost between designer, SQL and reader, and the last one holds the whole window to twice the
 * floor.
 */
#include "big_office.h"
#include "desk.h"
#include "dormant/designer/designer_tables.h"
#include "dormant/designer/query_window.h"
#include "dormant/designer/saved_filter.h"

#include <QUrl>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace kovanta {
namespace {

/// A statement with text values stepped through the engine's own C interface, every cell fetched and none kept.
class HandWritten
{
public:
    // Opens one of the two connections, and the pointer that is set later decides which way `read`
    // goes. The shared pointers carry the engine's own closing function, so the connection ends
    // with the object.
    HandWritten(const DatabaseLocation& location, QString sql, QStringList values)
        : m_sql(std::move(sql)), m_values(std::move(values))
    {
        if (location.server.isEmpty()) {
            sqlite3* connection = nullptr;
            sqlite3_open_v2(qUtf8Printable(location.folder + "/KOVANTA.DB"), &connection,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
            m_sqlite.reset(connection, sqlite3_close);
            // The page cache of the program's own connection, as the lists' floors have it: a larger one would time
            // the engine with memory that the program does not give it.
            sqlite3_exec(connection, "pragma cache_size = -8192", nullptr, nullptr, nullptr);
        } else {
            m_server.reset(PQconnectdb(qUtf8Printable(location.server)), PQfinish);
        }
    }

    int read() const { return m_sqlite ? readSqlite() : readServer(); }

private:
    // Places are bound from 1, not 0. SQLITE_TRANSIENT makes the engine copy each text, which is
    // needed because the buffer of qUtf8Printable is gone after the statement that binds it.
    int readSqlite() const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_sqlite.get(), qUtf8Printable(m_sql), -1, &statement, nullptr) != SQLITE_OK)
            throw Error(ErrorCode::Database, sqlite3_errmsg(m_sqlite.get()));
        for (int place = 0; place < m_values.size(); ++place)
            sqlite3_bind_text(statement, place + 1, qUtf8Printable(m_values[place]), -1, SQLITE_TRANSIENT);
        int rows = 0;
        // Asking for text makes the engine convert numbers as well, so a cell costs here what it
        // costs in the server's text results. The row count comes from the steps, as SQLite does
        // not know it ahead.
        for (const int columns = sqlite3_column_count(statement); sqlite3_step(statement) == SQLITE_ROW; ++rows)
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
        sqlite3_finalize(statement);
        return rows;
    }

    int readServer() const
    {
        // PostgreSQL wants numbered places: "between ? and ? and objedn.popis_nakl like ?" becomes
        // "between $1 and $2 and objedn.popis_nakl like $3". Each question mark is taken for a
        // place, so the SQL may not hold one inside a literal.
        QString sql = m_sql;
        for (int place = 1; sql.contains(u'?'); ++place)
            sql.replace(sql.indexOf(u'?'), 1, "$" + QString::number(place));
        // `texts` owns the bytes that `values` points into, so it has to stay alive until the
        // statement has been sent.
        std::vector<QByteArray> texts;
        std::vector<const char*> values;
        for (const QString& value : m_values)
            texts.push_back(value.toUtf8());
        for (const QByteArray& text : texts)
            values.push_back(text.constData());
        // No parameter types are given, so the server infers them from the columns, and a text
        // such as 2024-01-01 is read as a date. The whole result is in memory before the first
        // cell is fetched.
        PGresult* result = PQexecParams(m_server.get(), qUtf8Printable(sql), static_cast<int>(values.size()), nullptr,
                                        values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK)
            throw Error(ErrorCode::Database, PQresultErrorMessage(result));
        const int rows = PQntuples(result), columns = PQnfields(result);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(PQgetvalue(result, row, column));
        PQclear(result);
        return rows;
    }

    QString m_sql;
    QStringList m_values;
    std::shared_ptr<sqlite3> m_sqlite;
    std::shared_ptr<PGconn> m_server;
};

COMPARISON(designerQuery)
{
    Desk desk(bigOffice(), {{"FMZPR_POHL", [](auto&) { return "Dotazy"; },
                             [](Workspace& in, auto&) { return std::make_unique<tq_forms::QueryWindow>(in); }}});
    Database& db = desk.context.db;
    for (const Table* table : {&tq_forms::filtryTable(), &tq_forms::pohledyTable()})
        tq_forms::ensureTable(db, *table);
    // Both tables are emptied because the filter is read back below as the first row of its table.
    db.remove(tq_forms::filtryTable(), {});
    db.remove(tq_forms::pohledyTable(), {});

    // Takes up to 39 other columns and puts popis_nakl last, so the column that the filter tests
    // is sure to be among them. In `vyber` each column ends with a carriage return, the last entry
    // being "OBJEDN.POPIS_NAKL\r".
    QStringList columns;
    for (const Field& field : ObjednRow::table().fields)
        if (columns.size() < 39 && field.name != "popis_nakl")
            columns << field.name;
    columns << "popis_nakl";
    QString vyber;
    for (const QString& column : columns)
        vyber += "OBJEDN." + column.toUpper() + u'\r';
    const int year = GeneratedOffice::lastYear;
    db.insert(
        tq_forms::pohledyTable(),
        {{"vlastnik", desk.context.uz_cislo}, {"tabulka", "OBJEDN"}, {"typ", "V"}, {"nazev", "Rok"}, {"vyber", vyber}});
    // The filter stores its dates as day.month.year, while the hand-written query below binds the
    // same days as year-month-day.
    const QString from = QString("1.1.%1").arg(year), to = QString("31.12.%1").arg(year);
    db.insert(tq_forms::filtryTable(),
              {{"vlastnik", desk.context.uz_cislo},
               {"tabulka", "OBJEDN"},
               {"typ", "V"},
               {"nazev", "Rok do Žiliny"},
               {"filtr", tq_forms::writeFilterMemo({{"", "", "OBJEDN.DATUM", 7, from, to, ""},
                                                    {"AND", "", "OBJEDN.POPIS_NAKL", 7, "ži", "", ""}})}});

    // The cast that follows relies on the factory given to the desk above, which makes a
    // QueryWindow for this key.
    const Driver window = desk.workspace.open("FMZPR_POHL");
    auto& query = static_cast<tq_forms::QueryWindow&>(window.window());
    // Handling the events after the click brings the work that the click has queued into the
    // measured time.
    const auto run = [&] {
        window.click("provest");
        QCoreApplication::processEvents();
    };
    const HandWritten floor(bigOffice().location(),
                            "select objedn." + columns.join(", objedn.")
                                + " from objedn where objedn.datum between ? and ? and objedn.popis_nakl like ?"
                                  " order by objedn.id",
                            {QString("%1-01-01").arg(year), QString("%1-12-31").arg(year), "%Ži%"});
    // The result grid is looked at only after a first run. Comparing the sizes guards the ratios:
    // if the filter's "ži" and the hand-written "%Ži%" found different numbers of rows, the times
    // would not be comparable.
    run();
    if (!query.resultGrid() || query.resultGrid()->cursor().size() != floor.read())
        throw Error(ErrorCode::Internal, "The designer and the hand-written query differ.");
    {
        // Runs the designer without its window. The condition is built from the stored memo, read
        // back and parsed, so it is the one that the saved filter yields.
        tq_forms::DesignerAccess access(desk.context);
        const tq_forms::DesignerRun designer(access, tableNamed("objedn"));
        const auto lines = tq_forms::readFilterMemo(db.fetch(Query(tq_forms::filtryTable()))[0].text("filtr"));
        const auto condition = tq_forms::conditionOf(lines, designer.fields(), tableNamed("objedn"), {});
        bench.compare({"its query alone", [&] { designer.run(vyber, {}, condition); }},
                      {"the same rows through the engine's own interface", [&] { floor.read(); }});
        // Puts both parts of the designer's condition into a plain query, so that the gap to the
        // row above shows what the designer adds around the fetch.
        Query plain(ObjednRow::table());
        plain.columns(columns)
            .filter(condition.superset)
            .filter(condition.criterion.compile(ObjednRow::table()).condition);
        bench.compare({"its SQL part alone", [&] { db.fetch(plain); }},
                      {"the same rows through the engine's own interface", [&] { floor.read(); }});
        // Here the condition is the floor's own, written out, which leaves the cost of the
        // program's reader over the bare engine.
        Query exact(ObjednRow::table());
        exact.columns(columns).filter(where("objedn.datum between ? and ? and objedn.popis_nakl like ?",
                                            QDate(year, 1, 1), QDate(year, 12, 31), "%Ži%"));
        bench.compare({"the hand-written query through the program's reader", [&] { db.fetch(exact); }},
                      {"the same rows through the engine's own interface", [&] { floor.read(); }});
    }
    bench.compare({"a view of 40 columns over a year's orders with a saved filter", run},
                  {"the same rows through the engine's own interface", [&] { floor.read(); }}, 2);
}

} // namespace
} // namespace kovanta
