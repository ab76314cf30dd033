/*
 * Checks the numbering of weeks under three rules and the labels built from it: year, two spaces,
 * a two-digit week and, if asked, a letter for the half of the week.
 */
#include "dormant/tq/week_label.h"

#include <gtest/gtest.h>

namespace kovanta::dormant {
namespace {

TEST(WeekLabel, CountsWeeksByTheChosenRuleAndCallsDecembersWeekOne53)
{
    struct Case
    {
        QDate date;
        // Week 1 is the one with 1 January under 1, the first with at least four days under 2, and
        // the first full one under 3, so Friday 1 January 2021 falls in week 1 or 53.
        int dpt;
        int week;
    };
    // 2021 began on a Friday, 2024 on a Monday, 2025 on a Wednesday.
    const Case cases[] = {
        {{2021, 1, 1}, 1, 1},    {{2021, 1, 1}, 2, 53},   {{2021, 1, 4}, 2, 1},    {{2021, 1, 4}, 1, 2},
        {{2025, 1, 1}, 2, 1},    {{2025, 1, 5}, 3, 53},   {{2025, 1, 6}, 3, 1},    {{2024, 1, 1}, 3, 1},
        {{2024, 12, 30}, 2, 53}, {{2024, 12, 31}, 1, 53}, {{2024, 12, 29}, 2, 52}, {{2026, 12, 31}, 2, 53},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekNumber(c.date, c.dpt), c.week) << c.date.toString(Qt::ISODate).toStdString() << " " << c.dpt;
}

TEST(WeekLabel, LabelsByYearAndWeekWithTheHalfOfTheWeek)
{
    WeekSettings settings{.dtd = true, .dpt = 2};
    EXPECT_EQ(prevod({2024, 2, 14}, settings), Value("2024  07"));
    EXPECT_EQ(prevod({2024, 12, 31}, settings), Value("2024  53"));
    EXPECT_EQ(prevod({}, settings), Value(QString()));

    settings.dab = true;
    settings.dtaz = 1;
    settings.dtak = 3;
    EXPECT_EQ(prevod({2024, 2, 14}, settings), Value("2024  07A")); // a Wednesday
    EXPECT_EQ(prevod({2024, 2, 15}, settings), Value("2024  07B"));

    // Without dtd the date itself comes back, though dab is still set.
    settings.dtd = false;
    EXPECT_EQ(prevod({2024, 2, 15}, settings), Value(QDate(2024, 2, 15)));
}

} // namespace
} // namespace kovanta::dormant
