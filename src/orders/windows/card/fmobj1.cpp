/*
 * Runs the card of one order from loading to closing. Init() fills the order first, then builds
 * the pages around it, and only then remembers its state and asks for missing rates. The pages
 * work on the one shared order, and closing checks it before offering to save it.
 */
#include "orders/windows/card/fmobj1.h"

#include "orders/rules/card/order_editing.h"
#include "orders/rules/card/order_saving.h"
#include "orders/rules/card/order_start.h"
#include "orders/windows/card/attachments_page.h"
#include "orders/windows/card/list_pages.h"
#include "orders/windows/card/main_page.h"
#include "orders/windows/card/places.h"
#include "orders/windows/card/texts_page.h"
#include "partners/controls/firm_options.h"
#include "partners/controls/partner_box.h"

namespace kovanta {

FmObj1::FmObj1(Workspace& workspace, const OrderCard& request)
    : ChildWindow(workspace, "fmobj1"), m_source(request.order), llNovy(request.isNew()),
      m_order(std::make_shared<Objednavka>(context()))
{
}

// Defined here because the header only declares OrderPage, and destroying the pages needs the
// complete type.
FmObj1::~FmObj1() = default;

bool FmObj1::Init()
{
    QList<Price> missingRates;
    // Serves blank orders too, for which the source id is 0.
    if (llNovy)
        missingRates = startCopiedOrder(*m_order, m_source);
    else if (!m_order->Nacti(m_source))
        return false;
    nastav_form();
    // Taken after the pages are built, so that anything they set in the order meanwhile does not
    // count as the user's edit. It must be renewed if the order is ever changed here later on.
    m_opened = *m_order;
    if (!missingRates.isEmpty())
        askForRates(missingRates);
    return true;
}

template <class Page, class... Arguments>
Item FmObj1::page(Arguments&&... arguments)
{
    // The page is stored before its content is made, and stays owned by the card, since its
    // buttons call back into it.
    return m_pages.emplace_back(std::make_unique<Page>(*this, std::forward<Arguments>(arguments)...))->content();
}

void FmObj1::nastav_form()
{
    Objednavka& order = *m_order;
    bind(order);
    const Item mainPage = page<MainPage>(order);
    // The main page is the last in the list only until the next page is built, so its prices are
    // fetched right here.
    m_prices = &static_cast<MainPage&>(*m_pages.back()).prices();
    m_prices->onMissingRate([this](const Price& price) { askForRates({price}); });
    const Tabs pages{
        {"Objednávka", order.firm().obj_pos ? Scroll(mainPage) : mainPage},
        {"Standardní texty", page<TextsPage>(order)},
        {"Mýtné a jiné příplatky pro fakturaci", page<SurchargesPage>(order)},
        {"Přijaté faktury", page<ReceivedInvoicesPage>(order)},
        {"Přílohy", page<AttachmentsPage>(m_order)},
        {"Další nakládky a vykládky", page<FurtherPlacesPage>(order)},
    };
    setContent(Column{pages, bottomBar()}, StatusBar::Shown);
    setPreferredSize(1366, 660);
}

Item FmObj1::bottomBar()
{
    return Line{
        choice(m_order->id_firma, firmOptions(db(), FirmOrder::ByName)).label("Firma").chars(34).onChange([this] {
            firmChosen(*m_order);
        }),
        Stretch(),
        button(" Zapsat změny", "document-save", [this] { release_form(); })
            .hint("Konec s uložením provedených změn.")
            .key("Ctrl+S"),
        button(" Ukončení bez uložení", "dialog-cancel", [this] { leaveWithoutSaving(); })
            .hint("Konec bez uložení provedených změn.")
            .skipsRules(),
    };
}

bool FmObj1::mayClose()
{
    // An order that fails the check keeps the card open, before anything is asked or saved.
    if (!kontrola(*m_order))
        return false;
    closePartnerPickList(workspace());
    return confirmAndSave(*m_order);
}

bool FmObj1::holdsUserEdits()
{
    const Objednavka& order = *m_order;
    // The row's comparison does not cover the surcharges, the received invoices or the attachments
    // waiting for the first save, so each is asked separately.
    return !RecordView(order).changesSince(m_opened).empty() || order.p_mytne.hasPendingEdits()
           || order.p_prij_fa.hasPendingEdits() || !order.newAttachments.isEmpty();
}

void FmObj1::askForRates(const QList<Price>& missing)
{
    prompts().warn(missingRatesMessage(*m_order, missing));
    // The list must not be empty. While the card is not visible yet, the box is set as the
    // starting one instead of being focused.
    Editor& box = m_prices->rateBox(missing.first());
    isVisible() ? box.focus() : startIn(box);
}

void FmObj1::leaveWithoutSaving()
{
    if (prompts().confirm("Opravdu chcete ukončit formulář bez uložení provedených změn ?"))
        Release();
}

} // namespace kovanta
