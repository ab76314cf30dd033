/*
 * Hands a message over to shell scripts that take the place of sendmail and of a mail composer,
 * then examines what they were given. Each script records its arguments in a file beside itself,
 * and the one for sendmail also keeps its input, which Python's email parser reads back. Immediate
 * delivery goes to sendmail, or to the composer as a draft when there is no sendmail or no
 * recipient.
 */
#include "platform/files/files.h"
#include "platform/mail/mail_transport.h"
#include "support/judges.h"
#include "support/printers.h"

namespace kovanta {
namespace {

class MailTest : public testing::Test
{
protected:
    MailTest()
    {
        // The length is given because the content holds a zero byte, at which a plain literal
        // would end.
        writeFile(mail.attachments[0], QByteArray("%PDF\0\xff\r\n.\n", 10));
        writeFile(mail.attachments[1], "podminky");
    }

    /// A stand-in that keeps its arguments, and with `command` what it is fed.
    QString program(const QString& name, const QByteArray& command)
    {
        const QString path = folder.filePath(name);
        writeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + command + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }

    // A program that has not run has left no file, which reads as an empty string.
    QString argumentsOf(const QString& name) { return tryReadFile(folder.filePath(name + ".args")).value_or(""); }

    // Must stay declared before transport and mail, whose initializers already use the folder;
    // members are set up in this order and the constructor's body runs after them.
    QTemporaryDir folder;
    MailTransport transport{program("sendmail", "cat > \"$0.eml\""), program("composer", "")};
    // Of the recipients only the two plain addresses are to remain. The line break in the subject
    // must not start a header of its own, and $(date) has to stay text.
    MailMessage mail{"Jan Novák <jan@example.cz>; -oQ/tmp@x eva@example.cz",
                     "Objednávka č. 12 – příliš žluťoučký kůň\r\nBcc: spy@example.com",
                     "V příloze\r$(date)",
                     {folder.filePath("Příloha 1.PDF"), folder.filePath("b.txt")}};
};

TEST_F(MailTest, AnIndependentReaderFindsWhatWasSent)
{
    ASSERT_TRUE(transport.handOver(mail, MailDelivery::AtOnce));

    // The -- ends the options, and -i keeps a line with a single dot from ending the input.
    EXPECT_EQ(argumentsOf("sendmail"), "-i\n--\njan@example.cz\neva@example.cz\n");
    // The strict policy raises an error on a malformed message instead of repairing it.
    EXPECT_EQ(pythonOutput(R"(
import email, email.policy
mail = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.strict)
print(mail['to'], mail['bcc'], mail['subject'], mail.get_body().get_content().splitlines(), sep='\n')
for part in mail.iter_attachments():
    print(part.get_filename(), part.get_content_type(), part.get_payload(decode=True))
)",
                           {folder.filePath("sendmail.eml")}),
              R"(jan@example.cz, eva@example.cz
None
Objednávka č. 12 – příliš žluťoučký kůň Bcc: spy@example.com
['V příloze', '$(date)']
Příloha 1.PDF application/pdf b'%PDF\x00\xff\r\n.\n'
b.txt text/plain b'podminky')");
}

TEST_F(MailTest, WhatCannotLeaveAtOnceOpensAsADraft)
{
    const QString content = "--utf8\n--subject\n" + headerText(mail.subject)
                            + "\n--body\nV příloze\r$(date)\n--attach\n" + mail.attachments.join("\n--attach\n") + "\n";
    // Without a sendmail program even AtOnce opens the composer.
    EXPECT_TRUE((MailTransport{{}, transport.composer}.handOver(mail, MailDelivery::AtOnce)));
    EXPECT_EQ(argumentsOf("composer"), content + "jan@example.cz\neva@example.cz\n");

    mail.to = " ";
    EXPECT_TRUE(transport.handOver(mail, MailDelivery::AtOnce));
    EXPECT_EQ(argumentsOf("composer"), content);
    EXPECT_EQ(argumentsOf("sendmail"), "");
}

TEST_F(MailTest, AProgramThatFailsOrIsMissingIsAFailure)
{
    // Both programs are the broken one, so no route can succeed. A non-zero exit counts as failure
    // just as a program that cannot be started.
    for (const QString& broken : {program("failing", "exit 3"), folder.filePath("missing")})
        for (const MailDelivery delivery : {MailDelivery::Draft, MailDelivery::AtOnce})
            EXPECT_FALSE((MailTransport{broken, broken}.handOver(mail, delivery)));
}

} // namespace
} // namespace kovanta
