/*
 * Keeps the settings of an asset's tax depreciation consistent with each other. The chosen kind
 * decides which group rows exist, and kind and group together decide which controls are open and
 * which fields of the current row are reset. Control therefore runs one way: the kind rebuilds the
 * group list, a row is selected in it, and nastav_dalsi then settles the dependent fields, partly
 * from that row's lifetime. The flags set on this path are what the enabledIf conditions in
 * content look at.
 */
#include "dormant/assets/depreciation.h"

namespace kovanta::tq_zpt {
namespace {

bool isOneOf(qint64 value, std::initializer_list<qint64> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Row 1 of every list. Its group 0 and lifetime 0 are what skupina and zivotnost hold when nothing
// is selected.
const cmb_sk_odp::Entry none{"0 - žádná", 1, 0, "", 0};

} // namespace

int lawfulLifetime(int group)
{
    static constexpr int years[] = {3, 5, 10, 20, 30, 50};
    // The range is tested before the index is used: group 2 reads years[1], which is 5, while
    // group 0 or 7 gives 0.
    return group >= 1 && group <= 6 ? years[group - 1] : 0;
}

cmb_sk_odp::cmb_sk_odp(GroupLifetimes lifetimes) : m_lifetimes(std::move(lifetimes)), m_rows{none} {}

// Replaces the rows only. id_skup and the values copied from a row still belong to the previous
// list until nastav runs, so both callers call it straight afterwards.
void cmb_sk_odp::nastav_druh(int kind)
{
    m_rows = {none};
    if (kind == 1 || kind == 2) {
        for (int group = 1; group <= 6; ++group) {
            const int years = m_lifetimes(group);
            // A row's number must equal its position counted from 1, because choose and takeRow
            // index with number - 1. "none" is number 1, so group 1 gets 2 and group 6 gets 7.
            m_rows.push_back({QString("%1.skupina (%2)").arg(group).arg(years), group + 1, group, "", years});
        }
        // Shares group 1 with row 2 and differs by its suffix. It has to stay behind row 2, since
        // a search for group 1 without a suffix takes the first match.
        m_rows.push_back({"1a.skupina (5)", 8, 1, "a", 5, true});
    } else if (kind == 8) {
        // The lifetimes of these rows are months, as their labels say, whereas the rows above
        // carry years.
        m_rows.push_back({"1-Audioviz.(18m)", 2, 1, "", 18});
        m_rows.push_back({"2-Software (36m)", 3, 2, "", 36});
        m_rows.push_back({"3-Zřiz.výd. (60m)", 4, 3, "", 60});
        m_rows.push_back({"4-Ost.nehm. (72m)", 5, 4, "", 72});
    }
}

void cmb_sk_odp::nastav(int group, const QString& suffix)
{
    // The suffix counts for group 1 alone, and whatever it holds besides blanks leads to the "a"
    // row. For group 3 it is ignored and the plain row is found.
    const bool wantsA = group == 1 && !suffix.trimmed().isEmpty();
    const auto taken = std::find_if(m_rows.begin(), m_rows.end(), [&](const Entry& row) {
        return row.group == group && (!wantsA || row.suffix == u"a");
    });
    id_skup = taken == m_rows.end() ? 1 : taken->number;
    takeRow();
}

bool cmb_sk_odp::choose(int number)
{
    // The limits are tested before the index. A refused number leaves id_skup and the copied
    // values as they were, and groupChosen relies on that to put the box back.
    if (number < 1 || number > static_cast<int>(m_rows.size()) || m_rows[number - 1].disabled)
        return false;
    id_skup = number;
    takeRow();
    return true;
}

// Copies the row's values into the public members, so they do not follow a later change of m_rows.
// An id_skup outside the list falls back to row 1, which exists in every list.
void cmb_sk_odp::takeRow()
{
    if (id_skup > static_cast<int>(m_rows.size()) || id_skup < 1)
        id_skup = 1;
    const Entry& row = m_rows[id_skup - 1];
    skupina = row.group;
    doplnek = row.suffix;
    zivotnost = row.lifetime;
}

Options cmb_sk_odp::options() const
{
    Options options;
    for (const Entry& row : m_rows)
        options.push_back({row.text, row.number, row.disabled});
    return options;
}

// Members are initialised in the order of their declaration, so the number is drawn before the
// prefix is read. Every construction uses up a number of the series.
nasl_cislo::nasl_cislo(NumberSeries& numbering, Id series, const QString&)
    : number(numbering.nextNumber(series)), prefix(numbering.prefix(series))
{
}

Options kindsOfDepreciation()
{
    // These codes are stored in druh_odp_d and tested as plain numbers throughout cnt_nast_d, so a
    // kind cannot be renumbered here alone.
    return {{"Rovnoměrné", 1},     {"Zrychlené", 2},        {"Bez odpisu", 3},
            {"Dle životnosti", 4}, {"Ruční zadání", 5},     {"Mimořádný odpis", 6, true},
            {"Podle účetních", 7}, {"Nehmotný majetek", 8}, {"Fotovoltaika", 9}};
}

cnt_nast_d::cnt_nast_d(Window& window, Cursor& dl, Options pole_ziv, Options pole_ziv1, GroupLifetimes lifetimes)
    : Compound(window), m_dl(dl), m_units(std::move(pole_ziv)), m_manual(std::move(pole_ziv1)),
      m_groups(std::move(lifetimes))
{
    named("cnt_nast_d");
}

Value cnt_nast_d::read(const QString& name) const
{
    const auto row = m_dl.current();
    return row ? row->value(name) : Value();
}

void cnt_nast_d::write(const QString& name, const Value& value)
{
    if (m_dl.current() && !(read(name) == value))
        m_dl.set(m_dl.position(), name, value);
}

// Showing a row can also write to it, because nastav_dalsi brings the dependent fields into line
// with the kind whether or not editing is allowed.
void cnt_nast_d::nastav()
{
    lnDruh_d = static_cast<int>(number("druh_odp_d"));
    if (panelEnabled) {
        m_kindOn = true;
        m_groupOn = isOneOf(lnDruh_d, {1, 2, 6, 8});
    } else {
        m_kindOn = m_groupOn = m_increaseOn = false;
    }
    m_groups.nastav_druh(lnDruh_d);
    m_groups.nastav(static_cast<int>(number("sk_odp_d")), read("sk_dop_d").isText() ? read("sk_dop_d").text() : "");
    m_groupChoice = m_groups.id_skup;
    nastav_dalsi();
}

void cnt_nast_d::nastav_dalsi()
{
    const qint64 kind = number("druh_odp_d");
    const qint64 group = number("sk_odp_d");
    // Any other combination puts the increase back to 1, "bez zvýšení", so that a 2 entered for
    // group 1 does not survive a change to group 5.
    if (isOneOf(kind, {1, 2}) && isOneOf(group, {1, 2, 3})) {
        m_increaseOn = allowed();
    } else {
        m_increaseOn = false;
        if (number("zv_odp_d") != 1)
            write("zv_odp_d", 1);
    }
    m_lifeOn = allowed() && kind == 4;
    if (kind == 8 || kind == 9) {
        // Kind 8 takes the lifetime from the selected row, for example 36 for group 2, so the
        // group must have been selected before this runs. With "none" selected it is 0.
        const int lifetime = kind == 9 ? 240 : m_groups.zivotnost;
        if (number("ziv_d") != lifetime)
            write("ziv_d", lifetime);
        if (number("ziv_d_mes") != 1)
            write("ziv_d_mes", 1);
        m_lifeOn = m_unitOn = false;
    } else if (kind == 4) {
        // The lifetime is the user's own entry for this kind, so nothing is written over it.
        m_lifeOn = m_unitOn = allowed();
    } else {
        // The remaining kinds clear both fields, so a lifetime left by kind 4, 8 or 9 does not
        // stay in the row.
        if (number("ziv_d") != 0)
            write("ziv_d", 0);
        if (number("ziv_d_mes") != 0)
            write("ziv_d_mes", 0);
        m_lifeOn = m_unitOn = false;
    }
    // Only the controls are switched here. ruc_mes_d and ruc_odp_d keep their contents under the
    // other kinds too.
    if (isOneOf(kind, {1, 4, 5, 8, 9})) {
        m_manualOn = allowed();
        m_amountOn = allowed() && number("ruc_mes_d") > 0;
    } else {
        m_manualOn = m_amountOn = false;
    }
}

void cnt_nast_d::kindChosen(int kind)
{
    lnDruh_d = kind;
    // Must precede nastav_dalsi, which reads the kind from the row and not from lnDruh_d.
    if (number("druh_odp_d") != kind)
        write("druh_odp_d", kind);
    m_groups.nastav_druh(kind);
    const qint64 group = number("sk_odp_d");
    const auto clearSuffix = [this] {
        if (!read("sk_dop_d").text().isEmpty())
            write("sk_dop_d", QString());
    };
    if (kind == 1 || kind == 2) {
        m_groupOn = lbPovol;
        // Kinds 1 and 2 have the same rows, so a change between them keeps the group and its
        // suffix.
        m_groups.nastav(static_cast<int>(group), read("sk_dop_d").text());
    } else if (kind == 6 || kind == 8) {
        m_groupOn = lbPovol;
        if (group > (kind == 6 ? 2 : 3))
            write("sk_odp_d", 0);
        clearSuffix();
        m_groups.nastav(static_cast<int>(number("sk_odp_d")), "");
    } else {
        // The list now holds "none" alone, so a stored group is reset to 0 to match it.
        if (group > 0)
            write("sk_odp_d", 0);
        clearSuffix();
        m_groups.nastav(0, "");
        m_groupOn = false;
    }
    // The box is bound to m_groupChoice and not to id_skup, so each selection made by code has to
    // be copied over.
    m_groupChoice = m_groups.id_skup;
    nastav_dalsi();
}

void cnt_nast_d::groupChosen()
{
    // The box already holds the user's number. When choose refuses it, such as 8 for group 1a, the
    // row accepted last is shown again and the record stays untouched.
    if (!m_groups.choose(m_groupChoice)) {
        m_groupChoice = m_groups.id_skup;
        return;
    }
    if (number("sk_odp_d") != m_groups.skupina)
        write("sk_odp_d", m_groups.skupina);
    if (read("sk_dop_d").text() != m_groups.doplnek)
        write("sk_dop_d", m_groups.doplnek);
    nastav_dalsi();
}

void cnt_nast_d::manualChosen()
{
    m_amountOn = number("ruc_mes_d") != 0;
}

Item cnt_nast_d::content()
{
    const auto bound = [this](const QString& name) {
        // The closures run after this call has ended, so they hold their own copy of the name.
        return Binding{[this, name] { return read(name); }, [this, name](const Value& value) { write(name, value); }};
    };
    return Form{
        choice(Field::number("cmb_druh_d1", 1, 0, "Druh daňového odpisu"), bindingTo(lnDruh_d),
               [] { return kindsOfDepreciation(); })
            .named("cmb_druh_d1")
            .chars(20)
            .enabledIf([this] { return m_kindOn; })
            .check([this](Value& kind) {
                if (kind.integer() != 6)
                    return true;
                kind = Value(lnDruh_d); // listed, but not to be chosen
                return false;
            })
            .onChange([this] { kindChosen(lnDruh_d); }),
        choice(Field::number("cmb_sk_odp1", 1, 0, "Odpisová skupina"), bindingTo(m_groupChoice),
               [this] { return m_groups.options(); })
            .named("cmb_sk_odp1")
            .chars(20)
            .enabledIf([this] { return m_groupOn; })
            .onChange([this] { groupChosen(); }),
        choice(Field::number("zv_odp_d", 1, 0, "Zvýšení odpisu v 1. roce"), bound("zv_odp_d"),
               [] {
                   return Options{{"bez zvýšení", 1}, {"o 20 procent", 2}, {"o 15 procent", 3}, {"o 10 procent", 4}};
               })
            .named("cmb_zvyseni")
            .chars(20)
            .enabledIf([this] { return m_increaseOn; }),
        Line{field(Field::number("ziv_d", 3, 0, "Životnost - daňová").masked("999"), bound("ziv_d"))
                 .named("tx_ziv_d")
                 .enabledIf([this] { return m_lifeOn; }),
             choice(Field::number("ziv_d_mes", 2), bound("ziv_d_mes"), [this] { return m_units; })
                 .named("cmb_ziv_d")
                 .label("")
                 .chars(10)
                 .enabledIf([this] { return m_unitOn; })},
        Line{choice(Field::number("ruc_mes_d", 2, 0, "Ruční odpis"), bound("ruc_mes_d"), [this] { return m_manual; })
                 .named("cmb_ruc_mes")
                 .chars(14)
                 .enabledIf([this] { return m_manualOn; })
                 .onChange([this] { manualChosen(); }),
             field(Field::number("tq_tbox1", 12, 2).masked("999,999,999.99"), bound("ruc_odp_d"))
                 .named("tq_cena1")
                 .label("")
                 .enabledIf([this] { return m_amountOn; }),
             text("Kč").named("tq_label2").enabledIf([this] { return m_amountOn; })},
    };
}

} // namespace kovanta::tq_zpt
