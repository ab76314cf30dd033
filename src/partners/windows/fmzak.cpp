/*
 * Shows the partners in a grid, from which they are added, deleted, printed, opened on their card
 * or, when the request brings a callback, picked. The grid, the warning label and the commands all
 * follow the current row of one cursor, m_partners, which belongs to m_list. A country box and a
 * column search narrow the same rows in turn, and m_filtersByCountry remembers whether the country
 * filter is in force. A second, small window prints the partners of a chosen marking.
 */
#include "partners/windows/fmzak.h"

#include "partners/rules/look_ups.h"
#include "partners/rules/own_firm.h"
#include "partners/rules/partner_register.h"
#include "ui/controls/option_lists.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

Columns partnerColumns()
{
    return {{"cislo", 70},
            {"nazev1", 150},
            {"ulice", 150},
            {"mesto", 150},
            {"psc", 60},
            {"ico", 80},
            {"dic", 100},
            {"tel", 150},
            {.field = "stat", .width = 50, .caption = "Stát", .sortable = false, .related = true},
            {.field = "obch_proc", .width = 50, .caption = "% obch."}};
}

QColor colourOf(const PartnerRows& list, const Row& partner)
{
    // The percentage is tested first, so it wins: a warned partner with obch_proc 5 is green, not
    // red. The label built in commands() does not depend on this and still shows the warning.
    if (!partner.decimal("obch_proc").isZero())
        return {220, 255, 220};
    return list.isWarned(partner.integer("id")) ? QColor(255, 128, 128) : QColor();
}

} // namespace

FmZak::FmZak(Workspace& workspace, const PartnerList& request)
    : ChildWindow(workspace, "fmzak"), m_onPick(request.onPick), m_list(db()), m_partners(m_list.rows()),
      m_grid(
          add<Grid>("Tq_grid1", m_partners, partnerColumns()).rowColour(std::bind_front(colourOf, std::cref(m_list)))),
      m_search(add<ColumnSearch>(m_grid))
{
    // Opened from the menu, the list stands on its first partner; a look-up by key would only index them all.
    if (request.current != 0)
        m_partners.seek("id", request.current);
    // filters() sets m_countryBox, which the key routing below uses without a test for null, so
    // the content has to be built first.
    setContent(Column{Line{commands(), Stretch(), filters()}, m_grid});
    setPreferredSize(sizeHint().width(), 600);
    startIn(m_grid);
    m_grid.focusCell("nazev1");
    if (m_onPick)
        onKey("Ctrl+Return", [this] { pick(); });
    on(context().events, &Events::partnerSaved, [this] { m_list.reload(); });
    // The search box has every key to itself; the country box keeps Del for its text, and Ctrl+F is the grid's.
    takeKeysFirst([this](const QKeySequence& key) {
        using enum KeyRoute;
        if (m_search.hasFocus())
            return ControlOnly;
        if (key == QKeySequence(Qt::CTRL | Qt::Key_F)
            || (key == QKeySequence(Qt::Key_Delete) && m_countryBox->holds(focusWidget())))
            return ControlFirst;
        return WindowFirst;
    });
}

Item FmZak::commands()
{
    // The right is read once, while the window is being built; the buttons do not follow a later
    // change of it.
    const bool mayEdit = context().osecurity.allows(Right::Partners);
    Button& edit = button(" Oprava", "document-edit", [this] { openCard(); });
    m_grid.onActivate([&edit] { edit.press(); });
    Label& warning = text("Problémový zákazník").named("problemovy").bold().visibleIf([this] {
        return m_list.isWarned(currentId());
    });
    warning.widget()->setStyleSheet("color: #c00000");
    return Line{
        button(" Nový", "list-add", [this] { addPartner(); })
            .hint("CTRL + N: Vložení nového zákazníka.")
            .key("Ctrl+N")
            .enabledIf(mayEdit),
        button(" Smazat", "edit-delete", [this] { removePartner(); })
            .hint("DEL: Smazání zákazníka.")
            .key("Del")
            .enabledIf(mayEdit),
        button(" Tisk", "document-print", [this] { workspace().open(PartnerReports()); })
            .hint("CTRL+P: Tiskové sestavy.")
            .key("Ctrl+P")
            .enabledIf(context().osecurity.allows(Right::PartnerReports)),
        edit.hint("CTRL + O: Karta zákazníka.").key("Ctrl+O").enabledIf(mayEdit),
        warning,
    };
}

