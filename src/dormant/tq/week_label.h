#pragma once

#include "platform/values/value.h"

namespace kovanta::dormant {

/// The week settings of the delivery schedule (`dtd`, `dpt`, `dab`, `dtaz`, `dtak`), which its caller reads.
struct WeekSettings
{
    bool dtd = false; ///< dates are labelled by their week
    /// Which week is the first of a year; weeks begin on Monday. 2: the first with at least four days of the new year;
    /// 3: the first that lies wholly in it; any other value: the one that holds the 1st of January. Days before the
    /// first week belong to the last week of the year before.
    int dpt = 1;
    bool dab = false; ///< an "A" or "B" follows, by whether the weekday lies from `dtaz` to `dtak`
    int dtaz = 1;     ///< Monday 1 to Sunday 7
    int dtak = 7;
};

/// The number of the date's week, from 1; a week 1 that lies in December counts as 53.
int weekNumber(QDate date, int dpt);

/// `prevod`: "2024  07", with "A" or "B" when asked for; the empty date gives an empty text. Without `dtd` the date
/// itself comes back.
Value prevod(QDate date, const WeekSettings& settings);

} // namespace kovanta::dormant
