/*
 * Collects a name and a password given twice, and stores them through Users::createFirst().
 * Program::logIn() opens it only when the user table is empty, and goes on to the log-in only if
 * it is accepted.
 */
#include "app/frame/start/first_user_dialog.h"

#include "app/core/users/users.h"
#include "app/frame/window/banner.h"

namespace kovanta {

FirstUserDialog::FirstUserDialog(Context& context) : Dialog(context, "first_user", "První uživatel")
{
    setContent(Column{
        programBanner(),
        text("Program zatím nemá žádného uživatele. První bude správcem a dostane všechna práva.\n"
             "Heslo má nejvýše 10 číslic nebo písmen bez háčků a čárek."),
        Group{"",
              Form{
                  field(m_name, Field::text("jmeno", 20, "Jméno uživatele")).chars(20),
                  field(m_password, Field::text("heslo1", 10, "Heslo")).password().chars(20),
                  field(m_repeated, Field::text("heslo2", 10, "Zopakovat heslo")).password().chars(20),
              }},
        Line{Stretch{}, button("ULOŽIT", "document-save", [this] { save(); }).key("Ctrl+S"),
             button("konec", "dialog-cancel", [this] { reject(); }).skipsRules()},
    });
}

void FirstUserDialog::save()
{
    // A refused entry only warns and leaves the dialog open. The name is judged without its outer
    // blanks, so " 1abc" is refused for its digit.
    const QString name = m_name.trimmed();
    // The log-in would read such a name as a user's number.
    if (name.isEmpty() || name.front().isDigit()) {
        prompts().warn("Zadejte jméno uživatele. Nesmí začínat číslicí.");
    } else if (m_password != m_repeated) {
        prompts().warn(reasonOf(PasswordChange::RepetitionDiffers));
    } else {
        // accept() comes last, so an exception from createFirst() leaves the dialog unaccepted.
        Users(context()).createFirst(name, m_password);
        accept();
    }
}

} // namespace kovanta
