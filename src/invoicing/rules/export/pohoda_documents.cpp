/*
 * Turns rows of the two queries into the documents that a Pohoda data pack is written from. An
 * issued row makes one document, unless it is flagged `je_storno`; received rows that agree in
 * their key are merged and their amounts added up. `Texts` reads the cells, mostly as views of the
 * bytes in the rows, and puts a text into `m_kept` when it had to be made anew. So the rows must
 * live as long as the documents, and the columns that the readers look up by name must match the
 * queries.
 */
#include "invoicing/rules/export/pohoda_documents.h"

#include "orders/rules/order_number.h"
#include "platform/text/czech.h"

#include <map>

namespace kovanta {
namespace {

// The blanks among the ASCII characters: the space, and tab to carriage return.
bool isBlank(uchar byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The first byte of a character of two bytes, U+0080 to U+07FF. The only blanks in that range are
// the two that `isBlankPair` knows, so any other pair ends the trimming.
bool isPairLead(uchar byte)
{
    return byte >= 0xc2 && byte <= 0xdf;
}

// Matches 0x80 to 0xbf, a range that shares no byte with `isPairLead`; hence an end can also be
// read backwards without mistaking the middle of a longer character for a lead.
bool isFollower(uchar byte)
{
    return (byte & 0xc0) == 0x80;
}

/// U+0085 and the no-break space.
bool isBlankPair(uchar lead, uchar follower)
{
    return lead == 0xc2 && (follower == 0x85 || follower == 0xa0);
}

/// The bytes without what `QString::trimmed` takes off either end; nothing where only the decoded text can tell: at
/// an end that is a character of more than two bytes, or no character.
std::optional<QByteArrayView> trimmedUtf8(QByteArrayView bytes)
{
    const auto at = [&](qsizetype place) { return static_cast<uchar>(bytes[place]); };
    // For the bytes 20 4b c4 8d 20, " Kč ", this loop drops the first blank and stops at 4b. The
    // next one drops the last blank and stops at the pair c4 8d, which leaves three bytes. A text
    // that starts with the euro sign, e2 82 ac, gives nothing; in the middle of a text such a
    // character does no harm, as only the ends are looked at.
    while (!bytes.isEmpty()) {
        if (at(0) < 0x80 && isBlank(at(0)))
            bytes = bytes.sliced(1);
        else if (bytes.size() >= 2 && isBlankPair(at(0), at(1)))
            bytes = bytes.sliced(2);
        else if (at(0) < 0x80 || (bytes.size() >= 2 && isPairLead(at(0)) && isFollower(at(1))))
            break;
        else
            return std::nullopt;
    }
    while (!bytes.isEmpty()) {
        const qsizetype last = bytes.size() - 1;
        if (at(last) < 0x80 && isBlank(at(last)))
            bytes.chop(1);
        else if (last >= 1 && isBlankPair(at(last - 1), at(last)))
            bytes.chop(2);
        else if (at(last) < 0x80 || (last >= 1 && isPairLead(at(last - 1)) && isFollower(at(last))))
            break;
        else
            return std::nullopt;
    }
    return bytes;
}

/// Where the first slash is.
qsizetype slashIn(QAnyStringView text)
{
    // The place is counted in units of the view's own encoding, so it may only be used to cut that
    // same view. Searching bytes is sound for UTF-8, where no byte of a longer character equals a
    // slash.
    return text.visit([](auto view) -> qsizetype {
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return view.indexOf(u'/');
        else
            return QByteArrayView(view.data(), view.size()).indexOf('/');
    });
}

/// Returns true the first time that it sees the key, and the place kept for it.
template <class Key>
std::pair<size_t, bool> placeOf(std::map<Key, size_t>& places, Key key)
{
    // The size is taken before the key goes in, so places run 0, 1, 2 in order of first
    // appearance. They serve as indexes into vectors, which is why the caller must append exactly
    // one element for each new key.
    const auto [place, isNew] = places.try_emplace(std::move(key), places.size());
    return {place->second, isNew};
}

} // namespace

/// Reads the cells of rows as the file takes them.
class PohodaDocuments::Texts
{
public:
    Texts(const Rows& rows, std::deque<QString>& kept) : m_rows(rows), m_kept(kept) {}

