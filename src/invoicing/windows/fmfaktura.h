#pragma once

#include "invoicing/rules/invoice_draft.h"
#include "invoicing/rules/requests.h"
#include "ui/base/child_window.h"

namespace kovanta {

class PartnerBox;

/// Issues an invoice for `orders` or, of `type` manual, by hand; with an `id` it corrects that stored invoice.
class FmFaktura : public ChildWindow
{
public:
    FmFaktura(Workspace& workspace, const InvoiceCard& request);
    bool Init() override;

private:
    bool start();
    Item invoicePage();
    Item customerBlock();
    Item termsBlock();
    Item amountsBlock();
    Item textsPage();
    Item tollsPage();
    Item linesBlock();
    Item buttons();

    void readSeries();
    void customerChanged(const PartnerBox& box);
    /// A box that the check may send the user to.
    Editor& checked(Editor& box);
    bool kontrola();
    bool holdsUserEdits() override;
    void escape() override { leaveOnEscape(); }
    QStringList linesTyped() const;

    const InvoiceCard m_request;
    InvoiceDraft m_draft;
    Faktura& m_invoice = m_draft.faktura;
    Cursor m_tolls;
    Options m_series;
    // What the customer block holds, before the invoice takes it.
    Id m_customer = 0;
    Id m_branch = 0;
    int m_language = 0;
    QHash<QString, Editor*> m_checkedBoxes;
    /// The invoice and its customer as the window showed them first.
    FakturyRow m_opened;
    std::pair<Id, Id> m_openedCustomer;
    QStringList m_openedLines;
};

} // namespace kovanta
