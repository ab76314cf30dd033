#include "app/core/context.h"

#include "platform/files/ini_file.h"

namespace kovanta {

Context::Context(const QString& workingFolder, Prompts& prompts, Desktop& desktop, Printing& printing)
    : prompts(prompts), desktop(desktop), printing(printing), paths{workingFolder}, uz_datum(desktop.now().date())
{
}

QString Context::setting(const QString& key, const QString& fallback) const
{
    const QString value = IniFile(paths.resolve("kovanta.ini")).value(key.section(u'/', 0, 0), key.section(u'/', 1));
    return value.isEmpty() ? fallback : value;
}

DatabaseLocation Context::databaseLocation() const
{
    return {paths.data(), setting("database/server")};
}

} // namespace kovanta
