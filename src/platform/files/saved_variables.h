#pragma once

#include <QJsonObject>

// Saved variables are one JSON object, name to value. Readers take only the names they know.
namespace kovanta {

/// A damaged text gives no variables.
QJsonObject parseVariables(const QString& text);
QString variablesText(const QJsonObject& variables);

/// A missing or damaged file gives no variables.
QJsonObject readVariables(const QString& path);
/// Throws when the file cannot be written.
void writeVariables(const QString& path, const QJsonObject& variables);

} // namespace kovanta
