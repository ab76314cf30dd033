#pragma once

#include <QStringList>

namespace kovanta {

/// The texts that a firm keeps for its orders, and each order as its own copy, by their Czech fields' names.
inline const QStringList termsTexts{"pla_fa", "pla_fa1", "vykl", "spl_fa", "zvl_disp"};
inline const QStringList palletTexts{"text_pal", "text_pn"};
inline const QStringList skontoTexts{"text_sk"};
inline const QStringList standardTexts = termsTexts + palletTexts + skontoTexts;

/// What a text's field name ends with in each of the print languages, in the order of `Preklad::Language`.
inline const QStringList languageSuffixes{"", "_a", "_n", ""};

} // namespace kovanta
