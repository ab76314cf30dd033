#pragma once

#include "data/criterion.h"
#include "data/data_session.h"

namespace kovanta {
class Prompts;
}

namespace kovanta::tq_zpt {

/// `dalsi_udaje`: the further data of an asset, items that the users define in `DOP_UDAJE` (`ozn`, `popis`, `delka`,
/// `dr`, `dl`, `por_dr`, `por_dl`) and that live in the asset's row of `MAJ_UDAJE` (`drmaj`, `id_maj` and a field per
/// item, named by its code). Its inputs and its search conditions are laid out as `Place`s for the page that shows
/// them. An item whose code names no field of `MAJ_UDAJE` gets its label alone, no term, and no value. One whose
/// letter names no type gets its label alone among the inputs, the comparison of a text or a number among the
/// conditions, and no term.
class dalsi_udaje
{
public:
    /// One control to place on the page.
    struct Place
    {
        enum class Kind { Label, Tick, Text, Number, Date, Choice };
        Kind kind = Kind::Label;
        QString name; ///< `lab01`, `pol01`, `podm01`, `od01`, `do01`
        QString caption;
        QString field; ///< the field of `MAJ_UDAJE` or of the conditions it is bound to; empty for a label
        int left = 0;
        int top = 0;
        int width = 0;
        int maxLength = 0; ///< 0: none
        Qt::Alignment alignment = Qt::AlignLeft;
        /// An input without an asset shows nothing and takes nothing.
        bool bound = true;
    };

    /// The session holds `DOP_UDAJE`; `maj_udaje` describes the table of the items' values in `database`.
    dalsi_udaje(DataSession& session, const Table& maj_udaje, Prompts& prompts, QString msgcap = "Upozornění ...");

    bool drobny = false;
    Id id_maj = 0;
    /// Empty until the conditions are first built.
    std::optional<int> pocet_podminek;

    /// Seeks the asset's row of `MAJ_UDAJE`, adding it in the same transaction when it is missing, and makes it the
    /// current row of the alias `MAJ_UDAJE`; then lays the inputs out. Without an asset (`id_maj` 0 or less) nothing
    /// is added or bound: the inputs are laid out unbound. `pageWidth` is the width of the page's own parent.
    std::vector<Place> zobraz_udaje(int pageWidth);
    /// The condition controls of a search, bound to the fields of `DALSI_PODM`: the item's code (its lower value, or
    /// for a logical item the choice 1 yes, 2 no), code + "x" (the comparison 0 to 6) and code + "a" (its upper value).
    std::vector<Place> zobraz_podminky();
    /// The search over `MAJ_UDAJE` that the entered conditions make; empty for no condition, and, after a message, when
    /// no definitions were read.
    std::optional<Criterion> sloz_podminku(const NamedValues& dalsi_podm);
    /// The value of an item in the current row of `MAJ_UDAJE` as text (`lbHodnota`), or its description.
    QString udaj(const Value& ozn, bool lbHodnota);

private:
    struct Definition
    {
        QString ozn;
        QString popis;
        int delka = 0;
        /// Its code names a field of `MAJ_UDAJE` that holds an item.
        bool named = false;
        /// And that field is of the type that the code's letter names.
        bool known = false;
    };
    void readDefinitions();
    /// Makes the asset's row of `MAJ_UDAJE` the current row of that alias, adding the row when it is missing.
    void seekValues();

    DataSession& m_session;
    const Table& m_table;
    Prompts& m_prompts;
    QString m_msgcap;
    /// `xDU1`: the definitions of the present kind of asset, in their order; empty until they are read.
    std::optional<std::vector<Definition>> m_xDU1;
};

} // namespace kovanta::tq_zpt

#include "ui/base/window.h"

namespace kovanta::tq_zpt {

/// A page of the asset card that shows what `dalsi_udaje` laid out, each control where its place says. The inputs
/// write into the current row of the alias `MAJ_UDAJE`, which the card saves; the conditions into `dalsi_podm`.
class FurtherDataPage : public Compound<FurtherDataPage>
{
public:
    /// `podminkal` and `podminka2` are the page's choices of a logical item and of a comparison (codes 0 to 6).
    FurtherDataPage(Window& window, DataSession& session, std::vector<dalsi_udaje::Place> places,
                    Options podminkal = {}, Options podminka2 = {});

    /// The entered conditions, by the field names of the places.
    NamedValues dalsi_podm() const;
    /// Lays out what a new build of `dalsi_udaje` gave, in place of the controls that stand on the page: the inputs
    /// of another asset or kind, or the conditions of another kind. Conditions of items that stay keep what was
    /// entered; the user who was on the page is in its first box again.
    void rebuild(std::vector<dalsi_udaje::Place> places);

private:
    Item content() override;
    /// Adds the controls of the places to the page; Tab follows their order.
    void placeControls();
    QString labelText() const override { return {}; }
    Binding bindingOf(const dalsi_udaje::Place& place, const Field& field);

    DataSession& m_session;
    std::vector<dalsi_udaje::Place> m_places;
    QPointer<QWidget> m_page;
    Options m_podminkal;
    Options m_podminka2;
    std::map<QString, Value> m_conditions;
};

} // namespace kovanta::tq_zpt
