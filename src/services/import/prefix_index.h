#pragma once

#include "data/dictionary.h"

#include <map>

namespace kovanta {

/// Finds a row by the beginning of its name, blanks aside: how older orders refer to partners and code lists.
class PrefixIndex
{
public:
    /// The Czech collation ignores letter case; the machine's does not.
    explicit PrefixIndex(Collation collation) : m_collation(collation) {}

    void add(const QString& name, Id id);
    /// Of the rows whose name begins with this one, the first in the collation's order. 0 for a blank or unknown name.
    Id find(const QString& name) const;

private:
    QString keyOf(const QString& name) const;

    Collation m_collation;
    std::map<QString, Id> m_ids;
};

} // namespace kovanta
