#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace kovanta {

/// A line of a layout file, where a fault of the layout is told.
struct LayoutLine
{
    /// Throws the error that names the file and the line.
    [[noreturn]] void fail(const QString& problem) const;

    QString file;
    int line = 0;
};

/// One line of a layout, taken apart, with the lines that are indented below it.
struct Statement
{
    /// The value of the last word of the form name=value.
    std::optional<QString> option(const QString& name) const;

    LayoutLine place;
    QString keyword;
    std::optional<double> number;
    QStringList texts; ///< what stood in quotes, escapes still in it
    QStringList words;
    std::vector<Statement> children;
};

/// Throws for a line that cannot be read.
std::vector<Statement> readStatements(const QString& text, const QString& file);

} // namespace kovanta
