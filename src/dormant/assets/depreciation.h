#pragma once

#include "data/cursor.h"
#include "ui/base/window.h"

namespace kovanta::tq_zpt {

/// The lifetime in years of a tangible group from 1 to 6, as the asset register's rates give it.
using GroupLifetimes = std::function<int(int group)>;
/// The lifetimes of the law: 3, 5, 10, 20, 30 and 50 years.
int lawfulLifetime(int group);

/// `cmb_sk_odp`: the depreciation groups of a kind of tax depreciation, and the chosen one.
class cmb_sk_odp
{
public:
    struct Entry
    {
        QString text;
        int number = 1;
        int group = 0;
        QString suffix;
        int lifetime = 0;
        /// Only `nastav` selects it; the user cannot.
        bool disabled = false;
    };

    explicit cmb_sk_odp(GroupLifetimes lifetimes = lawfulLifetime);

    /// Kinds 1 and 2: the tangible groups; 8: the intangible ones; any other: "0 - žádná" alone.
    void nastav_druh(int kind);
    /// Selects the first row of the group (of group 1a for group 1 with a suffix). A group that the list lacks
    /// selects "0 - žádná", so that nothing of a previous asset stays chosen.
    void nastav(int group, const QString& suffix);
    /// The user's choice of a row; false for a row that he cannot choose.
    bool choose(int number);

    const std::vector<Entry>& laPole() const { return m_rows; }
    Options options() const;

    int id_skup = 1;
    int skupina = 0;
    QString doplnek;
    int zivotnost = 0;

private:
    void takeRow();

    GroupLifetimes m_lifetimes;
    std::vector<Entry> m_rows;
};

/// The asset register's numbering: the next number of a series and its prefix.
class NumberSeries
{
public:
    virtual ~NumberSeries() = default;
    /// Draws the number.
    virtual qint64 nextNumber(Id series) = 0;
    /// Draws nothing.
    virtual QString prefix(Id series) = 0;
};

/// `nasl_cislo`: the next number and the prefix of a series, fetched when it is made. The alias is not used.
struct nasl_cislo
{
    nasl_cislo(NumberSeries& numbering, Id series, const QString& alias = {});

    qint64 number = 0;
    QString prefix;
};

/// `cmb_druh_d`: the nine kinds of tax depreciation; "Mimořádný odpis" is listed but cannot be chosen.
Options kindsOfDepreciation();

/// `cnt_nast_d`: how one asset is depreciated for tax, written into the current row of the card's buffered `DL`
/// (fields `druh_odp_d`, `sk_odp_d`, `sk_dop_d`, `zv_odp_d`, `ziv_d`, `ziv_d_mes`, `ruc_mes_d`, `ruc_odp_d`), and only
/// where a value differs. Every choice switches on, off or resets the settings that depend on it.
class cnt_nast_d : public Compound<cnt_nast_d>
{
public:
    /// `pole_ziv` and `pole_ziv1` are the card's choices of the lifetime's unit and of the manual depreciation.
    cnt_nast_d(Window& window, Cursor& dl, Options pole_ziv, Options pole_ziv1,
               GroupLifetimes lifetimes = lawfulLifetime);

    /// Editing allowed; the card sets it.
    bool lbPovol = false;
    /// The panel as a whole; the card calls `nastav` after changing it.
    bool panelEnabled = true;

    /// Shows the current row; the card calls it on another row and when editing is switched on or off.
    void nastav();
    void nastav_dalsi();

    /// What the user's choices run.
    void kindChosen(int kind);
    void groupChosen();
    void manualChosen();

    int lnDruh_d = 1;
    const cmb_sk_odp& groups() const { return m_groups; }

private:
    Item content() override;
    QString labelText() const override { return {}; }

    Value read(const QString& name) const;
    qint64 number(const QString& name) const { return read(name).isNumber() ? read(name).integer() : 0; }
    void write(const QString& name, const Value& value);
    bool allowed() const { return lbPovol && panelEnabled; }

    Cursor& m_dl;
    Options m_units;
    Options m_manual;
    cmb_sk_odp m_groups;
    int m_groupChoice = 1;
    bool m_kindOn = false, m_groupOn = false, m_increaseOn = false, m_lifeOn = false, m_unitOn = false,
         m_manualOn = false, m_amountOn = false;
};

} // namespace kovanta::tq_zpt
