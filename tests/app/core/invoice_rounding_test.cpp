/*
 * Checks how an invoice is rounded to its total. One rounding type changes the bases and taxes by
 * hundredths until they add up to the new total, the other types tried here leave them alone.
 */
#include "app/core/invoice_rounding.h"

#include "support/printers.h"

namespace kovanta {
namespace {

// Adds up to 1192.04, from bases of 1000.03 and taxes of 192.01.
const InvoiceAmounts twoRates{{0, 300, 700.03_d, 0}, {0, 45, 147.01_d, 0}};

TEST(InvoiceRounding, SpreadsTheDifferenceSoThatThePartsAddUp)
{
    const struct
    {
        const char* what;
        // The expected parts add up to the expected total. For twoRates, 0.04 has to go: 0.01 and
        // 0.02 come off the bases and 0.01 off the larger tax.
        InvoiceAmounts given, expected;
    } cases[] = {
        {"no remainder", twoRates, {{0, 299.99_d, 700.01_d, 0}, {0, 45, 147, 0}, 1192}},
        {"remainder to the largest share",
         {{600.03_d, 200, 200, 0}, {0, 30, 42, 0}},
         {{600.02_d, 199.99_d, 199.99_d, 0}, {0, 30, 42, 0}, 1072}},
        {"equal shares",
         {{0, 100.01_d, 100, 100}, {0, 15, 21, 10}},
         {{0, 100.01_d, 100, 100}, {0, 14.99_d, 21, 10}, 346}},
        {"no bases", {{}, {0, 0, 0.30_d, 0}}, {{}, {0, -0.30_d, 0.30_d, 0}, 0}},
        {"a credit note", {{0, 0, -100.25_d, 0}, {0, 0, -21.05_d, 0}}, {{0, 0, -100, 0}, {0, 0, -21, 0}, -121}},
        {"bases that nearly cancel",
         {{-1000, 0, 1000.25_d, 0}, {0, 0, 210.05_d, 0}},
         {{-1000.15_d, 0, 1000.13_d, 0}, {0, 0, 210.02_d, 0}, 210}},
    };
    for (const auto& [what, given, expected] : cases) {
        const InvoiceAmounts result = fakturazaokrouhleni(InvoiceRounding::WholeAndSpread, given);
        EXPECT_EQ(result.zaklad, expected.zaklad) << what;
        EXPECT_EQ(result.dph, expected.dph) << what;
        EXPECT_EQ(result.castka, expected.castka) << what;
    }
}

TEST(InvoiceRounding, ReachesTheCallersTotal)
{
    // The parts make 121.05, so 0.05 is added, 0.04 to the base and 0.01 to the tax. The caller's
    // 121.10 stays as it is, not rounded to a whole number.
    const InvoiceAmounts given{{0, 0, 100.04_d, 0}, {0, 0, 21.01_d, 0}, 121.10_d};
    EXPECT_EQ(fakturazaokrouhleni(InvoiceRounding::WholeAndSpread, given, true),
              (InvoiceAmounts{{0, 0, 100.08_d, 0}, {0, 0, 21.02_d, 0}, 121.10_d}));
}

TEST(InvoiceRounding, OtherTypesChangeOnlyTheTotal)
{
    // With type 0 the total of 1192 may differ from the parts, which still make 1192.04.
    for (const auto& [type, total] : {std::pair{0, 1192_d}, {1, 1192.04_d}, {7, 1192_d}})
        EXPECT_EQ(fakturazaokrouhleni(InvoiceRounding(type), twoRates, true),
                  (InvoiceAmounts{twoRates.zaklad, twoRates.dph, total}));
}

} // namespace
} // namespace kovanta
