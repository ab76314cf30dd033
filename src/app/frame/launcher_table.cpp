/*
 * Builds the table from which a workspace opens child windows by key. An entry joins a key in
 * capitals, a function that words the caption and a factory that builds the window; window()
 * entries ignore the request they are given, opens() entries read it as their own request type.
 * The fixed windows stand in the literal list of launcherTable(), and withCodeLists() then appends
 * an entry for each kind of code list, all served by one window class. The menu and the toolbar
 * open windows by passing such keys to frm_reg().
 */
#include "app/frame/launcher_table.h"

#include "invoicing/rules/requests.h"
#include "invoicing/windows/fmfaktura.h"
#include "invoicing/windows/fmfaktury.h"
#include "invoicing/windows/fmprijfa.h"
#include "invoicing/windows/fmprijfa1.h"
#include "invoicing/windows/fmtiskf.h"
#include "orders/rules/requests.h"
#include "orders/windows/card/fmobj1.h"
#include "orders/windows/fmobj.h"
#include "orders/windows/fmprilohy1.h"
#include "orders/windows/fmtisk.h"
#include "partners/controls/partner_box.h"
#include "partners/rules/requests.h"
#include "partners/windows/card/fmzak1.h"
#include "partners/windows/code_lists/code_list_window.h"
#include "partners/windows/code_lists/fmucty.h"
#include "partners/windows/fmzak.h"
#include "partners/windows/settings/fmnastav.h"
#include "ui/base/child_window.h"
#include "ui/print/fm_uziv_sestavy.h"

namespace kovanta {
namespace {

/// A window that only its key opens, with a fixed caption.
template <class W>
FormEntry window(const QString& key, const QString& caption)
{
    // Both functions take the request only to fit the entry's signature. The caption is captured
    // by copy, because the parameter it comes from is gone by the time a window opens.
    return {key, [caption](const std::any&) { return caption; },
            [](Workspace& workspace, const std::any&) { return std::make_unique<W>(workspace); }};
}

/// A window that other windows open with a request of type `R`; a card when `R` names its record.
template <class W, class R>
FormEntry opens(const QString& key, std::function<QString(const R&)> caption)
{
    return requestedBy<R>(key, std::move(caption), [](Workspace& workspace, const R& request) {
        // Which constructor runs is settled at compile time. A window that can be built from the
        // workspace and the request gets both; for another the request is not passed on here.
        if constexpr (std::constructible_from<W, Workspace&, const R&>)
            return std::make_unique<W>(workspace, request);
        else
            return std::make_unique<W>(workspace);
    });
}

/// A request's window with a fixed caption.
template <class W, class R>
FormEntry opens(const QString& key, const QString& caption)
{
    return opens<W, R>(key, [caption](const R&) { return caption; });
}

std::vector<FormEntry> withCodeLists(std::vector<FormEntry> forms)
{
    for (const CodeListKind& kind : codeListKinds()) {
        // The lambdas hold a reference to `kind`, so the list behind codeListKinds() has to
        // outlive the table. The key is the kind's name in capitals: a kind named "abc" would open
        // under "ABC".
        forms.push_back({kind.name.toUpper(), [&kind](const std::any&) { return kind.caption; },
                         [&kind](Workspace& workspace, const std::any&) {
                             return std::make_unique<CodeListWindow>(workspace, kind);
                         }});
    }
    return forms;
}

// Gives plain digits without group separators, so partner 12345 is captioned "Karta zákazníka č.
// 12345".
QString digits(Id number)
{
    return QString::number(number);
}

} // namespace

std::vector<FormEntry> launcherTable()
{
    // clang-format off
    return withCodeLists({
        // Settings and code lists
        window<FmNastav>("FMNASTAV", "Nastavení programu"),
        window<FmUcty>("FMUCTY", "Seznam bankovních účtů"),
        opens<FmUcty1, AccountCard>("FMUCTY1", [](const AccountCard& card) {
            return "Karta účtu (ID = " + digits(card.account) + ")";
        }),

        // Partners
        opens<FmZak, PartnerList>("FMZAK", [](const PartnerList& list) {
            return list.onPick ? partnerPickListCaption : "Seznam zákazníků";
        }),
        opens<FmZak1, PartnerCard>("FMZAK1", [](const PartnerCard& card) {
            return "Karta zákazníka č. " + digits(card.number);
        }),
        opens<FmTiskZ, PartnerReports>("FMTISKZ", "Tiskové sestavy zákazníků"),

        // Orders
        window<FmObj>("FMOBJ", "Seznam objednávek"),
        opens<FmObj1, OrderCard>("FMOBJ1", [](const OrderCard& card) {
            return card.isNew() ? "Nová objednávka" : "Editace objednávky č. " + card.number;
        }),
        opens<FmPrilohy1, AttachmentCard>("FMPRILOHY1", [](const AttachmentCard& card) {
            // An attachment of 0 stands for a new one, so the caption leaves the label out.
            return card.attachment == 0 ? "Nová příloha" : "Editace přílohy: " + card.label;
        }),
        opens<FmTisk, OrderReports>("FMTISK", "Tiskové sestavy"),

        // Invoices
        opens<FmFaktura, InvoiceCard>("FMFAKTURA", "Vystavení faktury"),
        window<FmFaktury>("FMFAKTURY", "Archiv vydaných faktur"),
        opens<FmTiskF, InvoiceReports>("FMTISKF", "Tiskové sestavy faktur"),
        window<FmPrijFa>("FMPRIJFA", "Archiv přijatých faktur"),
        opens<FmPrijFa1, ReceivedInvoiceCard>("FMPRIJFA1", [](const ReceivedInvoiceCard& card) {
            return card.invoice == 0 ? "Nová přijatá faktura" : "Editace přijaté faktury č. " + card.number;
        }),

        // Administration
        window<FmUzivSestavy>("FMUZIV_SESTAVY", "Uživatelské sestavy"),
    });
    // clang-format on
}

} // namespace kovanta
