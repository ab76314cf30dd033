#include "app/frame/launcher_table.h"

#include "invoicing/windows/fmfaktura.h"
#include "invoicing/windows/fmfaktury.h"
#include "invoicing/windows/fmprijfa.h"
#include "invoicing/windows/fmprijfa1.h"
#include "invoicing/windows/fmtiskf.h"
#include "orders/windows/card/fmobj1.h"
#include "orders/windows/fmobj.h"
#include "orders/windows/fmprilohy1.h"
#include "orders/windows/fmtisk.h"
#include "partners/windows/card/fmzak1.h"
#include "partners/windows/code_lists/code_list_window.h"
#include "partners/windows/code_lists/fmucty.h"
#include "partners/windows/fmzak.h"
#include "partners/windows/settings/fmnastav.h"
#include "ui/base/child_window.h"
#include "ui/controls/partner_box.h"
#include "ui/print/fm_uziv_sestavy.h"

namespace kovanta {
namespace {

using Arguments = const FormArguments&;

template <class W>
std::unique_ptr<ChildWindow> create(Workspace& workspace, Arguments arguments)
{
    if constexpr (std::constructible_from<W, Workspace&, Arguments>)
        return std::make_unique<W>(workspace, arguments);
    else
        return std::make_unique<W>(workspace);
}

/// A window with a fixed caption.
template <class W>
FormEntry window(const QString& key, const QString& caption)
{
    return {key, [caption](Arguments) { return caption; }, create<W>};
}

/// The card of one record.
template <class W>
FormEntry card(const QString& key, std::function<QString(Arguments)> caption)
{
    return {key, std::move(caption), create<W>, true};
}

std::vector<FormEntry> withCodeLists(std::vector<FormEntry> forms)
{
    for (const CodeListKind& kind : codeListKinds()) {
        forms.push_back(
            {kind.name.toUpper(), [&kind](Arguments) { return kind.caption; },
             [&kind](Workspace& workspace, Arguments) { return std::make_unique<CodeListWindow>(workspace, kind); }});
    }
    return forms;
}

QString partnerListCaption(Arguments arguments)
{
    return arguments.onPick ? partnerPickListCaption : "Seznam zákazníků";
}

} // namespace

std::vector<FormEntry> launcherTable()
{
    // clang-format off
    return withCodeLists({
        // Settings and code lists
        window<FmNastav>("FMNASTAV", "Nastavení programu"),
        window<FmUcty>("FMUCTY", "Seznam bankovních účtů"),
        card<FmUcty1>("FMUCTY1", [](Arguments of) { return "Karta účtu (ID = " + QString::number(of.id) + ")"; }),

        // Partners
        {"FMZAK", partnerListCaption, create<FmZak>},
        card<FmZak1>("FMZAK1", [](Arguments of) { return "Karta zákazníka č. " + of.label; }),
        window<FmTiskZ>("FMTISKZ", "Tiskové sestavy zákazníků"),

        // Orders
        window<FmObj>("FMOBJ", "Seznam objednávek"),
        card<FmObj1>("FMOBJ1",
                     [](Arguments a) { return a.isNew ? "Nová objednávka" : "Editace objednávky č. " + a.label; }),
        card<FmPrilohy1>("FMPRILOHY1",
                         [](Arguments a) { return a.id == 0 ? "Nová příloha" : "Editace přílohy: " + a.label; }),
        window<FmTisk>("FMTISK", "Tiskové sestavy"),

        // Invoices
        window<FmFaktura>("FMFAKTURA", "Vystavení faktury"),
        window<FmFaktury>("FMFAKTURY", "Archiv vydaných faktur"),
        window<FmTiskF>("FMTISKF", "Tiskové sestavy faktur"),
        window<FmPrijFa>("FMPRIJFA", "Archiv přijatých faktur"),
        card<FmPrijFa1>("FMPRIJFA1", [](Arguments of) {
            return of.id == 0 ? "Nová přijatá faktura" : "Editace přijaté faktury č. " + of.label;
        }),

        // Administration
        window<FmUzivSestavy>("FMUZIV_SESTAVY", "Uživatelské sestavy"),
    });
    // clang-format on
}

} // namespace kovanta
