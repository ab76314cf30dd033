#pragma once

#include "data/database.h"

namespace kovanta {

/// Translates the fixed Czech texts of printed orders and invoices.
class Preklad
{
public:
    enum Language { Czech, English, German, Slovak };

    explicit Preklad(Database& database, int language = Czech) : Jazyk(language), m_database(&database) {}

    /// The users' own translation, else the built-in one, else the text unchanged.
    QString preloz(const QString& text) const;

    int Jazyk; ///< a `Language`

private:
    QString usersTranslation(const QString& text) const;

    Database* m_database;
};

} // namespace kovanta
