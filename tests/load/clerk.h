#pragma once

#include "support/office.h"
#include "support/sample_data.h"

#include <random>

namespace kovanta {

/// What the clerks have been told, in a file that outlives a killed one.
class Journal
{
public:
    explicit Journal(const Office& office) : m_path(office.folder() + "/journal") {}

    void add(const QString& kind, const QString& detail = {}) const;
    /// The details of the entries of one kind.
    QStringList entries(const QString& kind) const;

private:
    QString m_path;
};

/// A user who saves orders, invoices them and cancels invoices without a pause, and saves again when he is refused.
/// He journals each "order" and "invoice" by the mark that he typed into it, each "cancel" by the invoice's id, and
/// each "try", with those that found the data "busy", "busy again" or the server "away".
class Clerk
{
public:
    Clerk(const Office& office, const ObjednRow& pattern, int number);

    void doSomething();

private:
    void saveOrder();
    void invoiceOrders();
    void invoiceByHand();
    void cancelInvoice();

    bool persist(const std::function<bool()>& save);
    QString newMark() { return QString("%1-%2").arg(m_number).arg(++m_marks); }
    int roll(int sides) { return static_cast<int>(m_dice() % sides); }

    Workstation m_station;
    Context& m_context = m_station.context;
    Journal m_journal;
    ObjednRow m_pattern;
    int m_number;
    int m_marks = 0;
    std::mt19937 m_dice;
};

} // namespace kovanta
