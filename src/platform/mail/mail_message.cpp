/*
 * Composes an e-mail as MIME text: the headers, the body as the first part, then one part for each
 * attachment, and a closing boundary. Address fields are reduced to bare addresses, and the
 * subject is stripped of control characters and encoded. Body and attachments pass through the
 * same base64 step, so their content cannot disturb the lines around it.
 */
#include "platform/mail/mail_message.h"

#include "platform/files/files.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace kovanta {
namespace {

/// Encoded words, each short enough for a line and made of whole characters.
QByteArray encodedWords(const QString& text)
{
    QByteArrayList words;
    for (QStringView rest = text; !rest.isEmpty();) {
        // 13 UTF-16 units give at most 39 bytes, which are 52 characters in base64. With the 12
        // characters of the frame a word has 64, below the 75 that the standard allows.
        qsizetype length = std::min<qsizetype>(rest.size(), 13);
        // Steps back by one when the cut would split a surrogate pair: with a pair at units 12 and
        // 13 the word ends after 12. The size is compared first, so that the index stays within
        // the text.
        length -= length < rest.size() && rest[length].isLowSurrogate();
        words.append("=?UTF-8?B?" + rest.left(length).toUtf8().toBase64() + "?=");
        rest = rest.mid(length);
    }
    // Each word goes on a folded line of its own. Readers drop the white space between encoded
    // words, so the text joins up again.
    return words.join("\r\n ");
}

QByteArray addressHeader(const char* name, const QString& field)
{
    const QStringList addresses = mailAddresses(field);
    // A field without a valid address gives no header at all. The address pattern admits only
    // ASCII, so `toLatin1` loses nothing.
    return addresses.isEmpty() ? QByteArray() : name + (": " + addresses.join(",\r\n ").toLatin1()) + "\r\n";
}

// The given headers must end with CR LF, as the encoding header follows them directly; the empty
// line after it starts the content.
QByteArray part(const QByteArray& headers, const QByteArray& content)
{
    constexpr int lineLength = 76;
    QByteArray text = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (qsizetype start = 0; start < encoded.size(); start += lineLength)
        text += encoded.mid(start, lineLength) + "\r\n";
    return text;
}

QByteArray bodyPart(QString body)
{
    // CR LF stands first in the pattern, or else it would match as two line ends and double the
    // break.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    return part("Content-Type: text/plain; charset=UTF-8\r\n", body.replace(lineEnd, "\r\n").toUtf8());
}

QByteArray attachmentPart(const QString& path)
{
    // The type comes from the file's name alone; the content is read only below.
    const QByteArray type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    // Percent-encoding turns accents, spaces and quotes into plain ASCII, as the `filename*` form
    // demands.
    const QByteArray name = headerText(QFileInfo(path).fileName()).toUtf8().toPercentEncoding();
    // A container type must not be encoded, so an attached mail travels as plain bytes.
    const bool isContainer = type.startsWith("message/") || type.startsWith("multipart/");
    return part("Content-Type: " + (isContainer ? "application/octet-stream" : type)
                    + "\r\nContent-Disposition: attachment;\r\n filename*=UTF-8''" + name + "\r\n",
                readFile(path));
}

} // namespace

QStringList mailAddresses(const QString& field)
{
    static const QRegularExpression divider(R"([\s,;:<>"()]+)");
    // An address never starts with a dash, which a program would take for an option.
    static const QRegularExpression address(R"(^\w[\w.+'=&#-]*@[\w.-]+$)");
    // Display names and the empty pieces left by the split do not match the pattern and drop out
    // here.
    return field.split(divider).filter(address);
}

QString headerText(const QString& text)
{
    static const QRegularExpression controls(R"([\p{Cc}\p{Zl}\p{Zp}]+)");
    return QString(text).replace(controls, " ").trimmed();
}

QByteArray composeMail(const MailMessage& mail, const QDateTime& date)
{
    // Base64 has no underscore, so no line of encoded content can look like the boundary.
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray text = addressHeader("From", mail.from) + addressHeader("To", mail.to) + addressHeader("Cc", mail.cc);
    text += "Subject: " + encodedWords(headerText(mail.subject)) + "\r\n";
    text += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    text += "MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    text += "--" + boundary + "\r\n" + bodyPart(mail.body);
    for (const QString& path : mail.attachments)
        text += "--" + boundary + "\r\n" + attachmentPart(path);
    return text + "--" + boundary + "--\r\n";
}

} // namespace kovanta