Item FmZak::filters()
{
    // Whenever it is left, also unchanged: the filter used last is in force.
    Editor& country = field(m_country, Field::text("stat", 3, "Stát je rovno").masked("!!!"))
                          .hint("CTRL+S: Možnost omezení seznamu zákazníků dle označení státu.")
                          .onLeave([this] { filterByCountry(); });
    m_countryBox = &country;
    onKey("Ctrl+S", [&country] { country.focus(); });
    // The two boxes share one filter: the one used last is in force.
    m_search.startsOn(m_partners.field("nazev1")).filtersBy([this](const QString& field, const QString& text) {
        // The exchange reads the flag and clears it in one step, so only the first search after a
        // country filter drops that filter. The text in the country box stays, and leaving that
        // box again puts the country back in force.
        if (std::exchange(m_filtersByCountry, false))
            m_partners.setFilter({});
        m_partners.setSearch({field}, text);
    });
    return Line{country, m_search};
}

Id FmZak::currentId() const
{
    // Zero stands for no current row; removePartner() and pick() test for it.
    return m_partners.current() ? m_partners.current()->integer("id") : 0;
}

void FmZak::filterByCountry()
{
    // An empty box and a code that is not found both end as no country, and then all partners are
    // shown.
    const auto country = m_country.trimmed().isEmpty() ? std::nullopt : countryByCode(db(), m_country.trimmed());
    m_filtersByCountry = country.has_value();
    // The search is dropped before the filter is set, so that the two never narrow the list
    // together.
    m_partners.setSearch({}, {});
    m_partners.setFilter(country ? [id = country->id](const Row& partner) { return partner.integer("id_stat") == id; }
                                 : RowFilter());
    if (!m_partners.isEmpty())
        m_partners.setPosition(0);
    m_grid.focus();
}

void FmZak::addPartner()
{
    // Both boxes are emptied and the filter is lifted before anything is created, so that neither
    // can hide the new row from the seek below. The list stays unfiltered even when the user then
    // gives up.
    m_country.clear();
    m_search.clear();
    filterByCountry();
    // The 0 becomes an optional that holds a value, so the test below stops only when askNumber()
    // returned nothing. Without cisl_zak, createPartner() is called with the number 0.
    const auto number = firstFirm(db()).cisl_zak ? askNumber() : 0;
    if (!number)
        return;
    const NewPartner partner = createPartner(context(), *number);
    m_list.reload();
    // A partner that is not new is only made current in the list; its card does not open.
    if (m_partners.seek("id", partner.id) && partner.isNew)
        openCard();
}

std::optional<qint64> FmZak::askNumber()
{
    const QString answer = prompts().askLine({"Zadejte číslo zákazníka", "Vložení zákazníka", "0", "fmzak"});
    if (answer.isEmpty())
        return std::nullopt;
    // Only digits at the very start count: "12a" gives 12, while "a12" gives an empty match and so
    // 0. Zero itself and a number too large for 64 bits, which toLongLong() also turns into 0, end
    // in the warning.
    if (const qint64 number = QRegularExpression(R"(^\d+)").match(answer).captured().toLongLong(); number > 0)
        return number;
    prompts().warn("Označení zákazníka musí být číselné.");
    return std::nullopt;
}

void FmZak::removePartner()
{
    if (currentId() != 0 && deletePartner(context(), currentId()))
        m_list.reload();
    m_grid.focus();
}

void FmZak::openCard()
{
    m_grid.focus();
    if (const auto partner = m_partners.current())
        workspace().open(PartnerCard{currentId(), partner->integer("cislo")});
}

void FmZak::pick()
{
    // The id is read while the window still stands on its row. With no current row the window is
    // released all the same, but the callback is not called.
    const Id picked = currentId();
    Release();
    if (picked != 0)
        m_onPick(picked);
}

FmTiskZ::FmTiskZ(Workspace& workspace) : ChildWindow(workspace, "fmtiskz")
{
    const Options laOZN = optionsOf(partnerMarkings(db()), "popis", "Bez omezení");
    // The choice writes to m_marking, and the button passes on whatever it holds at the moment of
    // the press.
    setContent(Line{
        choice(m_marking, laOZN).named("oznaceni").label("Typ zákazníka").chars(36),
        button(" Tisk", "document-print", [this] { printPartners(context(), m_marking); }),
    });
}

} // namespace kovanta
