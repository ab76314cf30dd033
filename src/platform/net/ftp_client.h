#pragma once

#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace kovanta {

class CurlSession;

struct FtpAccount
{
    QString host;
    QString port;
    QString user;
    QString password;
};

/// A passive, binary FTP connection; it closes with this object. Remote paths are taken from the current folder.
/// A path with a line break or another control character is refused.
class FtpClient
{
public:
    /// An operation fails when the server is silent for `patience`.
    explicit FtpClient(std::chrono::seconds patience = std::chrono::seconds(15));
    ~FtpClient();

    bool connect(const FtpAccount& account);
    bool changeFolder(const QString& folder);
    /// The names in the current folder, just as the server gives them.
    std::optional<QStringList> list();
    /// The local file is replaced only by a whole download.
    bool get(const QString& remotePath, const QString& localPath);
    bool put(const QString& localPath, const QString& remotePath);
    bool remove(const QString& remotePath);

    /// The code of the last failure, a blank and its text.
    QString lastError() const;

private:
    QString fromCurrentFolder(const QString& path) const;
    bool prepare(const QString& path);
    bool perform();
    bool fail(int code);

    std::unique_ptr<CurlSession> m_curl;
    FtpAccount m_account;
    QString m_folder; ///< empty, or ending in a slash
    int m_error = 0;
};

} // namespace kovanta
