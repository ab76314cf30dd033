/*
 * Shows an order's attachments in a grid with buttons to add, delete, edit and open them. Adding
 * and editing happen in a separate card, and the list is read again when an attachment is reported
 * as saved. For an order that has no id yet, the new attachment is handed over through a callback.
 */
#include "orders/windows/card/attachments_page.h"
#include "orders/rules/requests.h"

#include "orders/rules/prilohy.h"
#include "ui/grid/grid.h"

namespace kovanta {

AttachmentsPage::AttachmentsPage(ChildWindow& card, const std::shared_ptr<Objednavka>& order)
    : OrderPage(card, *order), m_sharedOrder(order),
      pom_data([this] { return attachmentsOf(m_order); }, &PrilohyRow::table())
{
    card.on(context().events, &Events::attachmentSaved, [this] { NactiDataPrilohy(); });
}

Item AttachmentsPage::content()
{
    const Columns columns{{.field = "datum", .width = 70, .sortable = true},
                          {.field = "popis", .width = 250, .sortable = true},
                          {"popis_soub", 400}};
    m_grid = &add<Grid>("grdPrilohy", pom_data, columns);
    return Column{
        *m_grid,
        Line{
            button(" Vložení přílohy", "list-add", [this] { insert(); }),
            button(" Smazání přílohy", "list-remove", onCurrent(&AttachmentsPage::remove)),
            button(" Editace přílohy", "document-edit", onCurrent(&AttachmentsPage::edit)),
            button(" Otevření přílohy", "document-open", onCurrent(&AttachmentsPage::open)),
        },
    };
}

Action AttachmentsPage::onCurrent(void (AttachmentsPage::*command)(const Row&))
{
    // The command is skipped when the list has no current row, so the handlers can rely on getting
    // one.
    return [this, command] {
        m_grid->focus();
        if (const auto attachment = pom_data.current())
            (this->*command)(*attachment);
    };
}

void AttachmentsPage::insert()
{
    AttachmentCard request{.owner = m_order.id};
    if (m_order.id == 0) {
        request.unsavedOwner = &m_order;
        // The callback shares ownership of the order, because the attachment's card may still be
        // open when this page is gone. A plain reference would then dangle.
        request.onSaved = [order = m_sharedOrder](Id attachment) { adoptAttachment(*order, attachment); };
    }
    m_card.workspace().open(request);
}

void AttachmentsPage::edit(const Row& attachment)
{
    m_card.workspace().open(AttachmentCard{
        .attachment = attachment.integer("id"), .owner = m_order.id, .label = attachmentLabel(attachment)});
}

void AttachmentsPage::remove(const Row& attachment)
{
    deleteAttachment(context(), attachment);
    // Runs whether or not the user agreed to the deletion; after a refusal it merely reads the
    // same list again.
    NactiDataPrilohy();
}

void AttachmentsPage::open(const Row& attachment)
{
    // Loads the attachment anew by its id, and does nothing if it no longer exists.
    if (Prilohy stored(context()); stored.Nacti(attachment.integer("id")))
        stored.OtevreniSouboru();
}

} // namespace kovanta
