/*
 * Collects a field's distinct texts, ignoring letter case and outer blanks, so of "Faktura" and "
 * faktura " the first is kept.
 */
#include "data/earlier_texts.h"

#include "platform/text/czech.h"

namespace kovanta {

Rows earlierTexts(Database& db, const Table& table, const QString& field, const Condition& condition)
{
    constexpr int lineWidth = 200;
    Rows texts({Field::text("popis", lineWidth), Field::memo("poznamka")});
    // Starts with the empty text, so blank fields are skipped.
    QSet<QString> taken{QString()};
    for (const Row row : db.fetch(Query(table.name).columns({field}).filter(condition))) {
        const QString text = row.value(0).text();
        const QString comparable = text.trimmed().toUpper();
        if (taken.contains(comparable))
            continue;
        taken.insert(comparable);
        // The pair goes first, or one line break would give two semicolons.
        const QString line = QString(text).replace("\r\n", ";").replace(u'\r', u';').replace(u'\n', u';');
        texts.append({{"popis", cutTo(line, lineWidth)}, {"poznamka", text}});
    }
    return texts;
}

} // namespace kovanta
