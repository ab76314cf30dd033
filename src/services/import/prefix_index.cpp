/*
 * Keeps names as blank-free keys in a sorted map, so that all keys with a common beginning lie
 * side by side.
 */
#include "services/import/prefix_index.h"

#include "platform/text/czech.h"
#include "services/outside_text.h"

namespace kovanta {

QString PrefixIndex::keyOf(const QString& name) const
{
    return withoutBlanks(m_collation == Collation::Czech ? name.toUpper() : name);
}

void PrefixIndex::add(const QString& name, Id id)
{
    // For names with the same key the first id stays.
    m_ids.try_emplace(keyOf(name), id);
}

Id PrefixIndex::find(const QString& name) const
{
    const QString key = keyOf(name);
    auto best = m_ids.lower_bound(key);
    const auto matches = [&](auto entry) { return entry != m_ids.end() && entry->first.startsWith(key); };
    // Every key starts with the empty one, so a blank name must be refused here.
    if (key.isEmpty() || !matches(best))
        return 0;
    // The map is not sorted by czechCompare, so all matches are compared, unless one equals the
    // key.
    if (m_collation == Collation::Czech && best->first != key)
        for (auto entry = best; matches(entry); ++entry)
            if (czechCompare(entry->first, best->first) < 0)
                best = entry;
    return best->second;
}

} // namespace kovanta
