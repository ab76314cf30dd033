#pragma once

#include "invoicing/rules/invoice_draft.h"
#include "support/office.h"
#include "support/sample_invoices.h"

#include <gmock/gmock.h>

namespace kovanta {

/// An office with a firm and partners, ready to invoice.
class InvoiceTest : public OfficeTest
{
protected:
    /// 2.5 t at 1,234.50 with a toll of 350.
    ObjednRow addOrderWithToll(const NamedValues& changes = {})
    {
        ObjednRow order = sample.addOrder({{"mno_prep", 2.5_d}, {"jm_prep", "t"}, {"cena_zak", 1234.50_d}});
        db.update<ObjednRow>(order.id, changes);
        order = *db.find<ObjednRow>(order.id);
        addRow<MytneRow>(db, {{"id_obj", order.id}, {"popis", "Mýtné D1"}, {"castka", 350}, {"mena", order.mena_zak}});
        return order;
    }

    /// Several orders make a collective invoice.
    std::unique_ptr<InvoiceDraft> draftOf(const QList<Id>& orders)
    {
        auto draft = std::make_unique<InvoiceDraft>(context);
        EXPECT_TRUE(draft->startFromOrders(orders, orders.size() > 1));
        return draft;
    }

    /// The five parts and the total.
    static QString amountsOf(const FakturyRow& invoice)
    {
        QStringList texts;
        for (const char* name : {"castka0", "castka1", "castka2", "dph1", "dph2", "castka"})
            texts.append(RecordView(invoice).value(name).decimal().toString(2));
        return texts.join(u' ');
    }

    FakturyRow stored(Id invoice) { return db.find<FakturyRow>(invoice).value(); }
    Id invoiceOf(Id order) { return db.find<ObjednRow>(order)->id_fa; }

    SampleData sample{db};
};

/// For a text that a QString must hold.
MATCHER_P(Says, text, "")
{
    return arg.contains(QString(text));
}

} // namespace kovanta
