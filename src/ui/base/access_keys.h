#pragma once

#include <QStringList>

namespace kovanta {

/// The Alt letters of the main menu's pads, in their order: "Nastavení" and "Nápověda" share N, and a second Alt+N
/// goes on to the help.
inline constexpr QStringView menuAccessKeys = u"KNSN";
/// The letters that no button takes, so that Alt+K always opens the same menu. P, the help's letter until it took N,
/// stays among them, so that the buttons keep the letters that their users know.
inline constexpr QStringView reservedAccessKeys = u"KNSP";

/// The letter that a caption marks with &, upper case, or a null character.
QChar accessKeyOf(const QString& caption);

/// The Alt letter of one button.
struct AccessKey
{
    QString caption; ///< with & before its letter when the letter is one of the caption's
    QChar key;       ///< null when no letter was free
};

/// Gives each button an Alt letter of its own, none of `taken`. A caption that marks its letter with & keeps it. The
/// others take one of their own letters, those that begin a word first, and as many as can do so do; a button whose
/// letters are all taken gets a free letter of its hint, else any free one, which its caption cannot show. Only plain
/// letters and digits are given, since the others cannot be typed with Alt on every keyboard.
std::vector<AccessKey> accessKeys(const QStringList& captions, const QStringList& hints,
                                  QStringView taken = reservedAccessKeys);

} // namespace kovanta
