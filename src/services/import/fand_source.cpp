/*
 * Imports dispatchers, countries, partners and orders from exported text files. read decodes two
 * code lists into elements and two fixed-width files into lines, and store inserts them so that
 * the orders come last and find the ids of the others by name. The Names lookups match exactly, so
 * a key must be cut, trimmed and cased in the same way when it is added and when it is sought.
 */
#include "platform/files/files.h"
#include "platform/text/code_page.h"
#include "services/import/import_source.h"
#include "services/outside_text.h"

namespace kovanta {
namespace {

/// The export names no year: it was made for this one.
constexpr int yearOfOrders = 2005;

// The end-of-file character is removed wherever it stands; otherwise it would remain as part of
// the last element or line.
QString textOf(const QString& folder, const QString& file)
{
    constexpr QChar endOfDosFile(0x1A);
    return decode(readFile(resolvePath(folder, file)), CodePage::Kamenicky895).remove(endOfDosFile);
}

/// A code list is divided by the bytes 0 and 1, and its first element is a header.
QStringList elementsOf(QString codeList)
{
    // Empty elements are kept because the place in the list is a dispatcher's number. A header
    // followed by "AB", an empty element and "CD" gives three elements, with "CD" as the third.
    QStringList elements = codeList.replace(QChar(1), QChar(0)).split(QChar(0)).mid(1);
    for (QString& element : elements)
        element = element.trimmed();
    return elements;
}

/// A line of a fixed-width export, read by its positions from 1.
struct Line
{
    // Both ends are included: text(7, 11) takes five characters from index 6. A line that is too
    // short gives a shorter or empty text.
    QString text(int first, int last) const { return characters.mid(first - 1, last - first + 1); }
    QString key(int first, int last) const { return text(first, last).trimmed().toUpper(); }
    Decimal number(int first, int last) const { return leadingNumber(text(first, last)); }
    /// Written "dd.mm".
    QDate date(int first) const
    {
        // For date(13), the day stands at 13 and 14 and the month at 16 and 17: "24.07" is 24
        // July. Text that is no number reads as 0 and gives an invalid date.
        return {yearOfOrders, text(first + 3, first + 4).toInt(), text(first, first + 1).toInt()};
    }

    QString characters;
    // Counted from 1 with the skipped lines included; it becomes the partner's number.
    int lineNumber;
};

/// Row ids by name. Of equal names the first counts, and a blank one finds nothing.
class Names
{
public:
    void add(const QString& name, Id id)
    {
        if (!name.isEmpty() && !m_ids.contains(name))
            m_ids.insert(name, id);
    }
    // An unknown name gives a default Id instead of an error, so the order is still stored.
    Id find(const QString& name) const { return m_ids.value(name); }

private:
    QHash<QString, Id> m_ids;
};

void forEachLine(const QStringList& lines, Progress& progress, const std::function<void(const Line&)>& store)
{
    const int count = int(lines.size());
    for (int number = 1; number <= count; ++number) {
        progress.show(int(100LL * number / count), QString::number(number) + " / " + QString::number(count));
        store({lines[number - 1], number});
    }
}

// read must come before store, which works only from the lists kept here.
class FandSource : public ImportSource
{
public:
    QStringList files() const override { return {"DISPECER.000", "STATY.000", "FIRMY.TXT", "OBJ.TXT"}; }
    QStringList tables() const override { return {"disp", "staty", "zakaz", "objedn"}; }

    void read(const QString& folder) override
    {
        m_oldDispatchers = elementsOf(textOf(folder, "DISPECER.000"));
        m_oldCountries = elementsOf(textOf(folder, "STATY.000"));
        m_oldPartners = linesOf(textOf(folder, "FIRMY.TXT"));
        m_oldOrders = linesOf(textOf(folder, "OBJ.TXT"));
    }

