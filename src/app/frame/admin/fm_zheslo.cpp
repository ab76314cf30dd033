/*
 * Lets the logged-in user replace his password by typing the old one once and the new one twice.
 * The number and name come from the context and are shown disabled, and the three entries go to
 * `Users::ulozeni_hesla`, which does the checking.
 */
#include "app/frame/admin/fm_zheslo.h"

#include "app/core/users/users.h"
#include "app/core/version.h"
#include "ui/base/dialog_look.h"

namespace kovanta {

FmZheslo::FmZheslo(Context& context) : Dialog(context, "fm_zheslo", programName)
{
    const auto password = [this](QString& variable, const char* name, const char* label) -> Item {
        return field(variable, Field::text(name, 10, label)).password().chars(20);
    };
    setContent(Column{
        Group{"Změna hesla",
              Form{
                  field(context.uz_cislo, Field::number("uz_cislo", 5, 0, "Číslo uživatele:")).enabledIf(false),
                  field(context.uz_jmeno, Field::text("uz_jmeno", 20, "Jméno uživatele:")).enabledIf(false),
                  password(m_old, "heslo", "Původní heslo:"),
                  password(m_wanted, "heslo1", "Nové heslo:"),
                  password(m_repeated, "heslo2", "Zopakovat nové heslo:"),
              }},
        Line{Stretch{}, button("ULOŽIT", "document-save", [this] { save(); }).key("Ctrl+S"),
             button("konec", "dialog-cancel", [this] { reject(); }).skipsRules()},
    });
    applyDialogLook(*this);
}

void FmZheslo::save()
{
    // `Users` takes its database and the login's number and name from the context.
    const PasswordChange result = Users(context()).ulozeni_hesla(m_old, m_wanted, m_repeated);
    if (result == PasswordChange::Saved)
        prompts().inform("Bylo uloženo nové heslo.", "Změna hesla");
    else
        prompts().stop(reasonOf(result) + "\n\nHeslo nebylo změněno.", "Změna hesla");
    // Reached after a refusal too, so another attempt means opening the dialog again.
    accept();
}

} // namespace kovanta
