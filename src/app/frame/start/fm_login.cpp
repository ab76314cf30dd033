/*
 * Checks a name, then a password, then lets START finish the log-in. The two boxes are judged as
 * the user leaves them: leaveName() identifies the user, leavePassword() checks the password and
 * sets m_passed, and START is enabled only by m_passed. These steps share one Login object, which
 * also tells when the attempts are used up; the dialog then rejects itself.
 */
#include "app/frame/start/fm_login.h"

#include "app/core/version.h"
#include "app/frame/window/banner.h"

namespace kovanta {

// The members depend on their order of declaration: m_name takes its first value from m_login, and
// m_nameBox is built on m_name.
FmLogin::FmLogin(Context& context, bool llhlaseniheslo)
    : Dialog(context, "fm_login", programName), m_llhlaseniheslo(llhlaseniheslo), m_login(context),
      m_date(context.desktop.now().date()), m_name(m_login.ujmeno()),
      m_nameBox(field(m_name, Field::text("ujmeno", 20, "Jméno uživatele")))
{
    Label& refusal = text([this] { return m_refusal; }).named("refusal");
    refusal.widget()->setStyleSheet("color: darkred");
    setContent(Column{
        programBanner(),
        Group{"",
              Form{
                  field(m_date, Field::date("uz_datum", "Dnešní datum")),
                  Line{m_nameBox.chars(20).leavesIf([this] { return leaveName(); }),
                       display(Field::number("ucislo", 5), [this] { return m_login.ucislo(); })
                           .label("")
                           .enabledIf(false)},
                  field(m_password, Field::text("heslo", 10, "Heslo"))
                      .password()
                      .emptiedOnEntry()
                      .chars(20)
                      .leavesIf([this] { return leavePassword(); }),
              }},
        Line{refusal, Stretch{},
             button("START", "dialog-ok", [this] { start(); }).enabledIf([this] { return m_passed; }),
             button("konec", "dialog-cancel", [this] { reject(); }).skipsRules()},
    });
    setPreferredSize(360, 0);
    startIn(m_nameBox);
}

bool FmLogin::leaveName()
{
    // A check passed for one name must not count for another, so passing the name box again voids
    // it.
    m_password.clear();
    m_refusal.clear();
    m_passed = false;
    if (!m_login.identify(m_name)) {
        refuse("Neznámý uživatel");
        return false;
    }
    m_name = m_login.ujmeno();
    return true;
}

bool FmLogin::leavePassword()
{
    m_refusal.clear();
    if (m_llhlaseniheslo)
        return askAgainUnlessFits();
    m_passed = m_login.kontrola_hesla(m_password);
    if (m_passed)
        return true;
    // True although the password is wrong, so that the focus is not held in a dialog that is
    // closing.
    if (m_login.attemptsUsedUp()) {
        reject();
        return true;
    }
    // The box is emptied and its old content tested in one step: after a wrong "abc" the user
    // stays in the emptied box, and leaving it empty then leads to the name.
    if (!std::exchange(m_password, {}).isEmpty())
        return false;
    // Leaving the box empty is the way back for one who has given the wrong name.
    m_nameBox.focus();
    return true;
}

bool FmLogin::askAgainUnlessFits()
{
    m_passed = m_login.fits(m_password);
    if (m_passed)
        return true;
    if (!prompts().confirm("Heslo nebylo zadáno, nebo je zadáno chybně. Opakovat zadání hesla?", Answer::Yes)) {
        reject();
        return true;
    }
    m_password.clear();
    m_refusal = "Opakujte zadání hesla.";
    return false;
}

void FmLogin::refuse(const QString& reason)
{
    m_refusal = reason;
    if (m_login.attemptsUsedUp())
        reject();
}

void FmLogin::start()
{
    // A cleared or impossible date falls back to today's.
    const QDate workingDate = m_date.isValid() ? m_date : context().desktop.now().date();
    m_login.accept(m_password, workingDate) ? accept() : reject();
}

} // namespace kovanta
