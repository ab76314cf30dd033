/*
 * Plays one user of the load test by picking a random job and saving its result in a database that
 * other processes change too. The four jobs prepare their work and hand the save to persist(),
 * which repeats it while the data is locked or the server is away. A job writes its journal entry
 * after persist() has returned true, so a process killed in between leaves a stored row without an
 * entry.
 */
#include "load/clerk.h"

#include "invoicing/rules/invoice_draft.h"
#include "platform/files/files.h"

#include <QDeadlineTimer>
#include <QThread>

namespace kovanta {

// The file is opened and closed for each entry, so that no entry waits in the buffer of a process
// that may be killed.
void Journal::add(const QString& kind, const QString& detail) const
{
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QString(kind + u':' + detail + u'\n').toUtf8());
}

QStringList Journal::entries(const QString& kind) const
{
    QStringList details;
    for (const QString& line : QString::fromUtf8(tryReadFile(m_path).value_or("")).split(u'\n'))
        if (line.startsWith(kind + u':'))
            details << line.sliced(kind.size() + 1);
    return details;
}

Clerk::Clerk(const Office& office, const ObjednRow& pattern, int number)
    : m_station(office), m_journal(office), m_pattern(pattern), m_number(number), m_dice(number)
{
    m_context.uz_datum = pattern.datum;
}

void Clerk::doSomething()
{
    // Saving an order has three of the seven places, so that new orders keep coming for
    // invoiceOrders(), which takes up to three at a time.
    constexpr std::array jobs{&Clerk::saveOrder,     &Clerk::saveOrder,     &Clerk::saveOrder,    &Clerk::invoiceOrders,
                              &Clerk::invoiceOrders, &Clerk::invoiceByHand, &Clerk::cancelInvoice};
    (this->*jobs[roll(jobs.size())])();
}

/// False when the save was refused for a reason that does not pass, such as an order that is already invoiced.
bool Clerk::persist(const std::function<bool()>& save)
{
    int refusals = 0;
    for (const QDeadlineTimer patience(std::chrono::minutes(2)); !patience.hasExpired();) {
        m_journal.add("try");
        try {
            if (save())
                return true;
            const QString said = m_station.prompts.takeSaid();
            // A lock passes, so the loop tries again at once. A refusal with any other text than
            // "již byla" fails the test.
            if (!said.contains("nepodařilo uzamknout")) {
                EXPECT_THAT(said, HasText("již byla"));
                return false;
            }
            m_journal.add(++refusals == 1 ? "busy" : "busy again");
        } catch (const Error& error) {
            if (error.code() != ErrorCode::Connection)
                throw;
            // The text tells the user not to save again, so the save counts as done and the caller
            // journals it. Repeating it could store the same mark twice.
            if (error.message().contains("Neukládejte"))
                return true;
            m_journal.add("away");
            QThread::msleep(50);
        }
    }
    ADD_FAILURE() << "A save never got its turn.";
    return false;
}

void Clerk::saveOrder()
{
    Objednavka order(m_context, m_pattern.id);
    order.detach();
    order.id_fa = 0;
    order.pozn = newMark();
    order.mno_prep = 1;
    order.cena_zak = Decimal::fromUnits(100'000 + roll(5'000'000), 2);
    if (persist([&] { return order.Ulozeni(); }))
        m_journal.add("order", order.pozn);
}

/// All clerks reach for the oldest free orders, so that they often want the same ones.
void Clerk::invoiceOrders()
{
    QList<Id> orders;
    for (const Row order : m_context.db.fetch(Query("objedn").filter(where("id_fa = 0")).limit(1 + roll(3))))
        orders << order.integer("id");
    InvoiceDraft draft(m_context);
    if (orders.isEmpty() || !draft.startFromOrders(orders, orders.size() > 1))
        return;
    draft.faktura.text = newMark();
    if (persist([&] { return draft.faktura.Ulozeni(); }))
        m_journal.add("invoice", draft.faktura.text);
}

void Clerk::invoiceByHand()
{
    InvoiceDraft draft(m_context);
    draft.startManual();
    draft.takeCustomer(m_pattern.id_zakaz);
    draft.faktura.text = newMark();
    // From 0.01 to 5000.00, because expectToAddUp() in the load test wants an amount above zero.
    draft.faktura.castka2 = Decimal::fromUnits(1 + roll(500'000), 2);
    draft.amountsChanged();
    if (persist([&] { return draft.faktura.Ulozeni(); }))
        m_journal.add("invoice", draft.faktura.text);
}

void Clerk::cancelInvoice()
{
    const auto invoice = m_context.db.first<FakturyRow>(where("not stornovano and not je_storno"));
    const auto cancel = [&] {
        // Set anew for each attempt, because an earlier one may have used up the answer.
        m_station.prompts.answers = {Answer::Yes};
        return Faktura(m_context).Storno(invoice->id);
    };
    if (invoice && persist(cancel))
        m_journal.add("cancel", QString::number(invoice->id));
}

} // namespace kovanta
