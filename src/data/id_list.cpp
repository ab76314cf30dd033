/*
 * Converts between id lists and text, keeping order and duplicates: "3, x,0,12" gives 3 and 12.
 */
#include "data/id_list.h"

namespace kovanta {

QList<Id> idsOfList(const QString& list)
{
    QList<Id> ids;
    // A failed conversion gives 0, so one test drops both cases.
    for (QString piece : list.split(u','))
        if (const Id id = piece.remove(u' ').toLongLong(); id > 0)
            ids.append(id);
    return ids;
}

QString listOfIds(const QList<Id>& ids)
{
    QStringList pieces;
    for (const Id id : ids)
        pieces.append(QString::number(id));
    return pieces.join(u',');
}

} // namespace kovanta
