/*
 * Checks which orders the order list and its reports show, how they are summed and coloured, and
 * what the list's commands do to them. A case stores orders first, then opens an OrderList or
 * calls report(), and compares rows as short texts made by textOf. Commands such as deleteOrder
 * take the list itself, ask through the prompts and must leave database and list in agreement.
 * Reports depend on the fixture's selection and listsYear, which a case changes before asking for
 * one.
 */
#include "orders/rules/list/list_commands.h"
#include "orders/rules/list/stav_objednavky.h"
#include "orders/rules/statistics/order_reports.h"
#include "platform/values/mask.h"
#include "support/office.h"
#include "support/sample_data.h"

namespace kovanta {
namespace {

/// The columns of each row divided by "|", the rows by "; ".
QString textOf(const Rows& rows, const QStringList& columns)
{
    QStringList lines;
    for (const Row row : rows) {
        QStringList cells;
        // Cells are compared as formatted text, which is why expectations hold decimal commas and
        // Ano or Ne.
        for (const QString& column : columns)
            cells << formatValue(row.value(column));
        lines << cells.join(u'|');
    }
    return lines.join("; ");
}

class OrderListTest : public OfficeTest
{
protected:
    // Series 0 makes an invoice outside any series; the reports group it under "Faktury".
    Id addInvoice(Id series = 0) { return addRow<FakturyRow>(db, {{"cislo", 7}, {"id_crada", series}}).id; }
    Rows report(OrderReport kind) { return orderReport(context, kind, selection, listsYear).data.rows; }

