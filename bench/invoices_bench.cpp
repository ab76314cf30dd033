/*
 * Measures the windows with long lists in time and in memory. Each invoice archive is opened until
 * painted and may take 1.5 times as long as its own query through the engine's C interface. For
 * memory, the growth of a fresh process that opens four lists is set against the size of the data
 * in them.
 */
#include "big_office.h"
#include "desk.h"
#include "invoicing/rules/archive/issued_archive.h"
#include "invoicing/rules/archive/received_archive.h"
#include "native_query.h"
#include "orders/rules/list/order_list.h"
#include "partners/rules/partner_register.h"

namespace kovanta {
namespace {

COMPARISON(invoiceArchives)
{
    Desk desk(bigOffice());
    const NativeReader native(bigOffice().location());
    // The query is copied into the function because the Timed outlives this call.
    const auto floorOf = [&](const Query& query) {
        return Timed{"its query through the engine's C interface", [&native, query] { native.read(query); }};
    };
    bench.compare(desk.opening("the archive of 150,000 issued invoices on screen", "FMFAKTURY"),
                  floorOf(IssuedArchive::query(desk.context.frm_app)), 1.5);
    bench.compare(desk.opening("the archive of 200,000 received ones on screen", "FMPRIJFA"),
                  floorOf(ReceivedArchive::query(desk.context.frm_app)), 1.5);
}

/// The UTF-8 bytes of its texts and eight bytes for every other cell.
double megabytesOf(const Rows& rows)
{
    // A row with the text "Žatec" and one number counts 14 bytes: 6 for the text, as Ž takes two,
    // and 8 for the number.
    qint64 bytes = 0;
    for (int column = 0; column < std::ssize(rows.fields()); ++column) {
        const bool isText = rows.fields()[column].isText();
        for (int row = 0; row < rows.size(); ++row)
            bytes += isText ? rows.value(row, column).text().toUtf8().size() : 8;
    }
    return bytes / 1e6;
}

COMPARISON(memoryOfLists)
{
    const GeneratedOffice& office = bigOffice();
    Workstation station(office);
    Context& context = station.context;
    double data = 0;
    for (const Query& query : {partnerList(), orderListQuery(context.frm_app, GeneratedOffice::lastYear),
                               IssuedArchive::query(context.frm_app), ReceivedArchive::query(context.frm_app)})
        data += megabytesOf(context.db.fetch(query));
    // Fresh processes keep the rows fetched above out of the peaks. With peaks of 100 and 400 MB
    // and 150 MB of data, the ratio would be 300 / 150 = 2, just at the bound.
    const double alone = Bench::peakMegabytesOpening(office.folder(), {});
    const double withLists = Bench::peakMegabytesOpening(office.folder(), {"FMZAK", "FMOBJ", "FMFAKTURY", "FMPRIJFA"});
    bench.compareMemory(QString("peak with the four lists, above %1 MB alone").arg(alone, 0, 'f', 0), withLists - alone,
                        "their data: UTF-8 texts, 8 B a cell", data, 2);
}

} // namespace
} // namespace kovanta
