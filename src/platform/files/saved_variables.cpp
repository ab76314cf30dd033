/*
 * Converts variables between a JSON object and a text or file; what does not parse, or is not an
 * object, becomes an empty object.
 */
#include "platform/files/saved_variables.h"

#include "platform/files/files.h"

#include <QJsonDocument>

namespace kovanta {

QJsonObject parseVariables(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString variablesText(const QJsonObject& variables)
{
    return QString::fromUtf8(QJsonDocument(variables).toJson(QJsonDocument::Compact));
}

QJsonObject readVariables(const QString& path)
{
    return QJsonDocument::fromJson(tryReadFile(path).value_or(QByteArray())).object();
}

void writeVariables(const QString& path, const QJsonObject& variables)
{
    // Files get the indented form, while `variablesText` gives a single line.
    writeFile(path, QJsonDocument(variables).toJson());
}

} // namespace kovanta
