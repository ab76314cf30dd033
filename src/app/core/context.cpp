/*
 * Sets up one workstation's shared state and answers lookups of settings from its paths.
 */
#include "app/core/context.h"

namespace kovanta {

Context::Context(const QString& workingFolder, Prompts& prompts, Desktop& desktop, Printing& printing)
    : prompts(prompts), desktop(desktop), printing(printing), paths{workingFolder}, uz_datum(desktop.now().date())
{
    // The function reads uz_datum when it is called, so a later change of the working date needs
    // no second registration.
    db.takeWorkingDateFrom([this] { return uz_datum; });
}

QString Context::setting(const QString& key, const QString& fallback) const
{
    return paths.setting(key, fallback);
}

DatabaseLocation Context::databaseLocation() const
{
    return {paths.data(), setting("database/server")};
}

} // namespace kovanta
