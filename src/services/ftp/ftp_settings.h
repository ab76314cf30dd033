#pragma once

#include <QString>

namespace kovanta {

struct Paths;

/// The installation's FTP access and the mailbox for program logs: the file FTP.CFG of the data folder.
struct FtpSettings
{
    /// An empty host, user or password, and a mailbox that the file does not name, come from kovanta.ini:
    /// `ftp/host`, `ftp/user`, `ftp/password` and `ftp/mailbox`.
    static FtpSettings load(const Paths& paths);
    /// Replaces the file; the password goes into it protected. Throws when it cannot be written.
    void save(const Paths& paths) const;

    bool operator==(const FtpSettings&) const = default;

    QString ftp_Adresa;
    QString ftp_Jmeno;
    QString ftp_Heslo;
    bool ftp_Ne_Modem = false;
    QString ftp_Mail;
};

} // namespace kovanta
