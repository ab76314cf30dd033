/*
 * Edits one user's rights in `m_rights`, with a tab for each group of rights. The option groups
 * and fields write into that object, and `save` carries it to the users table, so leaving by the
 * other button drops the edits.
 */
#include "app/frame/admin/frmprava.h"

namespace kovanta {

FrmPrava::FrmPrava(Context& context, const UzivatelRow& user)
    : Dialog(
        context, "frmprava",
        QString("Nastavení přístupových práv pro uživatele č. %1 - %2").arg(user.jm_cislo).arg(user.jm_uziv.trimmed()))
{
    closesOnlyByButtons();
    m_rights.user_id = user.jm_cislo;
    // For a user with no readable rights this already stores all of them as forbidden, even if the
    // dialog is then left without saving.
    m_rights.restore_from_memo(context.db, context.prompts);

    std::vector<std::pair<QString, Item>> pages;
    for (const RightGroup& group : rightGroups()) {
        // The last group is told by its address, so `rightGroups` has to hand out the same
        // container each time; its page begins with the dispatcher, phone and mail.
        Items rows = &group == &rightGroups().back() ? personalRows() : Items();
        std::ranges::copy(rightRows(group), std::back_inserter(rows));
        pages.emplace_back(group.caption, Form(rows));
    }
    setContent(Column{
        Tabs(pages),
        Line{Stretch{},
             button(" Uložit přístupová práva", "document-save", [this] { save(); })
                 .hint("Uložení provedených změn.")
                 .key("Ctrl+S"),
             button(" Konec bez uložení", "dialog-cancel", [this] { reject(); }).skipsRules()},
    });
    setPreferredSize(560, 0);
}

Items FrmPrava::rightRows(const RightGroup& group)
{
    Items rows;
    for (const NamedRight& named : group.rights) {
        const Right right = named.right;
        const Binding binding{[this, right] { return m_rights.allows(right); },
                              [this, right](const Value& allowed) { m_rights.set(right, allowed.flag()); }};
        rows.push_back(optionGroup(Field::logical(QString("pravo%1").arg(static_cast<int>(right)), named.label),
                                   binding, {{"Zakázáno", false}, {"Povoleno", true}}, Qt::Horizontal));
    }
    return rows;
}

Items FrmPrava::personalRows()
{
    Options dispatchers{{"Bez výběru", 0}, Option::separator()};
    for (const DispRow& dispatcher : db().select<DispRow>())
        dispatchers.push_back({dispatcher.popis.trimmed(), dispatcher.id});
    // An id with no dispatcher behind it becomes 0, which the list offers as "Bez výběru".
    if (!db().find<DispRow>(m_rights.dispatcher))
        m_rights.dispatcher = 0;

    return {choice(m_rights.dispatcher, dispatchers).named("dispecer").label("Dispečer").chars(30),
            field(m_rights.phone, Field::text("telefon", 30, "Telefon")),
            field(m_rights.mail, Field::text("mail", 30, "Mail"))};
}

void FrmPrava::save()
{
    // After a failed save the dialog stays open with the edits.
    if (m_rights.save_to_memo(db(), prompts()))
        accept();
}

} // namespace kovanta