    int column(const char* name) const { return m_rows.column(QString::fromLatin1(name)); }
    // Gives a view of the row's bytes where they can be trimmed as they are. Otherwise the text is
    // decoded, trimmed and kept in the deque, which does not move its strings as it grows, so
    // earlier views stay valid.
    QAnyStringView text(int row, int column) const
    {
        const QByteArrayView bytes = m_rows.utf8(row, column);
        if (const auto trimmed = trimmedUtf8(bytes))
            return QUtf8StringView(trimmed->data(), trimmed->size());
        return m_kept.emplace_back(QString::fromUtf8(bytes).trimmed());
    }
    /// The halves of the text, as `AccountParts` divides it. Without a slash, the bank's code is null.
    AccountView account(int row, int column) const
    {
        const QAnyStringView account = text(row, column);
        const qsizetype slash = slashIn(account);
        // Null means that there was no slash at all. "123/" gives an empty code that is not null,
        // and `readIssued` relies on the difference.
        if (slash < 0)
            return {account, {}};
        return account.visit([&](auto view) -> AccountView {
            return {trimmed(view.first(slash)), trimmed(view.sliced(slash + 1))};
        });
    }
    AddressView address(int row, const int (&columns)[4]) const
    {
        return {text(row, columns[0]), text(row, columns[1]), text(row, columns[2]), text(row, columns[3])};
    }
    Decimal decimal(int row, int column) const
    {
        // The cell holds a whole number of units of the column's last decimal: 12150 in a column
        // with 2 decimals is 121.50.
        return Decimal::fromUnits(m_rows.number(row, column), m_rows.fields()[column].decimals);
    }
    qint64 integer(int row, int column) const { return decimal(row, column).toInteger(); }
    QDate date(int row, int column) const
    {
        const qint64 day = m_rows.number(row, column);
        // Day 0 stands for no date. It needs its own case because `QDate` takes Julian day 0 for a
        // valid date, which would then be written to the file.
        return day == 0 ? QDate() : QDate::fromJulianDay(day);
    }
    bool flag(int row, int column) const { return m_rows.number(row, column) != 0; }
    /// Kept here, so that a view of it lives as long as the documents.
    QAnyStringView kept(QString text) const { return m_kept.emplace_back(std::move(text)); }

private:
    // One overload for each encoding that `visit` may hand over. This one and the next can narrow
    // the view in place; a text that has to be decoded first is kept, since a view of the
    // temporary would dangle.
    QAnyStringView trimmed(QStringView text) const { return text.trimmed(); }
    QAnyStringView trimmed(QUtf8StringView text) const
    {
        if (const auto trimmed = trimmedUtf8({text.data(), text.size()}))
            return QUtf8StringView(trimmed->data(), trimmed->size());
        return kept(text.toString().trimmed());
    }
    // `text` returns only UTF-8 or UTF-16, but `visit` needs this overload to compile.
    QAnyStringView trimmed(QLatin1StringView text) const { return kept(QString(text).trimmed()); }

