/*
 * Builds one form whose boxes edit the members of two structs that belong to the caller. The panel
 * holds both by reference, so they must outlive it.
 */
#include "ui/ftp/fm_nastav.h"

#include <QLineEdit>

namespace kovanta::tq_www {

FmNastav::FmNastav(Window& window, InternetAddresses& addresses, FtpSettings& ftp)
    : Compound(window), m_addresses(addresses), m_ftp(ftp)
{
    setObjectName("fm_nastav");
}

Item FmNastav::content()
{
    // Not `password()`: a server's password may hold any character.
    Editor& password = field(m_ftp.ftp_Heslo, Field::text("xx_heslo_ftp", 20, "Heslo FTP"));
    // The password box is made ahead of the form because its echo mode is set on the Qt widget
    // itself; a widget of another kind is left as it is.
    if (auto* box = qobject_cast<QLineEdit*>(password.widget()))
        box->setEchoMode(QLineEdit::Password);

    return Form{
        field(m_addresses.dmail, Field::text("dmail", 30, "Mailová adresa pro odpovědi")),
        field(m_addresses.dsmtp, Field::text("dsmtp", 30, "SMTP server")),
        field(m_ftp.ftp_Adresa, Field::text("xx_nazev_ftp", 50, "Adresa FTP")),
        password,
        field(m_ftp.ftp_Jmeno, Field::text("xx_jmeno_ftp", 50, "Jmeno přístupu FTP")),
        field(m_ftp.ftp_Ne_Modem, Field::logical("xx_ne_modem", "Nepoužívat telefonické připojení")),
        field(m_addresses.dwww, Field::text("dwww", 30, "Internetové stránky firmy")),
    };
}

} // namespace kovanta::tq_www
