/*
 * Lists the files prepared in a MailOut and lets the user send them or save the mail settings. The
 * dialog keeps no data of its own: the list and both switches work on the caller's MailOut, which
 * must outlive it.
 */
#include "ui/print/fm_mail.h"

#include "app/core/print/mail_out.h"

namespace kovanta {

FmMail::FmMail(Context& context, MailOut& mail) : Dialog(context, "fm_mail", "Odeslání souboru e-mailem")
{
    // The dialog closes only when send reports success; otherwise it stays open for another try.
    Button& send = button("Odeslat", "mail-send", [this, &mail] {
        if (mail.send())
            accept();
    });
    setContent(Column{
        text("Soubory jsou připraveny k odeslání e-mailem:"),
        display(Field::memo("zobr_files"), [&mail] { return mail.att_files.join(u'\n'); }).label({}).lines(5),
        field(mail.outlook, Field::logical("outlook", "Odeslat soubory přes MS Outlook")),
        field(mail.nezobrazovat, Field::logical("nezobrazovat", "Toto okno dále nezobrazovat")),
        Line{button("Uložit nastavení", "document-save", [&mail] { mail.saveSettings(); })
                 .hint("Uložení nastavení poštovního klienta")
                 .key("Ctrl+S")
                 .notInTabOrder(),
             Stretch(), send, button("Konec", "window-close", [this] { reject(); })},
    });
    setMinimumWidth(500);
    startIn(send);
}

} // namespace kovanta
