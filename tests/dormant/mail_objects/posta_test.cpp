/*
 * Sends the same mail through both kinds of Posta under different MAIL.CFG texts and checks what
 * reaches the desktop: recipient, copy, attachment paths, and whether it is a draft or goes out at
 * once. The configuration is written before each Posta is built, and the fake desktop records the
 * mails and their deliveries side by side, so equal indexes belong together. Failures are provoked
 * by switching the desktop's mail off.
 */
#include "dormant/mail_objects/posta.h"
#include "platform/files/files.h"
#include "support/office.h"

namespace kovanta::dormant {
namespace {

class MailObjectsTest : public OfficeTest
{
protected:
    void mailClient(const QByteArray& text) { writeFile(context.paths.resolve("MAIL.CFG"), text); }

    /// A message with a copy and two attachments, sent by the kind of sender.
    bool sendOne(Posta::Kind kind, const QString& folder, const QString& recipient = "jana@example.cz")
    {
        Posta mail(context, kind);
        mail.from = "kancelar@example.cz";
        mail.to = recipient;
        mail.cc = "petr@example.cz";
        mail.subject = "Faktura";
        mail.body = "Dobrý den";
        mail.att_path = folder;
        // The blanks around this name must be gone in the attached path, while the subfolder of
        // the next one is kept.
        mail.att_add(" FA_1.PDF ");
        mail.att_add("podklady/CMR.PDF");
        return mail.send();
    }
};

TEST_F(MailObjectsTest, EachKindAndWayReachesTheHandOffAsItShould)
{
    // Only Posta1 together with OUTLOOK sends at once; the other pairs leave a draft. The first
    // text shows that a section heading, blanks and letter case do not matter, the last that an
    // empty configuration gives the same result as MAPI, where the copy is dropped.
    const struct
    {
        Posta::Kind kind;
        QByteArray client;
        MailDelivery delivery;
        bool copy;
    } cases[] = {
        {Posta::Kind::Posta, "[posta]\r\n  mail = outlook \r\n", MailDelivery::Draft, true},
        {Posta::Kind::Posta1, "MAIL=OUTLOOK", MailDelivery::AtOnce, true},
        {Posta::Kind::Posta, "MAIL=MAPI", MailDelivery::Draft, false},
        {Posta::Kind::Posta1, "", MailDelivery::Draft, false},
    };
    for (const auto& [kind, client, delivery, copy] : cases) {
        mailClient(client);
        desktop.mails.clear();
        desktop.deliveries.clear();
        // With or without its closing slash the folder must give the same path,
        // /data/export/FA_1.PDF, with no doubled slash.
        for (const QString folder : {"/data/export", "/data/export/"})
            EXPECT_TRUE(sendOne(kind, folder)) << client.toStdString();
        ASSERT_EQ(desktop.mails.size(), 2);
        for (int sent = 0; sent < 2; ++sent) {
            const MailMessage& mail = desktop.mails[sent];
            EXPECT_EQ(desktop.deliveries[sent], delivery) << client.toStdString();
            EXPECT_EQ(mail.to, "jana@example.cz");
            EXPECT_EQ(mail.cc, copy ? "petr@example.cz" : "");
            EXPECT_EQ(mail.subject, "Faktura");
            EXPECT_EQ(mail.body, "Dobrý den");
            EXPECT_EQ(mail.attachments, QStringList({"/data/export/FA_1.PDF", "/data/export/podklady/CMR.PDF"}));
        }
    }
    EXPECT_EQ(prompts.takeSaid(), "");
}

TEST_F(MailObjectsTest, WithoutRecipientOrFolderTheDraftIsLeftToTheUser)
{
    for (const QByteArray client : {"MAIL=OUTLOOK", "MAIL=MAPI"}) {
        mailClient(client);
        EXPECT_TRUE(sendOne(Posta::Kind::Posta, "", ""));
        EXPECT_EQ(desktop.mails.last().to, "") << "never the address \"SMTP: email\"";
        // With no folder to put in front, the names stay relative and are only trimmed.
        EXPECT_EQ(desktop.mails.last().attachments, QStringList({"FA_1.PDF", "podklady/CMR.PDF"}));
    }

    Posta mail(context, Posta::Kind::Posta1);
    mail.to = "jana@example.cz";
    mail.att_add("a.pdf");
    // Clears the message for the next one; the counter att_nr has to return to 0 together with the
    // list it goes with.
    mail.new_();
    EXPECT_TRUE(mail.to.isEmpty() && mail.attachments.isEmpty() && mail.att_nr == 0);
}

TEST_F(MailObjectsTest, AFailedHandOffIsReportedWithTheSendersOwnMessage)
{
    desktop.canMail = false;
    for (const QByteArray client : {"MAIL=OUTLOOK", "MAIL=MAPI"}) {
        mailClient(client);
        EXPECT_FALSE(sendOne(Posta::Kind::Posta, "/data"));
        // Taking the message off the list lets the last line of the test prove that each failure
        // was reported just once.
        EXPECT_EQ(prompts.said.takeLast(), "MAPIS nebo MAPIM není objekt.");
        EXPECT_FALSE(sendOne(Posta::Kind::Posta1, "/data"));
        EXPECT_EQ(prompts.said.takeLast(), "Nepodařilo se vytvořit instanci MAPI.");
    }
    EXPECT_EQ(prompts.takeSaid(), "");
}

} // namespace
} // namespace kovanta::dormant
