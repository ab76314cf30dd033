/*
 * Lays out the window of one issued invoice over an `InvoiceDraft`. The boxes are bound to the
 * draft's invoice, and their change handlers call the draft to follow up an edit. `Init` starts
 * the draft before it builds the pages, because the layout and the enabled boxes depend on what
 * was loaded. Customer and branch are first edited in members of the window and reach the invoice
 * through the draft. Saving and the preliminary print both pass `kontrola` first.
 */
#include "invoicing/windows/fmfaktura.h"

#include "data/views.h"
#include "partners/controls/firm_options.h"
#include "partners/controls/partner_box.h"
#include "partners/rules/look_ups.h"
#include "ui/controls/pick_lists.h"
#include "ui/grid/grid.h"

#include <QTabWidget>

namespace kovanta {

FmFaktura::FmFaktura(Workspace& workspace, const InvoiceCard& request)
    : ChildWindow(workspace, "fmfaktura"), m_request(request), m_draft(context())
{
}

bool FmFaktura::Init()
{
    if (!start())
        return false;
    // These are read from the started draft and must be ready before the pages below, whose
    // address block, series list and toll grid use them.
    m_customer = m_invoice.id_zakaz;
    m_branch = m_invoice.id_zakaz_p;
    m_tolls.requery(db(), p_mytne(m_draft.orderOfTolls()));
    readSeries();

    bind(m_invoice);
    const Tabs pages{
        {"Faktura", invoicePage()}, {"Texty na fakturu", textsPage()}, {"Mýtné a jiné příplatky", tollsPage()}};
    // The toll page is found as the last tab, so a page added after it would be disabled in its
    // place.
    pages.tabs->setTabEnabled(pages.tabs->count() - 1, !m_invoice.isManual());
    setContent(m_invoice.isManual() ? Column{tall(pages, 0), linesBlock(), buttons()} : Column{pages, buttons()});
    // The opening state is kept only after the pages exist, so a value set while building them
    // does not count as the user's edit. `m_opened` holds just the `FakturyRow` part, which is why
    // the customer and the lines are kept beside it.
    m_opened = m_invoice;
    m_openedCustomer = {m_customer, m_branch};
    m_openedLines = linesTyped();
    return true;
}

// The whole list is compared, so an added or removed line counts as well as a changed text: {""}
// differs from {"", ""}.
QStringList FmFaktura::linesTyped() const
{
    QStringList lines;
    for (const Row line : m_invoice.pom_telo.all())
        lines.append(line.text("popis"));
    return lines;
}

// Customer and branch are compared from the window's own members, so a pick that the invoice has
// not taken yet counts too. Tolls have no opening copy; their cursor knows its pending edits.
bool FmFaktura::holdsUserEdits()
{
    // A manual invoice opens with one empty line to type into.
    return FakturyRow(m_invoice) != m_opened || std::pair(m_customer, m_branch) != m_openedCustomer
           || linesTyped() != m_openedLines || m_tolls.hasPendingEdits();
}

// A stored invoice takes precedence over `manual`, and `manual` over the orders.
bool FmFaktura::start()
{
    if (m_request.invoice != 0)
        return m_draft.startCorrection(m_request.invoice);
    // Several orders always make one collective invoice: {7, 8} does so without the flag, {7} only
    // with it.
    if (!m_request.manual)
        return m_draft.startFromOrders(m_request.orders, m_request.collective || m_request.orders.size() > 1);
    m_draft.startManual();
    return true;
}

Item FmFaktura::invoicePage()
{
    // The draft changes first, because `readSeries` asks it for the new firm. The series box gets
    // its options from a function, so it can pick up the list read here.
    const auto firmChanged = [this] {
        m_draft.firmChanged();
        readSeries();
    };
    return Column{
        Line{
            checked(choice(m_invoice.id_crada, [this] { return m_series; }))
                .label("Číselná řada")
                .enabledIf(m_draft.isNew()),
            choice(m_invoice.id_firma, firmOptions(db(), FirmOrder::ByName)).label("Firma").onChange(firmChanged),
        },
        Group{"Odběratel", customerBlock()},
        Line{wide(Group{"Podmínky", termsBlock()}), Group{"Částky", amountsBlock()}},
    };
}

Item FmFaktura::customerBlock()
{
    auto& block = add<AddressBlock>(m_customer, &m_branch, m_draft.firm());
    block.label("Zákazník")
        .hint("Zákazník - výběr ze seznamu provedete dvojklikem levým tlačítkem myši.")
        .onChange([this, &block] { customerChanged(block.box()); })
        .onBranchChange([this] { m_draft.takeBranch(m_branch); });
    if (m_customer == 0)
        startIn(block.box());
    // Passing through the box must not move the due date of an invoice that the customer already has.
    if (m_draft.isNew())
        block.box().onLeave([this] { m_draft.takeCustomer(m_customer); });
    return Column{
        block,
        field(m_invoice.adr_pob).label("Adresu pobočky tisknout jako hlavní").lldalsiprvek().enabledIf([this] {
            return m_branch != 0;
        }),
    };
}

// A filled or refused box goes to the draft. For one that was merely emptied the draft is not
// called, and the invoice keeps its customer.
void FmFaktura::customerChanged(const PartnerBox& box)
{
    // An emptied box goes back to the invoice's customer.
    if (m_customer != 0 || box.wasRefused())
        m_draft.takeCustomer(m_customer);
    // Read back in either case, so that the block shows the customer and branch that the invoice
    // really has.
    m_customer = m_invoice.id_zakaz;
    m_branch = m_invoice.id_zakaz_p;
}

Item FmFaktura::termsBlock()
{
    // An unsuitable date is replaced by the one that the invoice holds, and the check still
    // answers true, so the user is not kept in the box.
    const auto suitsVatRate = [this](Value& date) {
        if (!m_draft.acceptsTaxableDate(date.date()))
            date = m_invoice.zdan_pln;
        return true;
    };
    // An option's number is the account's position in `laUcty`: the first is 0, the second 1.
    // Leaving out or sorting accounts here would make `m_draft.account` point to another one.
    const auto accounts = [this] {
        Options options;
        for (const UctyRow& account : m_draft.laUcty)
            options.push_back({account.banka.trimmed(), static_cast<qint64>(options.size())});
        return options;
    };
    Editor& currency = checked(field(m_invoice.mena));
    currency.onChange([this, &currency] { m_draft.currencyChanged(currency.entryValue().text()); });
    return Form{
        field(m_invoice.vystaveno).calendar(),
        field(m_invoice.zdan_pln).label("Datum zdaň. plnění").calendar().check(suitsVatRate).onChange([this] {
            m_draft.taxableDateChanged();
        }),
        field(m_invoice.splatno).calendar(),
        choice(m_draft.account, accounts).named("ucet").label("Účet").chars(36).onChange([this] {
            m_draft.takeAccount(m_draft.account);
        }),
        Line{currency, checked(field(m_invoice.kurs)).label("Kurz měny").mask("9999.999")},
    };
}

// `bez_dph` switches which amounts can be typed. When it is set, the bases close and the total
// `castka` opens; when it is not, the total closes and the bases open.
Item FmFaktura::amountsBlock()
{
    const auto base = [this](Decimal& member, const QString& caption) -> Editor& {
        return field(member).label(caption).onChange([this] { m_draft.amountsChanged(); }).enabledIf([this] {
            return !m_invoice.bez_dph;
        });
    };
    const auto vat = [&](Decimal& member, const QString& caption) -> Editor& {
        return base(member, caption).enabledIf([this] { return m_draft.vatIsTyped(); });
    };
    // Quantity and unit belong to the order and are only displayed. `name` is captured by value
    // because the function outlives this call.
    const auto ofOrder = [this](const QString& name, const QString& caption) -> Editor& {
        return display(ObjednRow::table().field(name),
                       [this, name] { return RecordView(*m_invoice.objednavka).value(name); })
            .label(caption);
    };
    return Matrix({
        {ofOrder("mno_prep", "Množství"), ofOrder("jm_prep", "Jednotka")},
        {base(m_invoice.castka0, "Osvobozené plnění"), {}},
        {base(m_invoice.castka1, "Základ sníž. sazby DPH"), vat(m_invoice.dph1, "Částka sníž. sazby DPH")},
        {base(m_invoice.castka2, "Základ std. sazby DPH"), vat(m_invoice.dph2, "Částka std. sazby DPH")},
        {field(m_invoice.bez_dph).lldalsiprvek().onChange([this] { m_draft.withoutVatChanged(); }),
         field(m_invoice.castka).label("Celkem k úhradě").enabledIf([this] { return m_invoice.bez_dph; })},
    });
}

Item FmFaktura::textsPage()
{
    // `fields` are those of the three languages, in the sequence of the list.
    const auto textBox = [this](const QStringList& fields, const QString& caption, const QString& pickCaption) {
        // One box serves three stored fields. With `m_language` 1 it reads and writes `text_n`,
        // and switching to 2 turns the same box to `text_a`, leaving the German text stored.
        const Binding shown{[this, fields] { return RecordView(m_invoice).value(fields[m_language]); },
                            [this, fields](const Value& text) { RecordRef(m_invoice).set(fields[m_language], text); }};
        // Offers earlier texts of the field for the chosen language only. An empty answer leaves
        // the present text alone instead of erasing it.
        const auto pick = [this, fields, shown] {
            if (const QString text = pickEarlierText(context(), FakturyRow::table(), fields[m_language]);
                !text.isEmpty())
                shown.set(text);
        };
        return Group{caption, Column{field(Field::memo(fields.first()), shown).lines(2),
                                     Line{button(pickCaption, "edit-find", pick)}}};
    };
    // The numbers index the field lists below, so their order must match. Number 0 is the first
    // field whichever of its two captions the firm's `std_jazyk` selects.
    const auto languages = [this] {
        return Options{
            {m_draft.firm().std_jazyk == 2 ? "Slovenština" : "Čeština", 0}, {"Němčina", 1}, {"Angličtina", 2}};
    };
    return Column{
        Line{choice(m_language, languages).named("jazyk").label("Jazyk"), Stretch()},
        textBox({"text", "text_n", "text_a"}, "Standardní text na fakturu",
                " Výběr z již zadaných standardních textů faktur"),
        textBox({"text_bez_dph", "text_bez_n", "text_bez_a"}, "Doplňkový text na fakturu bez DPH",
                " Výběr z již zadaných textů bez DPH"),
    };
}

Item FmFaktura::tollsPage()
{
    return add<Grid>("grdMytne", m_tolls, Columns{{"popis", 350}, {"castka", 90}, {"mena", 30}});
}

// `popis` is also the only column that `linesTyped` compares; another editable one would have to
// be added there, or `holdsUserEdits` would miss its changes.
Item FmFaktura::linesBlock()
{
    Grid& grid = add<Grid>("grdTelo", m_invoice.pom_telo, Columns{{"popis", 600, Cell::Editable, "Popis na fakturu"}});
    const auto addLine = [this, &grid] {
        m_invoice.pom_telo.append();
        grid.focusCell("popis");
    };
    return Line{
        grid,
        Column{
            text("Text faktury").bold(),
            button(" Přidat řádek", "list-add", addLine).hint("CTRL + N: Další řádek textu faktury.").key("Ctrl+N"),
            Stretch(),
        },
    };
}

Item FmFaktura::buttons()
{
    // The window closes only after a successful save, so a failed check or save leaves the entries
    // on the screen.
    const auto save = [this] {
        if (kontrola() && m_draft.save())
            Release();
    };
    // Uses the same check as saving, but neither saves nor closes the window.
    const auto printPreliminary = [this] {
        if (kontrola())
            m_draft.printPreliminary();
    };
    return Line{
        Stretch(),
        button(" Uložit fakturu", "document-save", save).hint("Konec s uložením provedených změn.").key("Ctrl+S"),
        button(" Předběžný tisk faktury", "document-print-preview", printPreliminary).hint("Předběžný tisk faktury."),
    };
}

// A new invoice chooses among the series offered for its firm, so this runs again when the firm
// changes. A stored one cannot change its series and lists just that one.
void FmFaktura::readSeries()
{
    m_series = m_draft.isNew() ? seriesOptions(db(), true, m_draft.firm())
                               : optionsOf(seriesById(db(), m_invoice.id_crada), "popis");
}

// Registers the box under its field's name, the key by which `kontrola` finds it, and returns it
// so that the call fits into a layout.
Editor& FmFaktura::checked(Editor& box)
{
    m_checkedBoxes.insert(box.field().name, &box);
    return box;
}

// Shows one objection at a time and moves to its box. `value` gives a null pointer for an
// unregistered name, so a field that the draft can object to must have its box passed through
// `checked`.
bool FmFaktura::kontrola()
{
    const auto objection = m_draft.kontrola();
    if (objection) {
        prompts().warn(objection->message);
        m_checkedBoxes.value(objection->field)->focus();
    }
    return !objection;
}

} // namespace kovanta
