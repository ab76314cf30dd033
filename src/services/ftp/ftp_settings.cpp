#include "services/ftp/ftp_settings.h"

#include "app/core/context.h"
#include "platform/files/saved_variables.h"
#include "platform/secret/secret_box.h"

namespace kovanta {
namespace {

QString settingsFile(const Context& context)
{
    return context.paths.data("FTP.CFG");
}

/// The key lies in the data folder because all workstations read the one password.
SecretBox secretBox(const Context& context)
{
    return SecretBox(context.paths.data("KOVANTA.KEY"));
}

QJsonValue variable(const QJsonObject& variables, const QString& name)
{
    for (const QString& key : variables.keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return variables[key];
    return {};
}

} // namespace

FtpSettings FtpSettings::load(const Context& context)
{
    const QJsonObject file = readVariables(settingsFile(context));
    const auto text = [&](const QString& name) { return variable(file, name).toString().trimmed(); };
    const auto orSetting = [&](const QString& value, const QString& key) {
        return value.isEmpty() ? context.setting(key) : value;
    };
    return {orSetting(text("ftp_Adresa"), "ftp/host"), orSetting(text("ftp_Jmeno"), "ftp/user"),
            orSetting(secretBox(context).reveal(text("ftp_Heslo")).value_or(QString()), "ftp/password"),
            variable(file, "ftp_Ne_Modem").toBool(),
            variable(file, "ftp_Mail").toString(context.setting("ftp/mailbox")).trimmed()};
}

void FtpSettings::save(const Context& context) const
{
    writeVariables(settingsFile(context), {{"ftp_Adresa", ftp_Adresa.trimmed()},
                                           {"ftp_Jmeno", ftp_Jmeno.trimmed()},
                                           {"ftp_Heslo", secretBox(context).protect(ftp_Heslo.trimmed())},
                                           {"ftp_Ne_Modem", ftp_Ne_Modem},
                                           {"ftp_Mail", ftp_Mail.trimmed()}});
}

} // namespace kovanta
