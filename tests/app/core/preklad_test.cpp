/*
 * Checks where a translation comes from: the user's own table first, then the built-in phrases,
 * and otherwise the text itself.
 */
#include "app/core/preklad.h"

#include "support/office.h"

namespace kovanta {
namespace {

using PrekladTest = OfficeTest;

TEST_F(PrekladTest, PrefersTheUsersFirstRowThenTheBuiltInPhrase)
{
    db.insert(UprekladRow::table(), {{"text", "Celkem"}, {"text_a", "Sum"}});
    db.insert(UprekladRow::table(), {{"text", "Celkem"}, {"text_a", "Later"}, {"text_n", "Später"}});
    // Blanks around the text and its case don't matter for the search. German gets "Gesamt", not
    // "Später", because only the first user row counts and its German text is empty. A text
    // without translation comes back with its blanks.
    const std::tuple<int, QString, QString> cases[] = {
        {Preklad::Czech, "Celkem", "Celkem"},
        {Preklad::English, " CELKEM ", "Sum"},
        {Preklad::German, "Celkem", "Gesamt"},
        {Preklad::Slovak, "Celkem", "Celkom"},
        {Preklad::Slovak, "Splatnost", "Splatnost"},
        {Preklad::English, "IČO odběratele", "Customer's ID No"},
        {Preklad::German, "Místo vykládky", "Entladeort"},
        {Preklad::English, " Nikde ", " Nikde "},
        {4, "Banka", "Banka"},
    };
    for (const auto& [language, text, expected] : cases)
        EXPECT_EQ(Preklad(db, language).preloz(text), expected);
}

} // namespace
} // namespace kovanta
