// The statements whose values stand at fixed positions of their lines.
#include "dormant/bank/statement.h"

namespace kovanta::bank {
namespace {

/// Positions from, to.
struct Span
{
    // Both ends belong to the span and positions count from 1: after the three characters `074`,
    // the account starts at 4, and 4 to 19 is sixteen characters.
    int from;
    int to;
};

/// The sign that an accounting code gives: debit, credit, reversal of a debit, reversal of a credit.
struct Kinds
{
    // The formats use different characters for the same four cases, so each reader passes its own
    // set, in this order.
    char debit, credit, debitReversal, creditReversal;
};

// Needs `castka` to be filled already, since it negates or clears what is there. With 100.00 and
// the kinds 1, 2, 4, 5: code 1 gives -100.00, 2 gives 100.00, 4 gives 100.00 as a reversal and 5
// gives -100.00 as a reversal.
void signBy(StatementRow& row, QStringView code, Kinds kinds)
{
    // Anything but one ASCII character becomes the null character. The limit is tested before the
    // cast, which could otherwise turn a wider character into a valid code.
    const char kind = code.size() == 1 && code[0].unicode() < 128 ? char(code[0].unicode()) : '\0';
    if (kind == kinds.credit) {
    } else if (kind == kinds.debit || kind == kinds.creditReversal) {
        row.castka = -row.castka;
    } else if (kind != kinds.debitReversal) {
        // An unknown code gives no direction, so the amount becomes 0.00 rather than counting on a
        // guessed side.
        row.castka = Decimal().rounded(2);
    }
    row.storno = kind != '\0' && (kind == kinds.debitReversal || kind == kinds.creditReversal);
}

/// Whether every span holds one number and nothing else, and every amount span one amount.
bool holds(const StatementLine& line, std::initializer_list<Span> numbers, std::initializer_list<Span> amounts = {})
{
    // An empty list of spans passes, so a caller without amount spans can leave the second one
    // out.
    return std::ranges::all_of(numbers, [&](Span span) { return line.holdsNumber(span.from, span.to); })
           && std::ranges::all_of(amounts, [&](Span span) { return line.holdsAmount(span.from, span.to); });
}

} // namespace

// Reads heads (074) and movements (075), and passes over other lines. A head leaves its statement
// number and date in `c_vypisu` and `d_vypisu`, from where the movements after it take them, so a
// head has to come first.
bool ZBanky::kb_km()
{
    return readLines([this](const QByteArray& bytes, bool&) {
        const StatementLine line(bytes);
        const bool head = line.startsWith("074");
        if (!head && !line.startsWith("075"))
            return true;
        // The whole line is checked before a row is added. The account at 4 to 19 is common to
        // both kinds; the remaining spans differ by kind.
        const bool sound = holdsInternalAccount(line.text(4, 19))
                           && (head ? holds(line, {{46, 59}, {61, 74}, {106, 108}})
                                    : holdsInternalAccount(line.text(20, 35))
                                          && holds(line, {{49, 60}, {62, 71}, {74, 77}, {78, 81}, {82, 91}}));
        if (!sound)
            return false;
        StatementRow& row = addRow(head);
        // `int_format` leaves the parts of the account in `uct1` and `uct2`. They are copied into
        // the row at once, because a movement calls it again for the other party.
        int_format(line.text(4, 19));
        row.kl_predc = uct1;
        row.kl_nucet = uct2;
        row.kl_banka = kod_banky = 100;
        row.kl_ucet = ucet();
        if (head) {
            row.kl_nazev = line.text(20, 39);
            row.pocatek = amount(line.hundredths(46, 59, 60));
            row.konec = amount(line.hundredths(61, 74, 75));
            c_vypisu = line.number(106, 108, width::c_vypisu);
            d_vypisu = ddmmrr(line.text(109, 114));
        } else {
            int_format(line.text(20, 35));
            row.ps_predc = uct1;
            row.ps_nucet = uct2;
            row.castka = amount(line.hundredths(49, 60));
            // Amounts of movements are read without the extra position that the balances pass;
            // their direction comes from the code at 61.
            signBy(row, line.text(61, 61), {'1', '2', '4', '5'});
            row.vs = line.number(62, 71, width::symbol);
            // `kod_banky` still holds the client's bank until this line, so it must be replaced
            // before `ucet()` is called for the other party.
            row.ps_banka = kod_banky = line.number(74, 77, width::banka);
            row.ps_ucet = ucet();
            row.ks = line.number(78, 81, width::ks);
            row.ss = line.number(82, 91, width::symbol);
            row.text1 = line.text(98, 117);
        }
        // For a head these are the values just read, for a movement those of the last head.
        row.c_vypisu = c_vypisu;
        row.d_vypisu = d_vypisu;
        finish(row);
        return true;
    });
}

// Reads heads (51) and movements (52) of longer lines, with the same carrying over of statement
// number and date as `kb_km`.
bool ZBanky::kb_best()
{
    return readLines([this](const QByteArray& bytes, bool& enough) {
        const StatementLine line(bytes);
        // The line `TO` closes the data; `enough` reports that nothing after it is needed.
        if (line.startsWith("TO")) {
            enough = true;
            return true;
        }
        const bool head = line.startsWith("51");
        if (!head && !line.startsWith("52"))
            return true;
        if (head ? !holds(line, {{3, 8}, {9, 18}, {27, 29}, {43, 57}, {59, 73}})
                 : !holds(
                     line,
                     {{8, 13}, {14, 23}, {24, 29}, {30, 39}, {43, 46}, {51, 65}, {118, 127}, {144, 147}, {158, 167}}))
            return false;
        StatementRow& row = addRow(head);
        // A movement has its client's account five positions further on than a head. Only the
        // prefix is given here: the ten digits of the account number follow it directly, at 9 to
        // 18 in a head and at 14 to 23 in a movement.
        const Span client = head ? Span{3, 8} : Span{8, 13};
        row.kl_predc = uct1 = line.number(client.from, client.to, width::predc);
        row.kl_nucet = uct2 = line.number(client.to + 1, client.to + 10, width::nucet);
        row.kl_banka = kod_banky = 100;
        row.kl_ucet = ucet();
        if (head) {
            d_vypisu = rrrrmmdd(line.text(19, 26));
            c_vypisu = line.number(27, 29, width::c_vypisu);
            row.pocatek = amount(line.hundredths(43, 57, 58));
            row.konec = amount(line.hundredths(59, 73, 74));
            row.kl_nazev = line.text(107, 136);
        } else {
            // The client's account text is already in the row, so the shared members can now take
            // the other party's parts for the second `ucet()`.
            row.ps_predc = uct1 = line.number(24, 29, width::predc);
            row.ps_nucet = uct2 = line.number(30, 39, width::nucet);
            row.ps_banka = kod_banky = line.number(43, 46, width::banka);
            row.ps_ucet = ucet();
            row.mena = line.text(48, 50);
            row.castka = amount(line.hundredths(51, 65));
            signBy(row, line.text(47, 47), {'0', '1', '2', '3'});
            row.vs = line.number(118, 127, width::symbol);
            row.ks = line.number(144, 147, width::ks);
            row.ss = line.number(158, 167, width::symbol);
            row.text1 = line.text(210, 229);
            row.text2 = line.text(240, 259);
        }
        row.c_vypisu = c_vypisu;
        row.d_vypisu = d_vypisu;
        finish(row);
        return true;
    });
}

// There are no heads here: each line is a movement that brings its own client account, statement
// number and date, so nothing is carried over from line to line.
bool ZBanky::gem_intb()
{
    return readLines([this](const QByteArray& bytes, bool&) {
        const StatementLine line(bytes);
        if (!holds(line,
                   {{1, 4},
                    {26, 31},
                    {33, 42},
                    {50, 54},
                    {262, 267},
                    {268, 277},
                    {309, 312},
                    {358, 361},
                    {362, 371},
                    {372, 381}},
                   {{159, 177}}))
            return false;
        StatementRow& row = addRow(false);
        row.kl_banka = kod_banky = line.number(1, 4, width::banka);
        row.kl_predc = uct1 = line.number(26, 31, width::predc);
        row.kl_nucet = uct2 = line.number(33, 42, width::nucet);
        row.kl_ucet = ucet();
        row.mena = line.text(43, 45);
        // Only the last three digits of the statement number are kept: 24017 becomes 17.
        row.c_vypisu = c_vypisu = fitted(line.rawNumber(50, 54), 18) % 1000;
        // The amount is read as text with its own decimal point, not as a run of hundredths as in
        // `kb_km`.
        row.castka = amount(val(line.text(159, 177)));
        // The letter D after the amount marks a debit; with others the amount keeps the sign it
        // was read with.
        if (line.text(178, 178) == u"D")
            row.castka = -row.castka;
        row.d_vypisu = d_vypisu = rrrrmmdd(line.text(227, 234));
        row.ps_predc = uct1 = line.number(262, 267, width::predc);
        row.ps_nucet = uct2 = line.number(268, 277, width::nucet);
        row.ps_banka = kod_banky = line.number(309, 312, width::banka);
        row.ps_ucet = ucet();
        row.text1 = line.trimmed(317, 351);
        row.ks = line.number(358, 361, width::ks);
        row.vs = line.number(362, 371, width::symbol);
        row.ss = line.number(372, 381, width::symbol);
        row.text2 = line.trimmed(392, 426);
        finish(row);
        return true;
    });
}

/// `DDMMRR` of the DAT statement: DD?MM?YY when positions 3 and 6 are no digits, else DDMMYYYY.
static QDate datDate(QStringView text)
{
    // The length is settled first, as the fixed positions below would otherwise reach past the end
    // of a shorter text.
    if (text.size() != 8)
        return {};
    // `15.03.24` goes this way, `15032024` goes on to the split below.
    if (!text[2].isDigit() && !text[5].isDigit())
        return ddmmrrSeparated(text);
    // With a separator in one place only, as in `15.32024`, the text is neither form and gives no
    // date. The test is for 0 to 9 because `isDigit` also accepts the digits of other scripts.
    if (!std::ranges::all_of(text, [](QChar character) { return character >= u'0' && character <= u'9'; }))
        return {};
    const QDate date(text.mid(4, 4).toInt(), text.mid(2, 2).toInt(), text.mid(0, 2).toInt());
    return date.isValid() ? date : QDate();
}

// Like `gem_intb`, each line is a complete movement without a head. The client's bank is set to
// 800 rather than read, while the other party's comes from the line.
bool ZBanky::cs_dat()
{
    return readLines([this](const QByteArray& bytes, bool&) {
        const StatementLine line(bytes);
        if (!holds(line, {{1, 6},
                          {7, 16},
                          {55, 64},
                          {66, 67},
                          {92, 95},
                          {96, 101},
                          {102, 111},
                          {112, 121},
                          {128, 131},
                          {132, 141},
                          {222, 228}}))
            return false;
        StatementRow& row = addRow(false);
        row.kl_predc = uct1 = line.number(1, 6, width::predc);
        row.kl_nucet = uct2 = line.number(7, 16, width::nucet);
        row.kl_banka = kod_banky = 800;
        row.kl_ucet = ucet();
        row.text1 = line.trimmed(18, 37);
        // Both parts are runs of digits; the sign of the movement is its direction alone.
        row.castka = amount(Decimal(line.number(55, 64, 10)) + Decimal::fromUnits(line.number(66, 67, 2), 2));
        row.d_vypisu = d_vypisu = datDate(line.text(84, 91));
        // All three shared members are replaced before `ucet()` builds the other party's account;
        // one left over would mix in the client's.
        row.ps_banka = kod_banky = line.number(92, 95, width::banka);
        row.ps_predc = uct1 = line.number(96, 101, width::predc);
        row.ps_nucet = uct2 = line.number(102, 111, width::nucet);
        row.ps_ucet = ucet();
        row.vs = line.number(112, 121, width::symbol);
        row.ks = line.number(128, 131, width::ks);
        row.ss = line.number(132, 141, width::symbol);
        row.text2 = line.trimmed(142, 161);
        // The code 12 makes the movement negative, so 1234 and 50 give -1234.50; with others it
        // stays positive.
        if (line.text(192, 193) == u"12")
            row.castka = -row.castka;
        // Seven digits are read but three kept: 0002015 becomes 15.
        row.c_vypisu = c_vypisu = fitted(line.rawNumber(222, 228), 18) % 1000;
        finish(row);
        return true;
    });
}

} // namespace kovanta::bank
