#include "services/startup/daily_checks.h"

#include "platform/values/colour_number.h"
#include "platform/values/dates.h"
#include "services/outside_text.h"
#include "services/rates/rates.h"

namespace kovanta {
namespace {

constexpr std::pair<const char*, qint64> defaultColours[] = {
    {"b_obj_st", colourNumber(192, 192, 0)},    {"b_obj_vy", colourNumber(220, 255, 220)},
    {"b_fa_st", colourNumber(220, 220, 0)},     {"b_fa_dbr", colourNumber(0, 220, 220)},
    {"b_fa_uhr", colourNumber(220, 255, 220)},  {"b_pfa_neu", colourNumber(255, 220, 220)},
    {"b_pfa_uhr", colourNumber(255, 255, 255)},
};

bool accountsAwaitConversion(Database& db)
{
    const auto firm = db.first<DodRow>();
    return firm && !firm->ucet.isEmpty() && db.count<UctyRow>() == 0;
}

/// A cut IBAN would be another account, so one that is too long even without its blanks is left out.
QString fittingIban(const QString& iban)
{
    const int width = UctyRow::table().field("iban").width;
    for (const QString& form : {iban, withoutBlanks(iban)})
        if (form.size() <= width)
            return form;
    return {};
}

void addAccount(Database& db, Id firm, const QString& account, const QString& iban)
{
    if (!account.isEmpty())
        db.insert(UctyRow::table(), {{"id_firma", firm}, {"ucet", account}, {"iban", fittingIban(iban)}});
}

/// The default colours of the firm's colour columns that are empty.
NamedValues missingColours(const DodRow& firm)
{
    NamedValues missing;
    for (const auto& [field, number] : defaultColours)
        if (RecordView(firm).value(field).isEmpty())
            missing.push_back({field, number});
    return missing;
}

} // namespace

void runDailyChecks(const DailyChecksUses& uses)
{
    Konverze_Uctu(uses);
    fillDefaultColours(uses);
    UpozorneniKonciciStk(uses);
    fetchRecentRates(uses);
}

bool Konverze_Uctu(const DailyChecksUses& uses)
{
    if (!accountsAwaitConversion(uses.db))
        return true;
    auto transaction = uses.tq.flock({"ucty"});
    if (!transaction)
        return false;
    if (!accountsAwaitConversion(uses.db)) // another workstation was quicker
        return true;
    for (const DodRow& firm : uses.db.select<DodRow>()) {
        addAccount(uses.db, firm.id, firm.ucet, firm.iban);
        addAccount(uses.db, firm.id, firm.ucet1, {});
    }
    transaction.commit();
    return true;
}

void fillDefaultColours(const DailyChecksUses& uses)
{
    const auto firm = uses.db.first<DodRow>();
    if (!firm || missingColours(*firm).empty())
        return;
    auto transaction = uses.tq.flock({"dod"});
    if (!transaction)
        return;
    // Read again, so that a colour chosen meanwhile on another workstation stays.
    const NamedValues missing = missingColours(uses.db.find<DodRow>(firm->id).value_or(DodRow()));
    if (missing.empty())
        return;
    uses.db.update<DodRow>(firm->id, missing);
    transaction.commit();
}

void UpozorneniKonciciStk(const DailyChecksUses& uses)
{
    const auto firm = uses.db.first<DodRow>();
    if (!uses.osecurity.allows(Right::InspectionWarning) || !firm || firm->dny_upoz <= 0)
        return;
    const QDate today = uses.desktop.now().date();
    QStringList lines;
    for (const TypyVozRow& vehicle : uses.db.select<TypyVozRow>())
        if (vehicle.stk_do.isValid() && today.daysTo(vehicle.stk_do) <= firm->dny_upoz)
            lines.append(vehicle.popis.trimmed() + ", SPZ: " + vehicle.spz.trimmed()
                         + ", konec platnosti STK: " + dateText(vehicle.stk_do));
    if (!lines.isEmpty())
        uses.prompts.inform("U následujících vozidel bude končit STK.\n\n" + lines.join(u'\n'));
}

void fetchRecentRates(const DailyChecksUses& uses)
{
    const QDate today = uses.desktop.now().date();
    for (const int daysAgo : {0, 1, 2})
        if (!NacteniCnb(uses, today.addDays(-daysAgo)))
            return;
}

} // namespace kovanta
