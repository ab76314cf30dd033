/*
 * Puts the card of one partner together from its pages. The general page and the delivery address
 * edit the same `m_edit.partner`, while the archive pages run their own queries by the partner's
 * id.
 */
#include "partners/windows/card/fmzak1.h"

#include "partners/rules/own_firm.h"
#include "ui/controls/place_boxes.h"

namespace kovanta {

FmZak1::FmZak1(Workspace& workspace, const PartnerCard& request)
    : CardWindow(workspace, "fmzak1"), m_firm(firstFirm(db())), m_edit(context(), request.partner),
      m_general(*this, m_edit, m_firm), m_orders(*this, request.partner, m_firm),
      m_invoices(*this, request.partner, m_firm)
{
}

bool FmZak1::Init()
{
    // Id 0 means that no partner was loaded. This is tested before any box is tied to the record,
    // and false is returned after the message.
    if (m_edit.partner.id == 0) {
        prompts().stop(m_edit.missingMessage());
        return false;
    }
    bind(m_edit.partner);
    setContent(Column{
        Tabs{
            {"Obecné informace", m_general.content()},
            {"Archiv objednávek", m_orders.content()},
            {"Archiv faktur", m_invoices.content()},
            {"Doručovací adresa", deliveryAddress()},
        },
        cardButtons(),
    });
    setPreferredSize(1240, 600);
    // This has to come after `setContent`: `firstBox` follows a pointer that is null until
    // `m_general.content()` has run.
    startIn(m_general.firstBox());
    return true;
}

Item FmZak1::deliveryAddress()
{
    ZakazRow& partner = m_edit.partner;
    const Form address{
        field(partner.nazev1_dor).label("Název 1"),
        field(partner.nazev2_dor).label("Název 2"),
        field(partner.ulice_dor).label("Ulice"),
        add<PostCodeAndTown>(partner.psc_dor, partner.mesto_dor, m_firm).label("PSČ,město"),
    };
    return Line{address, wide(Stretch(), 2)};
}

} // namespace kovanta