    void store(Database& db, const DodRow& ownFirm, Progress& progress) override
    {
        // The code lists and partners go first, since storeOrder looks up their ids.
        storeDispatchers(db);
        storeCountries(db);
        forEachLine(m_oldPartners, progress, [&](const Line& line) { storePartner(db, line); });
        forEachLine(m_oldOrders, progress, [&](const Line& line) { storeOrder(db, line, ownFirm.id); });
    }

private:
    void storeDispatchers(Database& db)
    {
        // Orders name a dispatcher by three letters, so "Novák" is kept under "NOV". Two names
        // with the same start are both inserted, but orders find the first. Skipped blanks still
        // use up a number.
        for (int index = 0; index < m_oldDispatchers.size(); ++index)
            if (const QString& name = m_oldDispatchers[index]; !name.isEmpty())
                m_dispatchers.add(name.left(3).trimmed().toUpper(),
                                  db.insert(DispRow::table(), {{"cislo", index + 1}, {"popis", name}}));
    }

    void storeCountries(Database& db)
    {
        // The first three characters are the code and the rest is the name. The code keeps its
        // letter case, as it does in the orders' lookup.
        for (const QString& element : std::as_const(m_oldCountries))
            if (const QString code = element.left(3).trimmed(); !code.isEmpty())
                m_countries.add(code, db.insert(StatyRow::table(), {{"ozn", code}, {"popis", element.mid(3)}}));
    }

    void storePartner(Database& db, const Line& line)
    {
        // A line without a name is skipped, since no order could refer to it.
        if (line.key(1, 26).isEmpty())
            return;
        m_partners.add(line.key(1, 26), db.insert(ZakazRow::table(), {{"cislo", line.lineNumber},
                                                                      {"nazev1", line.text(1, 26)},
                                                                      {"sidlo", line.text(27, 46)},
                                                                      {"tel", line.text(59, 78)},
                                                                      {"fax", line.text(81, 110)}}));
    }

    void storeOrder(Database& db, const Line& line, Id ownFirm)
    {
        // Positions 7 to 11 hold the order number; lines that are blank there are not orders.
        if (line.key(7, 11).isEmpty())
            return;
        // The number joins order, month and year: 123 in July gives 123 * 10000 + 7 * 100 + 5 =
        // 1230705. The date at position 13 serves as both order and loading date, and the
        // commission is taken from the export, not calculated.
        const NamedValues order{
            {"id_firma", ownFirm},
            {"cislo", line.number(7, 11) * 10000 + line.number(16, 17) * 100 + yearOfOrders % 100},
            {"datum", line.date(13)},
            {"dat_nakl", line.date(13)},
            {"dat_vykl", line.date(19)},
            {"id_disp", m_dispatchers.find(line.key(25, 27))},
            {"id_stat_n", m_countries.find(line.text(29, 31).trimmed())},
            {"popis_nakl", line.text(33, 53)},
            {"id_stat_v", m_countries.find(line.text(55, 57).trimmed())},
            {"popis_vykl", line.text(59, 79)},
            {"id_dopr", m_partners.find(line.key(81, 105))},
            {"spz1", line.text(107, 116)},
            {"spz2", line.text(118, 127)},
            {"typ_voz", line.text(129, 143)},
            {"id_zakaz", m_partners.find(line.key(145, 169))},
            {"cena_zak", line.number(171, 178)},
            {"mena_zak", line.text(180, 182)},
            {"cena_prep", line.number(184, 191)},
            {"mena_prep", line.text(193, 195)},
            {"provize", line.number(197, 207)},
        };
        db.insert(ObjednRow::table(), order);
    }

    QStringList m_oldDispatchers;
    QStringList m_oldCountries;
    QStringList m_oldPartners;
    QStringList m_oldOrders;

    Names m_dispatchers;
    Names m_countries;
    Names m_partners;
};

} // namespace

std::unique_ptr<ImportSource> fandSource()
{
    return std::make_unique<FandSource>();
}

} // namespace kovanta
