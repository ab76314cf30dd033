// The statements whose values are the fields of delimited lines.
#include "dormant/bank/statement.h"

namespace kovanta::bank {
namespace {

// Splits an account written as one number: the last ten digits are the account number, whatever
// stands before them is the prefix.
constexpr qint64 tenDigits = 10'000'000'000;

bool begins(const QString& text, QStringView prefix)
{
    return text.startsWith(prefix);
}

qint64 numberField(const QString& text, int digits)
{
    return fitted(numberOf(text), digits);
}

/// Whether a part taken out of a longer field holds nothing but digits and blanks; it is read as far as its digits go.
bool holdsDigits(QStringView part)
{
    // An empty part passes too, as there is no character to object to.
    return std::ranges::all_of(part, [](QChar character) {
        return (character >= u'0' && character <= u'9') || character == u' ' || character == u'\t'
               || character == QChar(0xA0);
    });
}

} // namespace

// Collects only what stands between quotes. Separators and unquoted characters are dropped, so
// `"a";x;"b"` gives the two fields a and b, and an unquoted value takes up no place in the count.
void ZBanky::csv(QStringView line)
{
    pole_csv.clear();
    QString current;
    bool quoted = false;
    for (const QChar character : line) {
        if (character == u'"') {
            if (quoted)
                pole_csv.append(current);
            current.clear();
            quoted = !quoted;
        } else if (quoted) {
            current += character;
        }
    }
    // A quote that is never closed runs to the end of the line.
    if (quoted)
        pole_csv.append(current);
}

// Splits at the separator, unlike `csv`, so empty and unquoted fields keep their places: with a
// semicolon, `a;;"b;c"` gives a, an empty field and `b;c`.
void ZBanky::txt(QStringView line, QChar separator)
{
    pole_csv.clear();
    QString current;
    bool quoted = false;
    for (const QChar character : line) {
        if (quoted) {
            if (character == u'"')
                quoted = false;
            else
                current += character;
        } else if (character == separator) {
            // The exchange hands over the field and leaves `current` empty for the next one.
            pole_csv.append(std::exchange(current, {}));
        } else if (character == u'"') {
            // Text before an opening quote, such as blanks after the separator, is not part of the
            // value.
            current.clear();
            quoted = true;
        } else {
            current += character;
        }
    }
    // The last field has no separator after it, so it is added here, also when it is empty or its
    // quote was never closed. Even an empty line thus yields one field.
    pole_csv.append(current);
}

// Leaves its result in `uct1`, `uct2` and `kod_banky`, which the next call overwrites, so callers
// copy them at once. `19-123/0800` gives 19, 123 and 800; `190000000123` has no dash and is
// divided, giving 19 and 123 with bank 0.
void ZBanky::ucet_tx(QStringView text)
{
    uct1 = uct2 = kod_banky = 0;
    QStringView account = text.trimmed();
    // The bank code is cut off first, so that the search for a dash and the reading of the number
    // see the account alone.
    if (const qsizetype slash = account.indexOf(u'/'); slash >= 0) {
        kod_banky = fitted(numberOf(account.mid(slash + 1, 4)), width::banka);
        account = account.first(slash);
    }
    if (const qsizetype dash = account.indexOf(u'-'); dash >= 0) {
        uct1 = fitted(numberOf(account.first(dash)), width::predc);
        uct2 = fitted(numberOf(account.mid(dash + 1, 10)), width::nucet);
    } else if (const std::optional<qint64> number = numberOf(account); number && *number >= 0) {
        uct1 = fitted(*number / tenDigits, width::predc);
        uct2 = *number % tenDigits;
    }
}

// Reads lines in two phases: name and value pairs fill the head until the column headings come,
// then each accepted line becomes a movement. The head is addressed by its index, since rows are
// added after it.
bool ZBanky::cs_csv()
{
    const size_t headRow = rows.size();
    bool movements = false;
    return readLines([&, this](const QByteArray& bytes, bool&) {
        // The head is made with the first line, whatever that line says, so it stands before its
        // movements.
        if (rows.size() == headRow)
            finish(addRow(true));
        csv(decoded(bytes));
        if (!movements) {
            StatementRow& statement = rowAt(headRow);
            const QString name = field(1);
            if (begins(name, u"Číslo účtu")) {
                statement.kl_ucet = field(2).trimmed();
                ucet_tx(statement.kl_ucet.toString());
                statement.kl_predc = uct1;
                statement.kl_nucet = uct2;
                statement.kl_banka = kod_banky;
            } else if (begins(name, u"Počáteční zůstatek")) {
                if (!holdsAmount(field(2)))
                    return false;
                statement.pocatek = amount(val(field(2)));
            } else if (begins(name, u"Konečný zůstatek")) {
                if (!holdsAmount(field(2)))
                    return false;
                statement.konec = amount(val(field(2)));
            } else if (begins(name, u"Název účtu")) {
                statement.kl_nazev = field(2).trimmed();
            } else if (begins(name, u"Datum splatnosti")) {
                // This is the line of column headings; it carries no values itself, and the lines
                // after it are movements.
                movements = true;
            }
            finish(statement);
            return true;
        }
        // A refused collection moved no money; its line is passed over without a row and reading
        // goes on.
        if (begins(field(2), u"Odmítnutí inkasa"))
            return true;
        // Checked before `addRow`, so a line that does not hold its numbers leaves no half-filled
        // row.
        if (!holdsAmount(field(4)) || !holdsNumber(field(9)) || !holdsNumber(field(11)) || !holdsNumber(field(12)))
            return false;
        // A copy, because `addRow` may move the rows and a reference to the head could then
        // dangle.
        const StatementRow client = rows[headRow];
        StatementRow& row = addRow(false);
        row.d_vypisu = rrrrmmdd(field(1));
        // Movements are numbered by the month of their own date: one from March gets 3, one
        // without a valid date 0.
        row.c_vypisu = row.d_vypisu.isValid() ? row.d_vypisu.month() : 0;
        row.ps_ucet = field(3);
        ucet_tx(row.ps_ucet.toString());
        row.ps_predc = uct1;
        row.ps_nucet = uct2;
        row.ps_banka = kod_banky;
        row.castka = amount(val(field(4)));
        row.mena = field(5);
        row.text2 = field(7).trimmed().isEmpty() ? field(2) : field(7).trimmed();
        row.text1 = field(8).trimmed();
        row.vs = numberField(field(9), width::symbol);
        row.ks = numberField(field(11), width::ks);
        row.ss = numberField(field(12), width::symbol);
        row.kl_ucet = client.kl_ucet;
        row.kl_predc = client.kl_predc;
        row.kl_nucet = client.kl_nucet;
        row.kl_banka = client.kl_banka;
        finish(row);
        return true;
    });
}

// Handles three kinds of line: 01 opens a statement, 02 is a movement and 03 brings the closing
// balance. Currency, statement number and date are carried over from the last 01 to the movements
// after it, so the order of the lines matters. Other kinds are skipped.
bool ZBanky::cb_dsk()
{
    // The closing balance of a head is on the first line 03 from the head on: the heads since the last such line
    // wait for it.
    std::vector<size_t> awaitingClose;
    QString currency;
    return readLines([&, this](const QByteArray& bytes, bool&) {
        if (bytes.startsWith("03")) {
            if (awaitingClose.empty())
                return true;
            txt(decoded(bytes));
            if (!holdsAmount(field(3)))
                return false;
            for (const size_t head : awaitingClose) {
                StatementRow& row = rowAt(head);
                row.konec = amount(val(field(3)));
                // The sign stands in a field of its own: 250.00 followed by a minus gives -250.00.
                if (begins(field(4), u"-"))
                    row.konec = -row.konec;
                finish(row);
            }
            awaitingClose.clear();
            return true;
        }
        txt(decoded(bytes));
        const QString kind = field(1);
        if (begins(kind, u"01")) {
            if (!holdsNumber(field(2)) || !holdsNumber(field(5)) || !holdsAmount(field(6)))
                return false;
            StatementRow& row = addRow(true);
            row.pocatek = amount(val(field(6)));
            if (begins(field(7), u"-"))
                row.pocatek = -row.pocatek;
            // Crowns are kept as an empty currency, here and in the movements that take it over.
            currency = field(8) == u"CZK" ? QString() : field(8);
            row.menauctu = currency;
            row.kl_nazev = field(3);
            row.kl_nucet = numberField(field(2), width::nucet);
            row.c_vypisu = c_vypisu = numberField(field(5), width::c_vypisu);
            row.d_vypisu = d_vypisu = ddmmrrSeparated(field(4));
            finish(row);
            // The index is kept rather than a reference, as movements are added before the closing
            // line comes.
            awaitingClose.push_back(rows.size() - 1);
        } else if (begins(kind, u"02")) {
            if (!holdsNumber(field(4)) || !holdsNumber(field(5)) || !holdsDigits(field(6).left(4))
                || !holdsAmount(field(8)) || !holdsNumber(field(22)) || !holdsNumber(field(23))
                || !holdsNumber(field(24)))
                return false;
            StatementRow& row = addRow(false);
            row.kl_nucet = numberField(field(4), width::nucet);
            row.c_vypisu = c_vypisu;
            row.d_vypisu = d_vypisu;
            // The other party's account comes as one number without a dash and is split as in
            // `ucet_tx`. If it cannot be read or is negative, neither part is assigned.
            if (const std::optional<qint64> number = numberOf(field(5).trimmed()); number && *number >= 0) {
                row.ps_predc = fitted(*number / tenDigits, width::predc);
                row.ps_nucet = *number % tenDigits;
            }
            row.ps_banka = numberField(field(6).left(4), width::banka);
            // The prefix is written only when there is one, and the bank code is filled up to four
            // digits: 19, 123 and 100 give `19-123/0100`, while a prefix of 0 gives `123/0100`.
            row.ps_ucet = (row.ps_predc != 0 ? QString::number(row.ps_predc) + u'-' : QString())
                          + QString::number(row.ps_nucet) + u'/'
                          + QStringLiteral("%1").arg(row.ps_banka, 4, 10, QChar(u'0'));
            row.mena = currency;
            row.castka = amount(val(field(8)));
            // Codes that begin with 01 or 04 turn the amount negative; with others it keeps the
            // sign it was read with.
            if (begins(field(15), u"01") || begins(field(15), u"04"))
                row.castka = -row.castka;
            row.vs = numberField(field(22), width::symbol);
            row.ks = numberField(field(23), width::ks);
            row.ss = numberField(field(24), width::symbol);
            row.text1 = field(25).trimmed();
            row.text2 = field(3).trimmed();
            finish(row);
        }
        return true;
    });
}

} // namespace kovanta::bank
