/*
 * Prints the access rights from a flat table with one row for each user and right. Each row
 * repeats the user's heading and the group's caption.
 */
#include "app/core/users/rights_print.h"

#include "app/core/print/print_job.h"
#include "app/core/users/right_groups.h"

namespace kovanta {
namespace {

QString headingOf(const UzivatelRow& user)
{
    return QString("%1 - %2").arg(user.jm_cislo).arg(user.jm_uziv) + (user.admin ? ", správce" : "")
           + (user.jm_zrusen ? ", vyřazen" : "");
}

void appendRights(Rows& rows, Database& database, const UzivatelRow& user)
{
    const auto append = [&](const QString& group, const QString& label, const QString& value) {
        rows.append({{"uzivatel", headingOf(user)}, {"skupina", group}, {"pravo", label}, {"hodnota", value}});
    };
    // When `fromMemo` gives no rights, the user is printed with those of a default `Security` and
    // not left out.
    const Security rights = Security::fromMemo(user.kovanta).value_or(Security());
    for (const RightGroup& group : rightGroups())
        for (const auto& [right, label] : group.rights)
            append(group.caption, label, rights.allows(right) ? "Povoleno" : "Zakázáno");

    // The dispatcher, phone and mail are no yes/no rights and so not in `rightGroups()`; they are
    // added here by hand.
    const QString lastGroup = rightGroups().back().caption;
    const auto dispatcher = database.find<DispRow>(rights.dispatcher);
    append(lastGroup, "Dispečer", dispatcher ? dispatcher->popis : "Bez výběru");
    append(lastGroup, "Telefon", rights.phone);
    append(lastGroup, "Mail", rights.mail);
}

} // namespace

bool PristupovaPravaTisk(const RightsPrintUses& uses, qint64 userNumber)
{
    Rows rows({Field::memo("uzivatel"), Field::memo("skupina"), Field::memo("pravo"), Field::memo("hodnota")});
    // Number 0 sets no condition, so cancelled users are printed too and marked in their heading.
    // A number that nobody has still goes to `tiskw`, with no rows.
    const Condition chosen = userNumber == 0 ? Condition() : where("jm_cislo = ?", userNumber);
    for (const UzivatelRow& user : uses.db.select<UzivatelRow>(chosen))
        appendRights(rows, uses.db, user);
    return uses.tq.tiskw({"REPORTS\\RPRAVA", {rows}});
}

} // namespace kovanta
