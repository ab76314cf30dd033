#pragma once

#include "platform/values/rows.h"

#include <QImage>

namespace kovanta {

/// Everything that a layout can read. Names are not case-sensitive.
struct ReportData
{
    /// A variable, read as {name}. A column of the same name hides it.
    void set(const QString& name, const Value& value) { variables[name.toLower()] = value; }

    /// A record's values, read as {prefix.name}: `set("loObj", RecordView(order).values())`.
    void set(const QString& prefix, const NamedValues& values)
    {
        for (const auto& [name, value] : values)
            set(prefix + u'.' + name, value);
    }

    /// Further rows, such as a VAT summary, that the layout goes through with each=name.
    void setList(const QString& name, Rows list) { lists[name.toLower()] = std::move(list); }
    /// A picture that is in no file. One that is in a file needs only its path in a variable.
    void setPicture(const QString& name, const QImage& picture) { pictures[name.toLower()] = picture; }

    /// The detail band is printed for each of these, in this sequence.
    Rows rows;
    /// Gives the print's wording of a [phrase]. Without it, phrases stay Czech.
    std::function<QString(const QString&)> translate;
    /// Where the relative paths of pictures start.
    QString folder;
    QHash<QString, Value> variables;
    QHash<QString, Rows> lists;
    QHash<QString, QImage> pictures;
};

} // namespace kovanta
