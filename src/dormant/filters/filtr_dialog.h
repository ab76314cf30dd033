#pragma once

#include "dormant/filters/filter_builder.h"
#include "ui/base/dialog.h"
#include "ui/grid/grid.h"

namespace kovanta::tq_proc {

/// The filter builder's window: condition rows with their editors beside the favourite filters of the owner mark.
class FiltrDialog : public Dialog
{
public:
    /// The caption is the title followed by the version text.
    FiltrDialog(Context& context, FilterBuilder& builder, const QString& title);

    /// What the window handed back when it closed; nothing while it is open.
    const std::optional<FilterResult>& result() const { return m_result; }

protected:
    void escape() override;

private:
    Rows conditionRows() const;
    Rows favouriteRows() const;
    const FilterRow* row() const;
    void follow();
    void changed();
    void retypeValues();
    void edit();
    void removeFavourite();
    Id chosenFavourite() const;
    void end(std::optional<FilterResult> result);
    Options columnOptions() const;
    Options wordOptions() const;

    FilterBuilder& m_builder;
    Cursor m_rows;
    Cursor m_favourites;
    Grid* m_grid = nullptr;
    Grid* m_favouriteGrid = nullptr;
    Editor* m_value1 = nullptr;
    Editor* m_value2 = nullptr;
    std::optional<FilterResult> m_result;
    bool m_settling = false;
};

/// Opens the builder and its window modally; the result when the user ran a filter or closed the window.
std::optional<FilterResult> filtr(Context& context, DataSession& session, const QString& alias,
                                  std::vector<FilterColumn> columns, const QString& owner, const QString& title,
                                  std::optional<Criterion> mustHold = {}, std::optional<Criterion> before = {},
                                  FilterListItems* items = nullptr);

} // namespace kovanta::tq_proc
