#include "services/rates/rates.h"

#include "platform/text/czech.h"
#include "services/rates/kursy_cnb.h"

namespace kovanta {
namespace {

std::vector<KurzyRow> ratesOf(Database& db, QDate date)
{
    return db.select<KurzyRow>(whereEqual(KurzyRow::table(), "datum", date));
}

const KurzyRow* rowOf(const std::vector<KurzyRow>& rows, const QString& currency)
{
    const auto found = std::ranges::find_if(rows, [&](const KurzyRow& row) { return sameText(row.mena, currency); });
    return found == rows.end() ? nullptr : &*found;
}

void addRate(Database& db, QDate date, const QString& currency, const Decimal& rate)
{
    db.insert(KurzyRow::table(), {{"datum", date}, {"mena", currency.trimmed()}, {"kurz", rate}});
}

/// The rates that the table can take, by currency.
QMap<QString, Decimal> usableRates(const std::vector<ListedRate>& list)
{
    QMap<QString, Decimal> rates;
    for (const ListedRate& listed : list)
        if (const Decimal rate = listed.perUnit(); rate > 0 && KurzyRow::table().field("kurz").holds(rate))
            rates[listed.mena.toUpper()] = rate;
    return rates;
}

bool storeRates(const RatesUses& uses, QDate date, const QMap<QString, Decimal>& rates)
{
    auto transaction = uses.tq.flock({"kurzy"});
    if (!transaction)
        return false;
    const auto stored = ratesOf(uses.db, date);
    for (const auto& [currency, rate] : rates.asKeyValueRange()) {
        if (const KurzyRow* row = rowOf(stored, currency); !row)
            addRate(uses.db, date, currency, rate);
        else if (row->kurz != rate)
            uses.db.update<KurzyRow>(row->seq, {{"kurz", rate}});
    }
    transaction.commit();
    return true;
}

} // namespace

std::optional<Decimal> storedRate(Database& db, QDate date, const QString& currency)
{
    const auto rows = ratesOf(db, date);
    const KurzyRow* row = rowOf(rows, currency);
    return row ? std::optional(row->kurz) : std::nullopt;
}

std::optional<Decimal> storedOrFetchedRate(const RatesUses& uses, QDate date, const QString& currency)
{
    if (date.isValid() && !storedRate(uses.db, date, currency))
        NacteniCnb(uses, date);
    return storedRate(uses.db, date, currency);
}

void rememberRate(Database& db, TqProc& tq, QDate date, const QString& currency, const Decimal& rate)
{
    if (rate.isZero() || storedRate(db, date, currency))
        return;
    auto transaction = tq.flock({"kurzy"});
    if (!transaction || storedRate(db, date, currency))
        return;
    addRate(db, date, currency, rate);
    transaction.commit();
}

bool NacteniCnb(const RatesUses& uses, QDate date)
{
    KursyCnb bank(uses);
    if (!bank.nacti(date))
        return false;
    const auto rates = usableRates(bank.xMENY);
    return rates.isEmpty() || storeRates(uses, date, rates);
}

} // namespace kovanta
