/*
 * Loads and saves the FTP access as named variables in one file, with the password passed through
 * a SecretBox both ways. Loading falls back to the program's settings value by value.
 */
#include "services/ftp/ftp_settings.h"

#include "app/core/paths.h"
#include "platform/files/saved_variables.h"
#include "platform/secret/secret_box.h"

namespace kovanta {
namespace {

QString settingsFile(const Paths& paths)
{
    return paths.data("FTP.CFG");
}

/// The key lies in the data folder because all workstations read the one password.
SecretBox secretBox(const Paths& paths)
{
    return SecretBox(paths.data("KOVANTA.KEY"));
}

// Finds a variable in any letter case. A missing one gives a null value, which reads as empty text
// or false.
QJsonValue variable(const QJsonObject& variables, const QString& name)
{
    for (const QString& key : variables.keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return variables[key];
    return {};
}

} // namespace

FtpSettings FtpSettings::load(const Paths& paths)
{
    const QJsonObject file = readVariables(settingsFile(paths));
    const auto text = [&](const QString& name) { return variable(file, name).toString().trimmed(); };
    const auto orSetting = [&](const QString& value, const QString& key) {
        return value.isEmpty() ? paths.setting(key) : value;
    };
    // The order is that of the struct's fields. A password that cannot be revealed counts as empty
    // and falls back too, while a mailbox stored as empty text stays empty.
    return {orSetting(text("ftp_Adresa"), "ftp/host"), orSetting(text("ftp_Jmeno"), "ftp/user"),
            orSetting(secretBox(paths).reveal(text("ftp_Heslo")).value_or(QString()), "ftp/password"),
            variable(file, "ftp_Ne_Modem").toBool(),
            variable(file, "ftp_Mail").toString(paths.setting("ftp/mailbox")).trimmed()};
}

void FtpSettings::save(const Paths& paths) const
{
    // Values that load took from the settings are written here as the file's own.
    writeVariables(settingsFile(paths), {{"ftp_Adresa", ftp_Adresa.trimmed()},
                                         {"ftp_Jmeno", ftp_Jmeno.trimmed()},
                                         {"ftp_Heslo", secretBox(paths).protect(ftp_Heslo.trimmed())},
                                         {"ftp_Ne_Modem", ftp_Ne_Modem},
                                         {"ftp_Mail", ftp_Mail.trimmed()}});
}

} // namespace kovanta
