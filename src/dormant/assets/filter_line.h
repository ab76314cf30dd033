#pragma once

#include "data/criterion.h"
#include "ui/base/window.h"

namespace kovanta::tq_zpt {

/// The number with which a text begins, after blanks, with a decimal point or comma, in full; 0 without one.
Decimal numberOfText(const QString& text);

/// `txt_filtr`: one line of a filter window over one field. Ticked, it gives a condition of the field, with typed
/// values only as values, and a short description of it.
class txt_filtr : public Compound<txt_filtr>
{
public:
    /// What the filter window tells the line before it is made.
    struct Item
    {
        /// "C" text, "N" number, "D" date, "L" logical, "CN" a text that holds numbers, filtered by range.
        QString lctyp_polozky = "C";
        QString lcalias;
        QString lcfield;
        QString lcpopis_polozky;
        /// The mask of the value boxes; empty: from the field.
        QString lcimask;
    };

    /// `table` describes `lcalias` (null when it is not open); `Nastav_seznam` is the window's, run when a value
    /// box is entered.
    txt_filtr(Window& window, const Table* table, Item item, std::function<void(Editor&)> Nastav_seznam = {});

    /// Prepares the line for its type.
    bool nastav_tridu();
    /// Builds `lcfiltr` and `lcfiltr_popis` from what is entered; it runs whenever a member is left.
    void sestav_filtr();

    /// Empty while the line is off.
    std::optional<Criterion> lcfiltr;
    QString lcfiltr_popis;

    bool ticked = false;
    int chosen = 1;
    Value lehodnota1;
    Value lehodnota2;

private:
    kovanta::Item content() override;
    QString labelText() const override { return {}; }
    bool isRange() const;
    bool shows(int box) const;
    Field valueField(const QString& name) const;
    Binding valueBinding(Value& value);

    const Table* m_table;
    Item m_item;
    std::function<void(Editor&)> m_nastavSeznam;
    std::vector<std::pair<QString, int>> laPodminka;
};

} // namespace kovanta::tq_zpt
