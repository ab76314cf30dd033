#include "bare_query.h"
#include "big_office.h"
#include "desk.h"
#include "invoicing/rules/archive/issued_archive.h"
#include "invoicing/rules/archive/received_archive.h"

#include <malloc.h>

namespace kovanta {
namespace {

COMPARISON(invoiceArchives)
{
    Desk desk(bigOffice());
    const BareReader bare(bigOffice().location());
    const auto floorOf = [&](const Query& query) {
        return Timed{"its query through bare Qt SQL", [&bare, query] { bare.read(query); }};
    };
    bench.compare(desk.opening("the archive of 150,000 issued invoices on screen", "FMFAKTURY"),
                  floorOf(IssuedArchive::query(desk.context.frm_app)), 2.5);
    bench.compare(desk.opening("the archive of 200,000 received ones on screen", "FMPRIJFA"),
                  floorOf(ReceivedArchive::query(desk.context.frm_app)), 2.5);
}

COMPARISON(memoryOfLists)
{
    Desk desk(bigOffice());
    // What the generator and earlier comparisons have freed is not held against the lists.
    malloc_trim(0);
    for (const char* list : {"FMZAK", "FMOBJ", "FMFAKTURY", "FMPRIJFA"})
        desk.show(list);
    bench.limitMemory("the program with all four lists open", 500);
}

} // namespace
} // namespace kovanta