    const Rows& m_rows;
    std::deque<QString>& m_kept;
};

// The order's columns get the prefix `o_` so that they do not clash with those of the invoice.
// `readIssued` looks them up by these names, and takes an `o_id` of 0 for an invoice without an
// order.
Query PohodaDocuments::issuedQuery()
{
    return Query("faktury")
        .join("objedn", "o", "o.id = faktury.id_obj")
        .columns({"*", "o.id as o_id", "o.cislo_obj as o_cislo_obj", "o.datum as o_datum"});
}

// The branch hangs on the order's `id_dopr_p`, so a row without an order has none. `readReceived`
// looks the prefixed names up, so they must be changed in both places.
Query PohodaDocuments::receivedQuery()
{
    // The supplier is the order's carrier, or the invoice's own partner where there is no order.
    return Query("prij_fa")
        .join("objedn", "o", "o.id = prij_fa.id_obj")
        .join("zakaz", "z", "z.id = coalesce(o.id_dopr, prij_fa.id_zakaz)")
        .join("pobocky", "p", "p.id = o.id_dopr_p")
        .columns({"*",
                  "o.id as o_id",
                  "o.id_firma as o_id_firma",
                  "o.prefix as o_prefix",
                  "o.cislo as o_cislo",
                  "o.id_dopr as o_id_dopr",
                  "o.id_dopr_p as o_id_dopr_p",
                  "o.dph_dopr as o_dph_dopr",
                  "z.nazev1 as z_nazev1",
                  "z.nazev2 as z_nazev2",
                  "z.ulice as z_ulice",
                  "z.mesto as z_mesto",
                  "z.psc as z_psc",
                  "z.ico as z_ico",
                  "z.ico_dop as z_ico_dop",
                  "z.dic as z_dic",
                  "p.id as p_id",
                  "p.nazev1 as p_nazev1",
                  "p.nazev2 as p_nazev2",
                  "p.ulice as p_ulice",
                  "p.mesto as p_mesto"});
}

// A null `received` leaves that list empty; the issued rows are always read.
PohodaDocuments::PohodaDocuments(Database& database, const DodRow& firm, const Rows& issued, const Rows* received)
{
    readIssued(database, issued);
    if (received)
        readReceived(database, firm, *received);
}

void PohodaDocuments::readIssued(Database& database, const Rows& rows)
{
    const Texts cells(rows, m_kept);
    const auto column = [&](const char* name) { return cells.column(name); };
    // The columns are looked up by name once, before the loop, and read by number for each row.
    const int je_storno = column("je_storno"), cislo = column("cislo"), vystaveno = column("vystaveno"),
              zdan_pln = column("zdan_pln"), splatno = column("splatno"), psc_z = column("psc_z"),
              ico_z = column("ico_z"), ico_dop_z = column("ico_dop_z"), dic_z = column("dic_z"),
              bez_dph = column("bez_dph"), castka0 = column("castka0"), castka1 = column("castka1"),
              castka2 = column("castka2"), castka = column("castka"), mena = column("mena"), kurs = column("kurs"),
              banka = column("banka"), ucet = column("ucet"), o_id = column("o_id"),
              o_cislo_obj = column("o_cislo_obj"), o_datum = column("o_datum");
    const int customer[4] = {column("nazev1_z"), column("nazev2_z"), column("ulice_z"), column("mesto_z")};
    const int branch[4] = {column("nazev1_z_p"), column("nazev2_z_p"), column("ulice_z_p"), column("mesto_z_p")};
    const std::vector<UctyRow> ownAccounts = database.select<UctyRow>();

    // An upper bound, as flagged rows are passed over.
    issued.reserve(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        if (cells.flag(row, je_storno))
            continue;
        PohodaIssued& document = issued.emplace_back();
        document.cislo = cells.integer(row, cislo);
        document.vystaveno = cells.date(row, vystaveno);
        document.zdan_pln = cells.date(row, zdan_pln);
        document.splatno = cells.date(row, splatno);
        document.customer = cells.address(row, customer);
        document.psc_z = cells.text(row, psc_z);
        document.ico_z = cells.text(row, ico_z);
        document.ico_dop_z = cells.text(row, ico_dop_z);
        document.dic_z = cells.text(row, dic_z);
        document.branch = cells.address(row, branch);
        document.bez_dph = cells.flag(row, bez_dph);
        document.castka0 = cells.decimal(row, castka0);
        document.castka1 = cells.decimal(row, castka1);
        document.castka2 = cells.decimal(row, castka2);
        document.castka = cells.decimal(row, castka);
        document.mena = cells.text(row, mena);
        document.kurs = cells.decimal(row, kurs);
        document.account = cells.account(row, ucet);
        // Tests for null, not for empty, so a code that was left blank after a slash is not
        // replaced.
        if (document.account.bankCode.isNull()) {
            // An account without its bank's code takes it from the own account of the same bank and number.
            const QString bank = cells.text(row, banka).toString(), number = cells.text(row, ucet).toString();
            // The first own account that agrees wins. For "123" at a bank whose own account 123
            // has the code 4567, the document gets 4567; without a match the code stays null.
            const auto own = std::ranges::find_if(ownAccounts, [&](const UctyRow& account) {
                return sameText(account.banka, bank) && sameText(account.ucet, number);
            });
            // The trimmed code is a temporary, and `ownAccounts` ends with this method, so the
            // text must be kept for the view.
            if (own != ownAccounts.end())
                document.account.bankCode = cells.kept(own->kod_banka.trimmed());
        }
        // The order is set even when its number is blank; its presence alone makes the writer put
        // `inv:numberOrder`.
        if (cells.integer(row, o_id) != 0)
            document.order = {cells.text(row, o_cislo_obj), cells.date(row, o_datum)};
    }
}

void PohodaDocuments::readReceived(Database& database, const DodRow& firm, const Rows& rows)
{
    const Texts cells(rows, m_kept);
    const auto column = [&](const char* name) { return cells.column(name); };
    const int cislo_fa = column("cislo_fa"), dat_prij = column("dat_prij"), dat_zp = column("dat_zp"),
              dat_spl = column("dat_spl"), mena = column("mena"), kurz = column("kurz"), ucet = column("ucet"),
              cast_uhr = column("cast_uhr"), id_zakaz = column("id_zakaz"), o_id = column("o_id"),
              o_id_firma = column("o_id_firma"), o_prefix = column("o_prefix"), o_cislo = column("o_cislo"),
              o_id_dopr = column("o_id_dopr"), o_id_dopr_p = column("o_id_dopr_p"), o_dph_dopr = column("o_dph_dopr"),
              z_psc = column("z_psc"), z_ico = column("z_ico"), z_ico_dop = column("z_ico_dop"),
              z_dic = column("z_dic"), p_id = column("p_id");
    const int supplier[4] = {column("z_nazev1"), column("z_nazev2"), column("z_ulice"), column("z_mesto")};
    const int branch[4] = {column("p_nazev1"), column("p_nazev2"), column("p_ulice"), column("p_mesto")};
    const std::vector<DodRow> firms = database.select<DodRow>();
    // Falls back to the firm that was passed in when the id is not among the own firms. Both
    // possible results outlive the loop, so a reference is enough.
    const auto firmOf = [&](Id id) -> const DodRow& {
        const auto own = std::ranges::find(firms, id, &DodRow::id);
        return own == firms.end() ? firm : *own;
    };

    // Rows that agree in all this make one document.
    using DocumentKey = std::tuple<QString, QDate, QDate, QDate, Id, Id, QString, Decimal, Decimal, QString>;
    // Looked up by key, so rows of one document need not follow one another. The VAT rate is part
    // of the key because a document is written with a single price element: rows at 12 and at 21
    // make two documents.
    std::map<DocumentKey, size_t> documents;
    // A document's text names the orders of all rows that agree in this.
    std::map<std::pair<QString, Id>, size_t> numbers;
    // Indexed by the places in `numbers`.
    std::vector<QStringList> orderNumbers;
    // Runs parallel to `received`: for each document, which list in `orderNumbers` belongs to it.
    std::vector<size_t> numbersOfDocument;
    for (int row = 0; row < rows.size(); ++row) {
        const bool hasOrder = cells.integer(row, o_id) != 0;
        // With an order the supplier is its `id_dopr`, otherwise the invoice's `id_zakaz`. The
        // branch and the VAT rate are likewise taken only from an order.
        const Id supplierId = cells.integer(row, hasOrder ? o_id_dopr : id_zakaz);
        const Id branchId = hasOrder ? cells.integer(row, o_id_dopr_p) : 0;
        const Decimal vatRate = hasOrder ? cells.decimal(row, o_dph_dopr) : Decimal();
        const QString number = cells.text(row, cislo_fa).toString();
        // The case of the number is ignored here but counts in `DocumentKey`: "fa1" and "FA1" from
        // one supplier are two documents that share one list of orders.
        const auto [numbering, isNewNumber] = placeOf(numbers, std::pair(number.toUpper(), supplierId));
        if (isNewNumber)
            orderNumbers.emplace_back();
        // Comes before the check for a merged row, so that the orders of merged rows are named as
        // well.
        orderNumbers[numbering].append(VratCisloObjednavky(
            firmOf(cells.integer(row, o_id_firma)), cells.text(row, o_prefix).toString(), cells.integer(row, o_cislo)));

        const auto [place, isNew] = placeOf(
            documents, DocumentKey(number, cells.date(row, dat_prij), cells.date(row, dat_spl), cells.date(row, dat_zp),
                                   supplierId, branchId, cells.text(row, mena).toString(), cells.decimal(row, kurz),
                                   vatRate, cells.text(row, ucet).toString()));
        // Two rows with equal keys and amounts of 1000 and 500 give one document over 1500. Apart
        // from the amount and the list of orders, the document keeps what its first row said.
        if (!isNew) {
            received[place].cast_uhr += cells.decimal(row, cast_uhr);
            continue;
        }
        // The reference holds only until the next row is appended, which may move the vector; it
        // is not used beyond this pass of the loop.
        PohodaReceived& document = received.emplace_back();
        numbersOfDocument.push_back(numbering);
        document.cislo_fa = cells.text(row, cislo_fa);
        document.dat_prij = cells.date(row, dat_prij);
        document.dat_zp = cells.date(row, dat_zp);
        document.dat_spl = cells.date(row, dat_spl);
        document.mena = cells.text(row, mena);
        document.kurz = cells.decimal(row, kurz);
        document.account = cells.account(row, ucet);
        document.cast_uhr = cells.decimal(row, cast_uhr);
        document.supplier = {cells.address(row, supplier), cells.text(row, z_psc), cells.text(row, z_ico),
                             cells.text(row, z_ico_dop), cells.text(row, z_dic)};
        // Needs both an id in the order and a branch that the join has found. Otherwise the branch
        // stays unset, and the writer leaves out the delivery address.
        if (branchId != 0 && cells.integer(row, p_id) != 0)
            document.branch = cells.address(row, branch);
        document.vatRate = vatRate;
    }
    // Done after all rows are read, because a later row can still add an order to the list of an
    // earlier document.
    for (size_t place = 0; place < received.size(); ++place)
        received[place].description = "Objednávky přepravy č.: " + orderNumbers[numbersOfDocument[place]].join(", ");
}

} // namespace kovanta
