/*
 * Resolves the program's folders and keeps their settings between runs. One table of names and
 * members drives trimming, restoring and saving alike, so the three cover the same settings.
 */
#include "app/core/paths.h"

#include "platform/files/ini_file.h"

#include "platform/files/files.h"
#include "platform/files/saved_variables.h"

namespace kovanta {
namespace {

constexpr char savedFile[] = "icesty.cfg";
// The names are the keys in the saved file: renaming one makes restore miss the value saved
// before.
constexpr std::pair<const char*, QString Paths::*> variables[] = {
    {"ccfcis", &Paths::ccfcis}, {"ccfuzi", &Paths::ccfuzi}, {"ccfhlp", &Paths::ccfhlp}, {"ccfzal", &Paths::ccfzal},
    {"ccfexe", &Paths::ccfexe}, {"ccfexp", &Paths::ccfexp}, {"ccfrep", &Paths::ccfrep},
};

} // namespace

QString Paths::resolve(const QString& path) const
{
    return resolvePath(working, path);
}

QString Paths::in(const QString& folder, const QString& name) const
{
    return resolvePath(resolve(folder), name);
}

QString Paths::find(const QString& name) const
{
    // The order decides: a file in the working folder hides its namesakes in the scratch and data
    // folders.
    for (const QString& path : {resolve(name), scratch(name), data(name)})
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

void Paths::trim()
{
    for (const auto& [name, member] : variables)
        this->*member = (this->*member).trimmed();
}

void Paths::restore()
{
    const QJsonObject saved = readVariables(resolve(savedFile));
    // A missing entry, or one that is not text, leaves the present value.
    for (const auto& [name, member] : variables)
        this->*member = saved.value(name).toString(this->*member);
}

void Paths::save() const
{
    QJsonObject saved;
    for (const auto& [name, member] : variables)
        saved[name] = this->*member;
    writeVariables(resolve(savedFile), saved);
}

QString Paths::setting(const QString& key, const QString& fallback) const
{
    // A key a/b/c means section a and entry b/c; an empty value counts as not set.
    const QString value = IniFile(resolve("kovanta.ini")).value(key.section(u'/', 0, 0), key.section(u'/', 1));
    return value.isEmpty() ? fallback : value;
}

} // namespace kovanta
