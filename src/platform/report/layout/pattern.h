#pragma once

#include "platform/report/layout/statement.h"

namespace kovanta {

/// Something that has a value while a report runs: `name`, `sum(name)`, `count()`, `caption(name)`, `page`, `pages`.
struct ReportOperand
{
    enum class Kind { Name, Sum, Count, Caption, Page, Pages };
    static ReportOperand parse(const QString& text, const LayoutLine& place);

    Kind kind = Kind::Name;
    QString name; ///< lower case
};

/// A text with {placeholders} and [phrases to translate].
struct Pattern
{
    struct Piece
    {
        QString text; ///< of a placeholder, its mask
        bool translated = false;
        std::optional<ReportOperand> operand;
    };
    static Pattern parse(const QString& text, const LayoutLine& place);

    std::vector<Piece> pieces;
};

/// What follows "if=": an operand, with "!" in front or with a comparison behind.
struct Guard
{
    static Guard parse(QString text, const LayoutLine& place);

    ReportOperand operand;
    bool negated = false;
    QChar relation; ///< =, < or >; none asks whether the value is not empty
    QString constant;
};

} // namespace kovanta
