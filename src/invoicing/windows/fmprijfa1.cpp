/*
 * Edits one received invoice on a card. The constructor only keeps the request; Init() loads or
 * starts the record, remembers its first state and builds the form bound to it. save() closes the
 * window once the record has been checked and stored.
 */
#include "invoicing/windows/fmprijfa1.h"

#include "partners/controls/firm_options.h"
#include "partners/controls/partner_box.h"

namespace kovanta {

FmPrijFa1::FmPrijFa1(Workspace& workspace, const ReceivedInvoiceCard& request)
    : ChildWindow(workspace, "fmprijfa1"), m_request(request), loPrijFa(context())
{
}

bool FmPrijFa1::Init()
{
    const Options firms = firmOptions(db(), FirmOrder::ByName);
    // Invoice id 0 asks for a new record, started for the requested order. A stored invoice that
    // cannot be read ends Init() with false before the form is built.
    if (m_request.invoice == 0) {
        loPrijFa.startNew(m_request.order);
        loPrijFa.id_firma = idOrFirst(firms, 0);
    } else if (!loPrijFa.Nacti(m_request.invoice)) {
        return false;
    }
    if (loPrijFa.mena.trimmed().isEmpty())
        loPrijFa.checkCurrency();
    // Taken after the defaults and the currency check, since holdsUserEdits() compares against it.
    // An earlier copy would make those automatic values count as the user's edits.
    m_opened = loPrijFa;

    bind(loPrijFa);
    setContent(Column{
        details(),
        issuer(),
        Form{choice(loPrijFa.id_firma, firms).label("Firma")},
        Stretch(),
        Line{
            Stretch(),
            button(" Uložení", "document-save", [this] { save(); }).key("Ctrl+S"),
            button(" Konec bez uložení", "dialog-cancel", [this] { Release(); }).skipsRules(),
        },
    });
    return true;
}

Item FmPrijFa1::details()
{
    // Numbering by series locks the invoice number and shows the variable symbol instead; without
    // it the number is typed by hand.
    const bool bySeries = loPrijFa.isNumberedBySeries();
    return Form{
        field(loPrijFa.cislo_fa).enabledIf(!bySeries),
        field(loPrijFa.var_symbol).visibleIf(bySeries),
        field(loPrijFa.dat_prij).label("Datum přijetí").calendar(),
        field(loPrijFa.dat_zp).calendar(),
        field(loPrijFa.dat_spl).calendar(),
        Line{
            field(loPrijFa.cast_uhr).label("Částka k úhradě"),
            field(loPrijFa.mena).label({}).onChange([this] { loPrijFa.checkCurrency(); }),
        },
        field(loPrijFa.popis).lines(1).chars(60),
        field(loPrijFa.ucet).label("Účet").chars(60),
    };
}

Item FmPrijFa1::issuer()
{
    auto& partner = add<AddressBlock>(loPrijFa.id_zakaz, nullptr, loPrijFa.settings());
    // The partner can be changed only while id_obj is 0, that is, while the invoice belongs to no
    // order.
    return Group{"Zákazník", Column{
                                 partner.withoutContacts().enabledIf(loPrijFa.id_obj == 0),
                                 text("Zákazník je zakázán v případě napojení přijaté faktury na objednávku."),
                             }};
}

void FmPrijFa1::save()
{
    // The order matters: a failed check stores nothing, and a failed save leaves the card open
    // with the entered values.
    if (loPrijFa.kontrola() && loPrijFa.Ulozeni())
        Release();
}

} // namespace kovanta
