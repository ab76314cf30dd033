/*
 * Fetches the exchange rate list for a date and turns its lines into ListedRate entries. The first
 * line must look like the head of a list before anything is kept or read. After that, lines that
 * do not fit are passed over one by one, so a list may succeed with no rates.
 */
#include "services/rates/kursy_cnb.h"

#include "platform/values/dates.h"
#include "services/outside_text.h"

#include <QRegularExpression>

namespace kovanta {
namespace {

QUrl addressOfList(const Paths& paths, QDate date)
{
    QUrl address(paths.setting("services/rates", "https://www.cnb.cz/cs/financni-trhy/devizovy-trh/"
                                                 "kurzy-devizoveho-trhu/kurzy-devizoveho-trhu/denni_kurz.txt"));
    // A setting that names only a host gets the path of the list added.
    if (address.path().size() <= 1)
        address.setPath("/cs/financni_trhy/devizovy_trh/kurzy_devizoveho_trhu/denni_kurz.txt");
    // Replaces any query that the setting already has.
    address.setQuery("date=" + dateText(date));
    return address;
}

bool isHeadOfList(const QString& line)
{
    static const QRegularExpression head(R"(^\d\d\.\d\d\.\d{4} #\d+\s*$)");
    return head.match(line).hasMatch();
}

/// "Japonsko|jen|100|JPY|15,262"
std::optional<ListedRate> rateOfLine(const QString& line)
{
    static const QRegularExpression form(
        R"(^([^|]*)\|[^|]*\|\s*(\d{1,4})\s*\|\s*([A-Za-z]{3})\s*\|\s*(\d{1,6}([,.]\d{1,9})?)\s*(\||$))");
    const auto parts = form.match(line);
    // A line without the form captures nothing and so gives 0; a rate that rounds to zero is
    // dropped the same way.
    const Decimal rate = leadingNumber(parts.captured(4)).rounded(3);
    if (rate.isZero())
        return std::nullopt;
    return ListedRate{parts.captured(1).trimmed(), parts.captured(3), parts.captured(2).toLongLong(), rate};
}

} // namespace

bool KursyCnb::nacti(QDate date)
{
    // Cleared first, so that a failed call leaves no rates of an earlier date.
    cislo = 0;
    datum = {};
    xMENY.clear();

    m_uses.prompts.note("Načítám kurzový lístek ČNB pro " + dateText(date));
    const HttpAnswer answer = m_uses.desktop.http({addressOfList(m_uses.paths, date)});
    m_uses.prompts.note({});
    // "30.05.2025 #103", the headings, then the rates. The server has been known to answer with a web page.
    const QStringList lines = linesOf(QString::fromUtf8(answer.body));
    if (!answer.isOk() || !isHeadOfList(lines.value(0))) {
        m_uses.prompts.stop("Spojení na server ČNB se nezdařilo.");
        return false;
    }
    keepCopy(m_uses.paths.resolve("CNB.TXT"), answer.body);

    // Takes the date asked for, not the one in the head line.
    datum = date;
    // In "30.05.2025 #103" the number starts at position 12, right after the sign.
    cislo = leadingNumber(lines.value(0).mid(12, 4)).toInteger();
    for (const QString& line : lines.mid(2))
        if (const auto rate = rateOfLine(line))
            xMENY.push_back(*rate);
    return true;
}

} // namespace kovanta
