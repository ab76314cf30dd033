#pragma once

#include "platform/report/layout/layout.h"
#include "platform/report/report_data.h"

#include <span>

namespace kovanta {

/// The rows that an element is about. Sums run over all of them; a column's name means the first.
struct Scope
{
    const Rows* rows = nullptr;
    std::span<const int> indexes;
    const Scope* outer = nullptr; ///< asked for the columns that these rows lack
};

/// Gives the placeholders and conditions of a layout their values. An unknown name throws an error with its place.
class Evaluator
{
public:
    struct Text
    {
        QString text;
        Value value; ///< set when the text is one number or date and nothing else
        bool showsPageNumber = false;
    };

    explicit Evaluator(const ReportData& data) : m_data(data) {}

    /// Works out the layout's `let` texts. They read the data, never each other.
    void define(const std::vector<Layout::Definition>& definitions, const Scope& scope);
    Text textOf(const Pattern& pattern, const Scope& scope, const LayoutLine& place);
    Value valueOf(const ReportOperand& operand, const Scope& scope, const LayoutLine& place);
    bool holds(const Guard& guard, const Scope& scope, const LayoutLine& place);
    const Rows& list(const QString& name, const LayoutLine& place) const;
    /// Throws when the rows have no such column.
    static int columnOf(const Rows& rows, const QString& name, const LayoutLine& place);

    int page = 1;
    int pages = 1;

private:
    /// A value, and the field that it comes from when it is no variable.
    struct Found
    {
        Value value;
        const Field* field = nullptr;
    };

    Found find(const ReportOperand& operand, const Scope& scope, const LayoutLine& place);
    Found findName(const QString& name, const Scope& scope, const LayoutLine& place) const;
    QString translated(const QString& phrase);

    const ReportData& m_data;
    QHash<QString, Value> m_defined;
    QHash<QString, QString> m_phrases;
};

} // namespace kovanta
