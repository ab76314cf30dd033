#pragma once

#include "platform/values/decimal.h"

#include <QStringList>

// Small things that all readers of outside texts need.
namespace kovanta {

/// Lines end in CR LF, CR or LF; an end after the last line starts no further one.
QStringList linesOf(const QString& text);

/// The number with which the text begins, blanks aside, with a decimal comma or point; 0 when there is none.
Decimal leadingNumber(const QString& text);

QString withoutBlanks(QString text);

/// Keeps a request or an answer for a person to look at. Nothing depends on the file, so a failure is passed over.
void keepCopy(const QString& path, const QByteArray& content);

} // namespace kovanta
