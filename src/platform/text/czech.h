#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

namespace kovanta {

/// Czech alphabetical order (č after c, ch after h): negative, zero or positive.
int czechCompare(const QString& left, const QString& right);

/// For each text, given in UTF-8, its place in Czech order; equal texts share one. Much quicker than comparing pair by
/// pair.
std::vector<qint64> czechRanks(const std::vector<QByteArrayView>& texts);

/// The text with the accents of Czech letters taken off; other letters (ľ, ô, ä) stay.
QString bezdiakritiky(QString text);

/// The form in which quick filters compare: upper case, without Czech accents.
QString searchForm(const QString& text);
/// The forms of many texts at once, which the processors share: `text` must bear being called from any thread.
std::vector<QString> searchForms(qsizetype count, const std::function<QString(qsizetype)>& text);

/// Equal but for letter case and blanks at the ends, as currencies and codes are compared.
bool sameText(const QString& left, const QString& right);

/// Without the blanks at the end; line breaks stay.
QString trimmedRight(QString text);

/// The first `width` characters, never half of one. A negative width keeps all.
QString cutTo(QString text, int width);

} // namespace kovanta
