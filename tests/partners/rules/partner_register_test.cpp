/*
 * Checks the rules for partners directly on the database, without windows: numbering, deletion,
 * saving with the detail lists, the agent's commission and the refreshing of an open list. Changes
 * made by others are played by a Workstation on the same office or by a direct write between
 * loading and saving. Writes that must succeed whole or not at all run inside
 * expectNoTraceOfFailures, and the rows are read after it.
 */
#include "orders/rules/partner_orders.h"
#include "partners/rules/partner_edit.h"
#include "partners/rules/partner_register.h"
#include "support/failing_statements.h"
#include "support/office.h"
#include "support/sample_data.h"

#include <thread>

namespace kovanta {
namespace {

class PartnerRegisterTest : public OfficeTest
{
protected:
    // The sample already holds a customer and a carrier, so the register starts with two partners.
    SampleData sample{db};
};

} // namespace

TEST_F(PartnerRegisterTest, WorkstationsAddingAtOnceGetDifferentNumbers)
{
    constexpr int each = 15;
    // Each thread builds its own workstation, so the two compete through the shared database and
    // not through one context.
    const auto addSome = [this] {
        Workstation other(office);
        // A call that brings no new partner is tried again, up to 150 tries for 15 partners, so a
        // lasting failure ends the loop instead of hanging the test.
        for (int added = 0, tries = 0; added < each && tries < 10 * each; ++tries)
            added += createPartner(other.context).isNew;
    };
    {
        // A jthread joins when it is destroyed, so the closing brace makes sure both have finished
        // before the numbers are read.
        const std::jthread first(addSome), second(addSome);
    }
    QSet<qint64> numbers;
    for (const Row partner : db.fetch(partnerList()))
        numbers.insert(partner.integer("cislo"));
    // Equal numbers merge in the set, so one duplicate, or one partner not added, gives less than
    // 2 + 2 * 15 = 32.
    EXPECT_EQ(numbers.size(), 2 + 2 * each);
}

TEST_F(PartnerRegisterTest, APartnerGoesWithHisDetailsUnlessDocumentsNameHim)
{
    const ZakazRow idle = addPartner(db, "Nečinný");
    for (const char* detail : {"pobocky", "vozidla", "ucty_zak", "zakaz_ozn"})
        db.insert(tableNamed(detail), {{"id_zakaz", idle.id}});
    prompts.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(deletePartner(context, idle.id));
    for (const char* detail : {"pobocky", "vozidla", "ucty_zak", "zakaz_ozn"})
        EXPECT_EQ(db.count(tableNamed(detail)), 0) << detail;

    // The order appears while the question is on the screen. A look at the documents made only
    // before asking would miss it and delete a partner who is in use.
    prompts.whileAsking = [this](const Message&) { sample.addOrder(); };
    EXPECT_FALSE(deletePartner(context, sample.carrier.id));
    EXPECT_THAT(prompts.said.last(), HasText("nelze smazat"));
}

TEST_F(PartnerRegisterTest, ThePartnerAndHisListsAreStoredTogetherOrNotAtAll)
{
    const Id dropped = addRow<OznZakRow>(db, {{"ozn", "A"}}).id;
    const Id taken = addRow<OznZakRow>(db, {{"ozn", "B"}}).id;
    // The carrier starts with marking A and with a link to 999, for which no marking was created.
    for (const Id marking : {dropped, Id(999)})
        addRow<ZakazOznRow>(db, {{"id_zakaz", sample.carrier.id}, {"id_ozn", marking}});

    PartnerEdit edit(context, sample.carrier.id);
    edit.partner.tel = "777";
    // Row 1 is A, now cleared, and row 2 is B, now chosen.
    edit.markings.set(1, "vyber", false);
    edit.markings.set(2, "vyber", true);
    edit.vehicles.set(0, "spz1", "1A1");
    edit.branches.append({{"nazev1", "Sklad"}});
    edit.accounts.append({{"ucet", "1/0100"}});
    // The fax changes after the edit was loaded. Storing must write the phone and leave the fax
    // alone, hence the joined text expected below.
    db.update<ZakazRow>(sample.carrier.id, {{"fax", "mezitím"}});
    expectNoTraceOfFailures(db, [&] { edit.store(); });

    const ZakazRow stored = *db.find<ZakazRow>(sample.carrier.id);
    EXPECT_EQ(stored.tel + stored.fax, "777mezitím");
    EXPECT_EQ(db.count<ZakazOznRow>(), 2);
    // Two links in all, and both are B or 999, so A is gone, B was added and the unknown link
    // survived.
    EXPECT_EQ(db.count<ZakazOznRow>(where("id_ozn = ? or id_ozn = 999", taken)), 2) << "a dangling link stays";
    // Exactly one row in each table also rules out a store that adds its lists twice.
    for (const char* detail : {"pobocky", "vozidla", "ucty_zak"})
        EXPECT_EQ(db.count(tableNamed(detail), where("id_zakaz = ?", stored.id)), 1) << detail;
}

TEST_F(PartnerRegisterTest, TheAgentsCommissionIsReappliedWithEachOrdersOwnFirm)
{
    const DodRow withSkonto = addFirm(db, {{"sk_zak", true}});
    const Id earlier = sample.addOrder({{"datum", QDate(2024, 3, 4)}, {"provize", 1}}).id;
    const Id plain = sample.addOrder({{"sk_proc_zak", 5}}).id;
    const Id reduced = addOrder(db, withSkonto, sample.customer.id, sample.carrier.id, {{"sk_proc_zak", 5}}).id;
    expectNoTraceOfFailures(db, [&] {
        // The answer is set inside the block so that every run of it has its own Yes.
        prompts.answers = {Answer::Yes};
        reapplyAgentCommission(context, sample.customer.id, 10);
    });

    const auto commissions = [&](Id id) {
        return std::tuple(db.find<ObjednRow>(id)->provize, db.find<ObjednRow>(id)->obch_prov);
    };
    EXPECT_EQ(commissions(earlier), std::tuple(1, 0));
    EXPECT_EQ(commissions(plain), std::tuple(1800, 200));
    // Both later orders carry 5 in sk_proc_zak, but only this one belongs to a firm with sk_zak.
    // The agent gets 10 percent of 2000 in the plain order, 200, and of 1500 here, 150; the rest
    // stays in provize. The earlier order keeps its values.
    EXPECT_EQ(commissions(reduced), std::tuple(1350, 150));
}

TEST_F(PartnerRegisterTest, AnOpenListReadsAgainOnlyThePartnersSavedSinceAndShowsWhatAFreshOneWould)
{
    const auto cellsOf = [](Cursor& cursor) {
        QMap<Id, QString> cells;
        for (const Row row : cursor.all()) {
            QStringList values;
            // Numbers add their decimal value to the text, so a difference hidden by formatting
            // still shows.
            for (const auto& [name, value] : row.values())
                values << name + u'=' + value.text() + (value.isNumber() ? value.decimal().toString() : QString());
            cells.insert(row.integer("id"), values.join(u' '));
        }
        return cells;
    };
    PartnerRows list(db);
    list.rows().setPosition(0);
    int fullReadings = 0;
    const auto countFullReadings = [&] {
        db.watchStatements([&](const QString& sql) {
            // A reading is full when it selects the partners with their joins and does not limit
            // them to given ids.
            fullReadings += sql.contains(" from \"zakaz\" left join") && !sql.contains("where zakaz.id in (") ? 1 : 0;
        });
    };
    countFullReadings();
    const auto expectAsFresh = [&](const char* story) {
        list.reload();
        // The fresh list has to read every partner, so counting stops before it is built and
        // starts again after the comparison.
        db.watchStatements({});
        PartnerRows fresh(db);
        EXPECT_EQ(cellsOf(list.rows()), cellsOf(fresh.rows())) << story;
        // The map keeps one entry per id and would hide a row listed twice; the row count reveals
        // it.
        EXPECT_EQ(list.rows().rowCount(), fresh.rows().rowCount()) << story;
        countFullReadings();
    };

    const Id added = createPartner(context).id;
    expectAsFresh("a new partner");
    ASSERT_TRUE(list.rows().seek("id", added));
    db.update<ZakazRow>(added, {{"nazev1", "Autodoprava Zbiroh"}, {"obch_proc", 2.5_d}});
    expectAsFresh("a partner saved");
    Workstation other(office);
    other.context.db.update<ZakazRow>(sample.customer.id, {{"mesto", "Beroun"}});
    expectAsFresh("another workstation's save");
    // This changes no partner row, only a table joined to it, and the open list must still show
    // the new text.
    other.context.db.update<StatyRow>(db.find<ZakazRow>(sample.customer.id)->id_stat, {{"ozn", "SK"}});
    expectAsFresh("a country renamed");
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(deletePartner(context, added));
    expectAsFresh("a partner deleted");
    EXPECT_FALSE(list.rows().seek("id", added));
    EXPECT_EQ(fullReadings, 0);

    // A warning marking given meanwhile shows in a list made after it, and reads no partner again.
    const Id warning = addRow<OznZakRow>(db, {{"ozn", "W"}, {"upozorneni", true}}).id;
    addRow<ZakazOznRow>(db, {{"id_zakaz", sample.carrier.id}, {"id_ozn", warning}});
    expectAsFresh("a warning marking");
    EXPECT_EQ(fullReadings, 0);
    // The watcher refers to a local counter, while db outlives the test body, so it is removed
    // before the counter goes.
    db.watchStatements({});
    // The open list keeps the warnings it was made with, even after the reload above; only a new
    // list sees the marking.
    EXPECT_FALSE(list.isWarned(sample.carrier.id));
    EXPECT_TRUE(PartnerRows(db).isWarned(sample.carrier.id));
    EXPECT_FALSE(PartnerRows(db).isWarned(sample.customer.id));
}

} // namespace kovanta
