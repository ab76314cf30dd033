/*
 * Times the list window over 20,000 partners in its two purposes, against the bare query for the
 * partners. It then times finding a row by its typed key, against typing the same key into a plain
 * box, and checks that the search sent no statement and reached the right row.
 */
#include "big_office.h"
#include "desk.h"
#include "dormant/pick/keyed_list.h"
#include "native_query.h"

namespace kovanta {
namespace {

using tq_proc::KeyedList;

/// The pick list or the code-list editor over the partners, as the code that opens them fills them.
struct PartnerList
{
    // Does all that a user waits for: adds the columns, starts the list, shows it, handles the
    // events and paints it.
    PartnerList(Context& context, DataSession& session, KeyedList::Purpose purpose)
        : list(context, session.use(ZakazRow::table(), "zakaz"), purpose)
    {
        list.pridejsl("id", "Ozn.", "9999999999", 110);
        list.pridejsl("nazev1", "Popis", {}, 310);
        list.spusti();
        list.show();
        QCoreApplication::processEvents();
        list.repaint();
    }

    KeyedList list;
};

COMPARISON(keyedLists)
{
    Desk desk(bigOffice());
    DataSession session(desk.context.db);
    const NativeReader native(bigOffice().location());
    const Timed floor{"the partners' query through the engine's C interface", [&] { native.read(Query("zakaz")); }};
    // The PartnerList is a temporary, so each timed run also closes and destroys its window.
    for (const auto& [name, purpose] :
         {std::pair("the pick list of 20,000 partners on screen", KeyedList::Purpose::Pick),
          std::pair("the code-list editor of them", KeyedList::Purpose::Edit)})
        bench.compare({name, [&, purpose] { PartnerList(desk.context, session, purpose); }}, floor, 2.5);

    // A key of the last rows, typed into the key box and sought among the rows, without a statement.
    PartnerList partners(desk.context, session, KeyedList::Purpose::Pick);
    const Driver list(&partners.list);
    // The highest id stands for the last row, which the check at the end confirms.
    const QString last = QString::number(desk.context.db.max(ZakazRow::table(), "id").integer());
    int statements = 0;
    desk.context.db.watchStatements([&](const QString&) { ++statements; });
    const auto seek = [&] {
        list.click("vloz");
        list.type(last + "\t");
    };
    QLineEdit plain;
    const Driver typing(&plain);
    bench.compare({"a key of the last partner found from the key box", seek}, {"typing it into a plain box", [&] {
                                                                                   plain.clear();
                                                                                   plain.setFocus();
                                                                                   typing.type(last + "\t");
                                                                               }});
    // Stops the counting before the check. The row index starts at 0, so the last of 20,000 rows
    // is 19,999.
    desk.context.db.watchStatements({});
    if (statements != 0 || list.currentRow("grid") != session.cursor("zakaz").size() - 1)
        throw std::runtime_error("the key box asked the database or missed the row");
}

} // namespace
} // namespace kovanta
