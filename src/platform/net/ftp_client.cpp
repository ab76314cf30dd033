#include "platform/net/ftp_client.h"

#include "platform/net/curl_session.h"

#include <QBuffer>
#include <QSaveFile>
#include <QUrl>

namespace kovanta {
namespace {

bool hasControlCharacter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.category() == QChar::Other_Control; });
}

QString errorText(CURLcode code)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return "Adresa nebo název souboru není platný.";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Server nebyl nalezen.";
    case CURLE_COULDNT_CONNECT:
        return "K serveru se nelze připojit.";
    case CURLE_OPERATION_TIMEDOUT:
        return "Server neodpovídá.";
    case CURLE_LOGIN_DENIED:
        return "Server odmítl jméno nebo heslo.";
    case CURLE_REMOTE_ACCESS_DENIED:
        return "Adresář na serveru není přístupný.";
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return "Soubor na serveru není.";
    case CURLE_PARTIAL_FILE:
        return "Přenos byl přerušen.";
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
        return "Server příkaz odmítl.";
    case CURLE_READ_ERROR:
        return "Místní soubor nelze přečíst.";
    case CURLE_WRITE_ERROR:
        return "Místní soubor nelze zapsat.";
    default:
        return "Přenos se nezdařil (" + QString::fromUtf8(curl_easy_strerror(code)) + ").";
    }
}

} // namespace

FtpClient::FtpClient(std::chrono::seconds patience) : m_curl(std::make_unique<CurlSession>(patience)) {}

FtpClient::~FtpClient() = default;

QString FtpClient::fromCurrentFolder(const QString& path) const
{
    const QString slashed = QString(path).replace(u'\\', u'/');
    return slashed.startsWith(u'/') ? slashed : m_folder + slashed;
}

bool FtpClient::prepare(const QString& path)
{
    QUrl server;
    server.setScheme("ftp");
    server.setHost(m_account.host);
    const int port = m_account.port.toUShort();
    if (server.host().isEmpty() || port == 0 || hasControlCharacter(m_account.user + m_account.password + path))
        return fail(CURLE_URL_MALFORMAT);
    server.setPort(port);

    // An address counts from the user's start folder; an encoded slash leads to the server's root.
    const QByteArray encoded = QUrl::toPercentEncoding(path, "/");
    m_curl->prepare(server.toEncoded() + '/' + (path.startsWith(u'/') ? "%2F" + encoded.sliced(1) : encoded));
    m_curl->set(CURLOPT_PATH_AS_IS, 1L);
    m_curl->set(CURLOPT_USERNAME, m_account.user.toUtf8().constData());
    m_curl->set(CURLOPT_PASSWORD, m_account.password.toUtf8().constData());
    return true;
}

bool FtpClient::fail(int code)
{
    m_error = code;
    return false;
}

bool FtpClient::perform()
{
    m_error = m_curl->perform();
    return m_error == CURLE_OK;
}

bool FtpClient::connect(const FtpAccount& account)
{
    m_account = account;
    m_folder.clear();
    return changeFolder({});
}

bool FtpClient::changeFolder(const QString& folder)
{
    QString path = fromCurrentFolder(folder);
    if (!path.isEmpty() && !path.endsWith(u'/'))
        path += u'/';
    if (!prepare(path))
        return false;
    m_curl->set(CURLOPT_NOBODY, 1L);
    if (!perform())
        return false;
    m_folder = path;
    return true;
}

std::optional<QStringList> FtpClient::list()
{
    if (!prepare(m_folder))
        return std::nullopt;
    QBuffer names;
    names.open(QIODevice::WriteOnly);
    m_curl->set(CURLOPT_DIRLISTONLY, 1L);
    m_curl->receiveInto(names);
    if (!perform())
        return std::nullopt;
    return QString::fromUtf8(names.data()).replace("\r\n", "\n").split(u'\n', Qt::SkipEmptyParts);
}

bool FtpClient::get(const QString& remotePath, const QString& localPath)
{
    if (!prepare(fromCurrentFolder(remotePath)))
        return false;
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly))
        return fail(CURLE_WRITE_ERROR);
    m_curl->receiveInto(file);
    return perform() && (file.commit() || fail(CURLE_WRITE_ERROR));
}

bool FtpClient::put(const QString& localPath, const QString& remotePath)
{
    if (!prepare(fromCurrentFolder(remotePath)))
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(CURLE_READ_ERROR);
    m_curl->sendFrom(file);
    return perform();
}

bool FtpClient::remove(const QString& remotePath)
{
    if (hasControlCharacter(remotePath))
        return fail(CURLE_URL_MALFORMAT);
    if (!prepare(m_folder))
        return false;
    // The commands that follow a transfer run in its folder; those before it would not.
    const CurlList commands({"DELE " + remotePath});
    m_curl->set(CURLOPT_NOBODY, 1L);
    m_curl->set(CURLOPT_POSTQUOTE, commands.get());
    return perform();
}

QString FtpClient::lastError() const
{
    return QString::number(m_error) + u' ' + errorText(CURLcode(m_error));
}

} // namespace kovanta
