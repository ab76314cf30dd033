#include "app/core/paths.h"

#include "platform/files/files.h"

namespace kovanta {

QString Paths::resolve(const QString& path) const
{
    return resolvePath(working, path);
}

QString Paths::in(const QString& folder, const QString& name) const
{
    return resolvePath(resolve(folder), name);
}

} // namespace kovanta