    SampleData sample{db};
    OrderSelection selection{context.uz_datum};
    int listsYear = 0;
};

TEST_F(OrderListTest, ShowsBranchesInvoicesAndEachFirmsFormOfNumber)
{
    const Id branch = addRow<PobockyRow>(db, {{"nazev1", "Sklad"}}).id;
    // The customer's branch replaces his name in the list. No branch has id 99, so the carrier's
    // name is empty, but the order must still appear.
    const Id order =
        sample.addOrder({{"id_zakaz_p", branch}, {"id_dopr_p", 99}, {"id_fa", addInvoice()}, {"palety", 2}}).id;
    addRow<PrijFaRow>(db, {{"id_obj", order}, {"cislo_fa", "Z"}, {"uhrazeno", true}});
    // Stored second although "A" sorts before "Z": the list shows the invoice entered first, with
    // its paid flag.
    addRow<PrijFaRow>(db, {{"id_obj", order}, {"cislo_fa", "A"}});
    addOrder(db, addFirm(db, {{"cis_obj", 1}}), 0, sample.carrier.id, {{"datum", QDate(2024, 12, 31)}});
    // One day past the year that the list holds, so it must be missing, while 31 December is still
    // included.
    sample.addOrder({{"datum", QDate(2025, 1, 1)}});

    OrderList list(context);
    EXPECT_EQ(textOf(list.cursor().shown(), {"nazev_z", "nazev1", "faktura", "prij_fa", "pf_uhr", "text_pal"}),
              "|Autodoprava Čermák|0||Ne|; Sklad||7|Z|Ano|ANO");
    EXPECT_EQ(list.numbers().labelOf(list.cursor()[0]) + list.numbers().labelOf(*list.cursor().current()),
              "OB12/24OB000012/03/24");
}

TEST_F(OrderListTest, AfterASaveTheListStandsOnTheSavedOrderOrOnNoRow)
{
    const Id first = sample.addOrder().id;
    const Id second = sample.addOrder().id;
    OrderList list(context);
    list.cursor().seek("id", first);
    list.refresh_p_objedn(second);
    EXPECT_EQ(list.current(), second);

    // An order of the previous year is not in the list, so refreshing to it leaves no current row:
    // position −1 and current() 0, with both rows still there.
    const Id lastYears = sample.addOrder({{"datum", context.uz_datum.addYears(-1)}}).id;
    list.refresh_p_objedn(lastYears);
    EXPECT_EQ(std::pair(list.cursor().position(), list.cursor().size()), std::pair(-1, 2));
    EXPECT_EQ(list.current(), 0);
    list.cursor().setPosition(0);
    EXPECT_EQ(list.current(), first);
}

TEST_F(OrderListTest, ARestrictedUserSeesOnlyHisDispatchersOrdersInTheListAndInEveryReport)
{
    sample.addOrder({{"provize", 1}});
    const DispRow own = addDispatcher(db, "Karel", {{"pov_disp", "2"}});
    sample.addOrder({{"id_disp", own.id}, {"provize", 20}});
    // The amounts 1, 20 and 300 reveal from a sum which orders were counted. The list keeps the
    // cancelled one, 20 + 300; the reports leave it out.
    sample.addOrder({{"id_disp", own.id}, {"provize", 300}, {"storno", true}});
    context.osecurity.dispatcher = own.id;
    EXPECT_EQ(OrderList(context).cursor().shown().sum("provize"), 320);
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_EQ(report(OrderReport(kind)).sum("provize"), 20) << kind;
}

TEST_F(OrderListTest, ColoursAndTheLateFilterFollowTheTermForInvoices)
{
    const QDate early(2024, 2, 1);
    sample.addOrder({{"datum", early}});
    sample.addOrder({{"datum", early}, {"storno", true}});
    sample.addOrder({{"datum", early}, {"id_dopr", addPartner(db, "Vlastní", {{"ne_prij_fa", true}}).id}});
    sample.addOrder({{"datum", early}, {"prij_cas", 8000}, {"ruc_vyres", true}});
    // Exactly ten days old with a term of ten days, so it is not late yet and stays white.
    sample.addOrder({{"datum", context.uz_datum.addDays(-10)}});
    sample.set({{"dny_fa", 10}, {"b_obj_st", 1}, {"b_obj_vy", 2}});
    OrderList list(context);
    const auto colours = [&] {
        QList<qint64> numbers;
        for (const Row order : list.cursor().shown())
            numbers << StavObjednavky(order).colour(sample.firm, context.uz_datum);
        return numbers;
    };
    constexpr qint64 white = 0xffffff;
    EXPECT_EQ(colours(), (QList<qint64>{0xc0c0ff, 0x00c0c0, white, white, white}));
    // Changes the row in memory that colour() is given, not the stored settings. Without a term
    // the late order turns white, and the cancelled and resolved ones take the two colours set in
    // the settings.
    sample.firm.dny_fa = 0;
    EXPECT_EQ(colours(), (QList<qint64>{white, 1, white, 2, white}));
    list.showLackingInvoices();
    EXPECT_EQ(list.cursor().size(), 3);
    EXPECT_EQ(list.cursor().position(), 2);
}

TEST_F(OrderListTest, AnEditedNoteKeepsItsTail)
{
    // The note has 155 characters and the list's column shows its beginning. Editing replaces that
    // part and must keep the ending. A value differing merely in case, ANO for ano, is not
    // written.
    const Id order = sample.addOrder({{"pozn", QString(149, u'ž') + " konec"}, {"pal_vrac", "ano"}}).id;
    OrderList list(context);
    list.edit(0, "poznamka", "začátek");
    list.edit(0, "pal_vrac", "ANO");
    EXPECT_EQ(db.find<ObjednRow>(order)->pozn + db.find<ObjednRow>(order)->pal_vrac, "začátek konecano");
    EXPECT_EQ(list.cursor()[0].text("poznamka"), "začátek konec");
}

TEST_F(OrderListTest, AnOrderInvoicedWhileTheQuestionStandsIsNeitherCancelledNorDeleted)
{
    const Id order = sample.addOrder().id;
    OrderList list(context);
    Workstation other(office);
    // Runs while the question is open, so the invoice arrives after the command has looked at the
    // order and before it writes.
    prompts.whileAsking = [&](const Message&) { other.context.db.update<ObjednRow>(order, {{"id_fa", 90}}); };
    for (const auto command : {toggleCancelled, deleteOrder}) {
        db.update<ObjednRow>(order, {{"id_fa", 0}});
        prompts.answers = {Answer::Yes};
        command(list);
        EXPECT_TRUE(prompts.takeSaid().endsWith("Není proto možné objednávku stornovat."));
        // value() also requires that the row still exists, which covers the deleting command.
        EXPECT_FALSE(db.find<ObjednRow>(order).value().storno);
    }
    EXPECT_TRUE(ordersToInvoice(list).orders.isEmpty());

    prompts.whileAsking = {};
    db.update<ObjednRow>(order, {{"id_fa", 0}});
    prompts.answers = {Answer::Yes, Answer::Yes};
    toggleResolved(list);
    EXPECT_TRUE(db.find<ObjednRow>(order)->ruc_vyres && list.cursor()[0].flag("ruc_vyres"));
    deleteOrder(list);
    EXPECT_EQ(db.count<ObjednRow>() + list.cursor().size(), 0);
}

TEST_F(OrderListTest, ACollectiveInvoiceTakesTheMarkedRowsThatAreShown)
{
    const Id first = sample.addOrder({{"dat_nakl", QDate(2024, 3, 1)}}).id;
    // "KČ" must count as the home currency, and 31 March as inside the range marked below.
    const Id last = sample.addOrder({{"dat_nakl", QDate(2024, 3, 31)}, {"mena_zak", "KČ"}}).id;
    sample.addOrder({{"mena_zak", "EUR"}, {"ruc_vyres", true}});
    sample.addOrder({{"id_fa", addInvoice()}});
    sample.addOrder({{"id_zakaz", sample.carrier.id}});
    const Id later = sample.addOrder({{"dat_nakl", QDate(2024, 4, 1)}}).id;
    OrderList list(context);
    // With nothing marked, the current row alone is offered, not as a collective invoice.
    EXPECT_EQ(ordersToInvoice(list).orders, QList{later});
    EXPECT_FALSE(ordersToInvoice(list).collective);

    list.markUninvoiced(sample.customer.id, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(ordersToInvoice(list).orders.isEmpty());
    EXPECT_TRUE(prompts.takeSaid().startsWith("Pro hromadnou fakturu"));
    // The order in EUR prevents a common invoice. It is resolved, so this filter hides it, and the
    // marks that remain visible can be invoiced together; they also outlive a reload.
    list.showUnresolved();
    list.reload();
    EXPECT_EQ(ordersToInvoice(list).orders, (QList{first, last}));
    list.refresh_p_objedn();
    EXPECT_FALSE(ordersToInvoice(list).collective);
}

TEST_F(OrderListTest, SummariesRoundOnlyTheirSums)
{
    // Each order is worth 0.01 × 25.4 × 2 = 0.508, shown as 0,51. Three give 1.524 and thus 1,52,
    // whereas adding rounded rows would give 1,53.
    const NamedValues odd{
        {"cena_zak", 0.01_d}, {"kurz_zak", 25.4_d}, {"mno_prep", 2}, {"cena_myto", 10}, {"spz1", "B"}};
    sample.addOrder(odd);
    sample.addOrder(odd);
    sample.addOrder(odd);
    EXPECT_EQ(textOf(report(OrderReport::Journal), {"kc_zak", "dle_rad"}), "0,51|Ne; 0,51|Ne; 0,51|Ne");
    EXPECT_EQ(textOf(report(OrderReport::ByCustomer), {"popis", "pocet", "castka"}), "Pivovar Hora a.s.|3|1,52");
    EXPECT_EQ(textOf(report(OrderReport::ByVehicle), {"fakturace", "myto"}), "0,76|30,00");

    sample.addOrder({{"id_fa", addInvoice()}, {"spz1", "A"}});
    sample.addOrder({{"id_fa", addInvoice(sample.firm.id_crady_f)}});
    EXPECT_EQ(textOf(report(OrderReport::ByCarrierAndPlate), {"spz1", "castka"}), "B|48000,00; |8000,00; A|8000,00");
    EXPECT_EQ(textOf(report(OrderReport::ByInvoiceSeries), {"popis"}), " Nevyfakturováno; Faktury; Standardní řada");
    EXPECT_EQ(report(OrderReport::Journal)[0].text("popis_rada"), " Nevyfakturováno");
}

TEST_F(OrderListTest, MonthFiltersTakeTheListsYearAndIncludeTheirBounds)
{
    // The dates lie on and just outside the bounds; the order without a loading date must not
    // match a month filter either.
    for (const QDate day : {QDate(2023, 2, 28), QDate(2023, 3, 1), QDate(2023, 5, 31), QDate(2024, 4, 1), QDate()})
        sample.addOrder({{"dat_nakl", day}});
    listsYear = 2023;
    // An empty lower bound leaves the range open at the start, and the description then prints
    // nothing before the dash.
    selection.vyst = {true, {}, context.uz_datum};
    selection.nakl = {.byMonth = true, .fromMonth = 3, .toMonth = 5};
    EXPECT_EQ(textOf(report(OrderReport::Journal), {"dat_nakl"}), "01.03.2023; 31.05.2023");
    EXPECT_EQ(selection.Popis_podminky(2023), "MĚSÍC NAKLÁDKY: 3/2023 - 5/2023, DATUM VYSTAVENÍ:  - 05.03.2024");
    selection.firm = addFirm(db).id;
    EXPECT_TRUE(report(OrderReport::Journal).isEmpty());
}

} // namespace
} // namespace kovanta
