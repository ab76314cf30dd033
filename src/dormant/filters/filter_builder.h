#pragma once

#include "app/core/context.h"
#include "data/criterion.h"
#include "data/data_session.h"

namespace kovanta::tq_proc {

/// `filtr`: the builder's favourite filters, one row each, kept apart by the owner mark of the list they belong to.
const Table& filtrTable();

/// One column that the caller lets the user filter on: its caption, its field with the alias ("objedn.datum") and
/// an optional input mask for the value boxes.
struct FilterColumn
{
    QString caption;
    QString field;
    QString mask;
};

/// One condition row of the builder.
struct FilterRow
{
    QString join; ///< empty on the first row, else "a zároveň" or "nebo"
    QString field;
    QString caption;
    QString word;
    QString value1;
    QString value2;

    bool operator==(const FilterRow&) const = default;
};

/// The caller's list of saved filters (a combo or a list box), kept in step by the builder. Ids are rows of `filtr`.
class FilterListItems
{
public:
    virtual ~FilterListItems() = default;
    virtual void removeItem(Id id) = 0;
    virtual void setItemText(Id id, const QString& text) = 0;
    virtual void addItem(const QString& text, Id id) = 0;
    virtual void selectItem(Id id) = 0;
};

/// The item of a filter that runs without having been saved: no row of `filtr` has this id.
inline constexpr Id unsavedFilterItem = -1;

/// What the builder hands back: the condition, its text, and the name of the filter that runs (`nazev_f`).
struct FilterResult
{
    Criterion condition;
    QString text;
    QString name;
};

/// The words of the condition chooser for a field type; none for a type outside the lists.
QStringList conditionWords(FieldType type);
/// The `polozka` memo: a header line with the time of the save, then one row each of 125 characters.
QString writeConditionRows(const std::vector<FilterRow>& rows, const QDateTime& saved);
std::vector<FilterRow> readConditionRows(const QString& memo);

/// The state and the operations of the filter builder `filtr` over one table of a data session, without its window.
/// Every question and note goes through the context's prompts; a refusal leaves the table as it was.
class FilterBuilder
{
public:
    /// Null when `filtr` is missing and the user will not have it created.
    static std::unique_ptr<FilterBuilder> open(Context& context, DataSession& session, const QString& alias,
                                               std::vector<FilterColumn> columns, const QString& owner,
                                               std::optional<Criterion> mustHold = {},
                                               std::optional<Criterion> before = {}, FilterListItems* items = nullptr);

    const std::vector<FilterRow>& rows() const { return m_rows; }
    const std::vector<FilterColumn>& columns() const { return m_columns; }
    int current() const { return m_current; }
    Id openFilter() const { return m_open; }
    bool isEdited() const { return m_edited; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    /// What the value boxes hold, typed as the current row's field: a row takes value 2 only for "mezi".
    Value valueBox1() const { return boxValue(m_value1); }
    Value valueBox2() const { return boxValue(m_value2); }
    /// How the value boxes of the current row are typed: as its field, with its column's mask, within 25 characters.
    Field valueField(const QString& name, const QString& caption) const;
    /// "Uložit filtr" is offered once a saved filter has been opened with "Upravit filtr".
    bool canStore() const { return m_mayStore; }
    /// The favourites of this owner mark, the built-in row first, as (id, name).
    std::vector<std::pair<Id, QString>> favourites() const;
    Id builtInRow() const { return m_builtIn; }
    /// Renames a favourite in place; the built-in row keeps its name.
    void rename(Id id, const QString& name);

    /// `napln_data`: makes the row current; false, after the message, when it cannot be loaded.
    bool choose(int row);
    FieldType typeOf(const FilterRow& row) const;
    const FilterColumn* columnOf(const QString& field) const;
    // Edits of the current row.
    void chooseColumn(const QString& caption);
    void chooseWord(const QString& word);
    void chooseJoin(const QString& join);
    void typeValue1(const QString& text);
    void typeValue2(const QString& text);

    void vlozit_za(bool ask = true);
    void smazat_radek();
    void smazat_vse();
    /// `napln_hod`: the rows as one condition, AND before OR.
    FilterResult condition();
    /// `napln_naz`.
    QString defaultName() const;

    bool ulozit_filtr();
    bool ulozit_jako();
    void upravit_filtr(Id id);
    /// True when the filter was deleted.
    bool smazat_filtr(Id id);
    /// The run ways end the builder with a result; nothing when the user stopped.
    std::optional<FilterResult> spustit_filtr(Id id);
    std::optional<FilterResult> spustit();
    std::optional<FilterResult> close();

private:
    FilterBuilder(Context& context, DataSession& session, const QString& alias, std::vector<FilterColumn> columns,
                  const QString& owner, std::optional<Criterion> mustHold, std::optional<Criterion> before,
                  FilterListItems* items);

    const Field* fieldOf(const QString& field) const;
    void resetByType(FilterRow& row);
    Value boxValue(const QString& text) const;
    QString rowText(const FilterRow& row) const;
    Criterion clause(const FilterRow& row, bool& known) const;
    FilterResult built(const std::vector<FilterRow>& rows) const;
    FilterResult finished(FilterResult result) const;
    bool saveChanges(const QString& question, bool withCancel, bool* cancelled = nullptr);
    bool store();
    std::optional<std::vector<FilterRow>> storedRows(Id id);

    Context& m_context;
    DataSession& m_session;
    QString m_alias;
    std::vector<FilterColumn> m_columns;
    QString m_owner;
    std::optional<Criterion> m_mustHold;
    std::optional<Criterion> m_before;
    FilterListItems* m_items;
    std::vector<FilterRow> m_rows;
    int m_current = 0;
    Id m_open = 0;
    Id m_builtIn = 0;
    bool m_edited = false;
    bool m_mayStore = false;
    QString m_name = "NOVÝ FILTR";
    /// The texts of the value boxes "Hodnota 1" and "Hodnota 2".
    QString m_value1;
    QString m_value2;
};

} // namespace kovanta::tq_proc
