// The data layer on 25,000 orders: in SQLite, or on the server when run through scripts/with-postgresql.
#include "bare_query.h"
#include "data/copying/copy.h"
#include "data/cursor.h"
#include "data/numbering.h"
#include "data/schema.h"
#include "data/views.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kovanta;

namespace {

constexpr int year = 2024;

// The whole set goes in under one transaction. The remainders spread the values: order 400 gets
// 400 % 365 = 35 days after 1 January, so 5 February, and its partner is 47 + 400. Since 31 shares
// no factor with 25,000, the numbers at the end of popis_nakl are all different and out of step
// with cislo: order 1000 gets town 6 and 31,000 % 25,000 = 6000.
void fill(Database& db)
{
    const QStringList towns{"Čáslav", "Chrudim", "Hořice", "Cvikov", "Žatec", "Brno", "Ústí nad Labem"};
    Transaction transaction = db.begin({});
    for (int partner = 0; partner < 2000; ++partner)
        db.insert(ZakazRow::table(), {{"nazev1", "Doprava " + towns[partner % 7] + QString::number(partner)}});
    for (int order = 0; order < 25'000; ++order)
        db.insert(ObjednRow::table(), {{"cislo", order},
                                       {"datum", QDate(year, 1, 1).addDays(order % 365)},
                                       {"id_zakaz", 47 + order % 2000},
                                       {"id_dopr", 47 + order * 7 % 2000},
                                       {"popis_nakl", towns[order % 7] + QString::number(order * 31 % 25'000)},
                                       {"cena_zak", Decimal::fromUnits(order * 137, 2)}});
    transaction.commit();
}

// Only registers the work; it runs later, inside RunSpecifiedBenchmarks, so whatever the work
// captures by reference has to live until then. Real time is used because a server works in
// another process, whose effort this one's CPU time would miss.
void measure(const char* name, const std::function<void()>& work)
{
    const auto repeat = [work](benchmark::State& state) {
        for ([[maybe_unused]] auto pass : state)
            work();
    };
    benchmark::RegisterBenchmark(name, repeat)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark flags out of argv before Qt sees the rest.
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString server = qEnvironmentVariable("KOVANTA_TEST_SERVER");
    const DatabaseLocation location{folder.path(), server.isEmpty() ? server : server + "/postgres"};
    soubory(location);
    Database db;
    db.open(location);
    fill(db);
    const Id series = db.insert(CradyRow::table(), {{"ncislo", 1}});
    const BareReader bare(location);
    Cursor orders(db, p_objedn(year));
    orders.setPosition(0); // reads the rows
    const QStringList searched{"cislo", "nazev1", "nazev_z", "popis_nakl"};

    measure("read a year, bare Qt SQL", [&] { bare.read(p_objedn(year)); });
    measure("read a year", [&] { db.fetch(p_objedn(year)); });
    measure("sort by a text", [&] { orders.setOrder({{"popis_nakl"}}); });
    // Clears the search in each pass, or the second pass would start from rows already narrowed to
    // "c".
    measure("quick filter, first key", [&] {
        orders.setSearch({}, {});
        orders.setSearch(searched, "c");
    });
    measure("quick filter, next key", [&] { orders.setSearch(searched, "casl"); });
    measure("load an order", [&] { db.find<ObjednRow>(12'000); });
    measure("a partner's orders", [&] { db.fetch(p_objedn_zak(100)); });
    // Each pass leaves one more order behind.
    measure("number and save an order", [&] {
        Transaction save = db.begin({"objedn"});
        ObjednRow order;
        order.cislo = cisluj_doklad(db, series);
        db.insert(order);
        save.commit();
    });
    // The temporary folder lives until the end of the full statement, so it outlasts the call and
    // its removal is timed too.
    measure("snapshot for a backup", [&] { saveSnapshot(db, QTemporaryDir().path()); });
    benchmark::RunSpecifiedBenchmarks();
}
