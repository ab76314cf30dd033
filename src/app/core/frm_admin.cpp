/*
 * Applies two kinds of permission list kept as text: a firm's currencies, parted by semicolons,
 * and a dispatcher's visible colleagues, parted by commas. The colleagues are looked up afresh on
 * every call and then become a query filter, so a change of user or list needs no reset here.
 */
#include "app/core/frm_admin.h"

#include "app/core/prompts.h"
#include "app/core/users/security.h"
#include "app/core/version.h"
#include "platform/text/czech.h"

namespace kovanta {

FrmAdmin::FrmAdmin(Database& db, Prompts& prompts, const Security& osecurity)
    : xx_text_sestavy(QString(programName) + ' ' + programVersion), m_db(db), m_prompts(prompts), m_osecurity(osecurity)
{
}

QString FrmAdmin::kontrola_povolenych_men(const DodRow& firm, const QString& code)
{
    const QString list = firm.pov_meny.trimmed();
    // Without the chop, "CZK;EUR;" would split into a third, empty item.
    const QStringList currencies = (list.endsWith(u';') ? list.chopped(1) : list).split(u';');
    // A firm with an empty list may use any currency.
    if (list.isEmpty() || std::ranges::any_of(currencies, [&](const QString& each) { return sameText(each, code); }))
        return code;
    m_prompts.warn("Zadaná měna nebyla nalezena v seznamu povolených měn (" + list + ").");
    return {};
}

QList<Id> FrmAdmin::vratpovolenedispecery()
{
    const Id own = m_osecurity.dispatcher;
    const auto dispatcher = own > 0 ? m_db.find<DispRow>(own) : std::nullopt;
    if (!dispatcher)
        return {};

    QList<Id> ids;
    for (const QString& item : dispatcher->pov_disp.split(u',')) {
        bool isNumber = false;
        const int number = item.toInt(&isNumber);
        // The list holds dispatcher numbers, not ids, so they are looked up by cislo. Items that
        // are no number or match no dispatcher are left out: "3,x" gives at most one id.
        if (const auto listed = isNumber ? m_db.first<DispRow>(where("cislo = ?", number)) : std::nullopt)
            ids.append(listed->id);
    }
    return ids;
}

Condition FrmAdmin::whereDispatcherVisible(SqlLiteral column)
{
    const QList<Id> ids = vratpovolenedispecery();
    return ids.isEmpty() ? Condition() : whereIn(column, ids);
}

} // namespace kovanta
