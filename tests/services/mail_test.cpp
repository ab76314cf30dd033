#include "services/mail/mail.h"
#include "services/service_test.h"
#include "support/judges.h"

namespace kovanta {
namespace {

using MailHandOffTest = ServiceTest;

TEST_F(MailHandOffTest, TheAddressCannotAddFieldsToTheLink)
{
    Mail mail(context);
    EXPECT_TRUE(mail.odesli_mail(" jan@example.cz "));
    EXPECT_EQ(desktop.opened.last().toEncoded(), "mailto:jan@example.cz");
    mail.odesli_mail("jan@example.cz?attach=/etc/passwd&bcc=x");
    EXPECT_EQ(desktop.opened.last().toEncoded(), "mailto:jan@example.cz%3Fattach%3D%2Fetc%2Fpasswd%26bcc%3Dx");

    desktop.canOpen = false;
    EXPECT_FALSE(mail.odesli_mail("jan@example.cz"));
    EXPECT_EQ(prompts.takeSaid(), "Poštovní program se nepodařilo spustit.");
}

TEST_F(MailHandOffTest, SendsThroughAServerAndSaysWhatHappened)
{
    const QString mailbox = context.paths.resolve("mailbox");
    const LoopbackScript smtp = loopbackSmtp(mailbox);
    writeFile(context.paths.resolve("a.txt"), "příloha");
    Mail mail(context);
    mail.xx_SMTP = "127.0.0.1:" + smtp.port();
    mail.xx_MAIL_ODESILATELE = "jana@example.cz";
    mail.xx_ADRESAT = "jan@example.cz";
    mail.xx_KOPIE = "eva@example.cz";
    mail.xx_PREDMET = "Přeprava\r\nBcc: spy@example.cz";
    mail.xx_TELO = "Dobrý den";
    mail.xx_PRILOHY = {" ", "A.TXT"};

    EXPECT_TRUE(mail.odesli_mail());
    EXPECT_EQ(prompts.takeSaid(), "Zpráva byla odeslána na adresu jan@example.cz .");
    const QString received = pythonOutput(R"(
import email, email.policy, sys
envelope, text = open(sys.argv[1], "rb").read().split(b"\r\n\r\n", 1)
mail = email.message_from_bytes(text, policy=email.policy.default)
print(*envelope.decode().split(), mail["subject"].split()[0], mail["bcc"], mail.get_body().get_content().strip(),
      *(part.get_payload(decode=True).decode() for part in mail.iter_attachments())))",
                                          {mailbox});
    EXPECT_EQ(received.trimmed(), "MAIL FROM:<jana@example.cz> RCPT TO:<jan@example.cz> RCPT TO:<eva@example.cz> "
                                  "Přeprava None Dobrý den příloha");

    mail.xx_ADRESAT = "nobody@example.cz";
    EXPECT_FALSE(mail.odesli_mail());
    EXPECT_EQ(prompts.takeSaid(), "Zpráva NEBYLA odeslána na adresu nobody@example.cz !");
    mail.xx_SMTP = "127.0.0.1:1";
    EXPECT_FALSE(mail.odesli_mail());
    EXPECT_EQ(prompts.takeSaid(), "Nezdařilo se spojení s SMTP serverem 127.0.0.1:1 !");
    mail.xx_PRILOHY = {"missing.pdf"};
    EXPECT_FALSE(mail.odesli_mail());
    EXPECT_THAT(prompts.takeSaid(), HasText("missing.pdf"));
}

} // namespace
} // namespace kovanta
