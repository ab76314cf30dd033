/*
 * Lays out the general page of the partner's card: his own fields, commercial terms, markings,
 * vehicles, accounts and branches. Boxes and grids work directly on the record and cursors of the
 * shared `m_edit`, so this page has no storing of its own. `content` must run before `firstBox` is
 * used, and the commands read `m_edit` when they are pressed, not when the page is built.
 */
#include "partners/windows/card/general_page.h"

#include "orders/rules/partner_orders.h"
#include "services/registers/rejstriky.h"
#include "ui/controls/place_boxes.h"

namespace kovanta {
namespace {

using enum Cell;

Columns branchColumns()
{
    Columns columns;
    for (const char* field :
         {"nazev1", "nazev2", "ulice", "mesto", "psc", "kontakt", "telefon", "fax", "mobil", "mail", "dic", "ico"})
        columns.push_back({field, 110, Editable});
    // The places count from 0 in the list above: 4 is `psc`, 10 is `dic` and 11 is `ico`. A field
    // inserted before them shifts these widths to the wrong columns.
    columns[4].width = 70;
    columns[10].width = columns[11].width = 80;
    return columns;
}

} // namespace

Item PartnerGeneralPage::content()
{
    const Columns accountColumns{{"ucet", 150, Editable}, {"iban", 150, Editable}, {"swift", 80, Editable}};
    return Column{
        sized(Line{wide(identity(), 4), wide(terms(), 4), wide(markings(), 3)}, 1, 0),
        Line{
            Group{"Vozidla", vehicles()},
            Group{"Bankovní účty", detailList(m_edit.accounts, {"grdUcty", accountColumns, "účet", "účtů"})},
        },
        Group{"Pobočky", detailList(m_edit.branches, {"grdPobocky", branchColumns(), "pobočku", "poboček"})},
    };
}

Item PartnerGeneralPage::identity()
{
    ZakazRow& partner = m_edit.partner;
    // Kept for `firstBox`, through which the card sets where the cursor starts.
    m_firstBox = &field(partner.nazev1);
    // A change of the number also derives `dic` anew in `m_edit`.
    Editor& ico = field(partner.ico).mask(QString(15, u'9')).chars(10).onChange([this] { m_edit.deriveDic(); });
    // F2 in the box and the search button share this command. It fills the record itself, so the
    // work runs inside `runInPlace`. `ico` is a reference, so the capture reaches the editor and
    // not a local that ends with this method.
    const auto lookUp = [this, &ico] {
        host().runInPlace([&] {
            const RegisterLookUp result = fillFromRegisters(context(), m_edit.partner);
            if (result == RegisterLookUp::NoIco)
                ico.focus();
            // Only `NotFound` reports failure. A missing number puts the cursor into its box and
            // still returns true.
            return result != RegisterLookUp::NotFound;
        });
    };
    return Form{
        *m_firstBox,
        field(partner.nazev2),
        field(partner.ulice),
        add<PostCodeAndTown>(partner.psc, partner.mesto, m_firm).label("PSČ,město"),
        field(partner.sidlo).label("Sídlo").mask(QString(30, u'X')),
        add<CountryBox>(partner.id_stat),
        Line{
            ico.onKey("F2", lookUp),
            field(partner.ico_dop).label({}).hint("Doplněk IČO"),
            button({}, "edit-find", lookUp)
                .named("rejstrik")
                .hint("Načtení informací o partnerovi ze systému ARES a z živnostenského rejstříku.")
                .notInTabOrder(),
            field(partner.dic),
        },
        field(partner.pozn).lines(2),
    };
}

Item PartnerGeneralPage::terms()
{
    ZakazRow& partner = m_edit.partner;
    // The percentage is taken from the record as it stands when the command is pressed, so one
    // typed but not yet saved is applied too.
    const auto reapply = [this] { reapplyAgentCommission(context(), m_edit.partner.id, m_edit.partner.obch_proc); };
    return Column{
        Matrix({{field(partner.tel), field(partner.fax)}, {field(partner.mobil), field(partner.mail).label("Mail")}}),
        Form{
            field(partner.kod_raal).label("Kod v RAALTRANS").mask("!!!"),
            field(partner.splatnost).label("Splatnost faktury ve dnech"),
            field(partner.spl_obj).label("Splatnost pro objednávky ve dnech"),
            Line{
                field(partner.obch_proc).label("Provize obchodního zástupce").onKey("F2", reapply),
                text("%"),
                button({}, "view-refresh", reapply)
                    .named("provize")
                    .hint("Zapíšek procento obchodního zástupce k již uloženým objednávkám od zadaného data.")
                    .notInTabOrder(),
            },
            field(partner.ne_prij_fa).label("Neupozorňovat v seznamu objednávek na nepřijatou fakturu"),
            field(partner.obj_el).label("Objednávky - doklady zasílat elektronicky"),
        },
    };
}

Item PartnerGeneralPage::markings()
{
    return add<Grid>("grdOznaceni", m_edit.markings,
                     Columns{{"vyber", 40, Editable, "Označ"}, {"popis", 210, ReadOnly, "Popis"}});
}

Item PartnerGeneralPage::vehicles()
{
    const Columns columns{
        {"typ", 80, Editable, "Typ"}, {"popis", 240, Editable}, {"spz1", 80, Editable}, {"spz2", 80, Editable}};
    // The row is not checked here: Down is handed to `addVehicle` wherever the cursor stands.
    return add<Grid>("grdVozidla", m_edit.vehicles, columns)
        .hint("Další vozidlo přidáte šipkou dolů na posledním řádku.")
        .onKey("Down", [this] { m_edit.addVehicle(); });
}

// The commands keep a reference to `rows`, which must therefore outlive the page, as the cursors
// of `m_edit` do. `list` is a temporary of the caller, so what is needed from it later is copied.
Item PartnerGeneralPage::detailList(Cursor& rows, const DetailList& list)
{
    Grid& grid = add<Grid>(list.gridName, rows, list.columns);
    // The first column has two uses: a new row starts in it, and its value names the row in the
    // question before removal.
    const QString firstField = list.columns.front().field;
    const auto addRow = [&rows, &grid, firstField] {
        rows.append();
        grid.focusCell(firstField);
    };
    const auto removeRow = [this, &rows, firstField, list] {
        // An empty list has no current row to read the name from.
        if (rows.isEmpty())
            return;
        // For a branch whose `nazev1` is "Brno" the question reads "Opravdu chcete smazat pobočku
        // Brno ze seznamu poboček?".
        const QString name = rows.current()->text(firstField).trimmed();
        if (prompts().confirm("Opravdu chcete smazat " + list.noun + u' ' + name + " ze seznamu " + list.listName
                              + u'?'))
            rows.remove(rows.position());
    };
    return Line{grid, Column{button(" Přidat " + list.noun, "list-add", addRow),
                             button(" Smazat " + list.noun, "edit-delete", removeRow)}};
}

} // namespace kovanta
