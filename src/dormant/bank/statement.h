#pragma once

#include "platform/values/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kovanta::bank {

/// An amount of a statement row, a field N(14,2), kept as its hundredths: every value that the field holds is exact in
/// them, and a long statement does not keep a wide decimal for each of its three amounts.
class RowAmount
{
public:
    RowAmount() = default;
    /// Rounded to hundredths; an amount that no field N(14,2) holds, of either sign, is 0, as the field makes it.
    RowAmount(const Decimal& amount);

    operator Decimal() const { return decimal(); }
    Decimal decimal() const { return Decimal::fromUnits(m_hundredths, 2); }
    qint64 hundredths() const { return m_hundredths; }
    bool isZero() const { return m_hundredths == 0; }
    /// Whether a field N(14,2) holds it with its sign: eleven whole places, or ten and the sign.
    bool fitsField() const { return m_hundredths < 10'000'000'000'000 && m_hundredths > -1'000'000'000'000; }
    QString toString(int decimals) const { return decimal().toString(decimals); }
    RowAmount operator-() const { return fromHundredths(-m_hundredths); }

    friend bool operator==(RowAmount left, RowAmount right) { return left.m_hundredths == right.m_hundredths; }
    friend bool operator==(RowAmount left, const Decimal& right) { return left.decimal() == right; }
    friend std::strong_ordering operator<=>(RowAmount left, RowAmount right)
    {
        return left.m_hundredths <=> right.m_hundredths;
    }
    friend std::strong_ordering operator<=>(RowAmount left, const Decimal& right) { return left.decimal() <=> right; }

    /// Of hundredths that a field N(14,2) holds.
    static RowAmount fromHundredths(qint64 hundredths);

private:
    qint64 m_hundredths = 0;
};

/// A text of a statement row, kept as one pointer: an empty text costs nothing, and a text that many rows repeat (a
/// currency, a kind of payment, a counter-account) is held once for all of them.
class RowText
{
public:
    RowText() = default;
    RowText(const QString& text);
    RowText(const char* text) : RowText(QString::fromUtf8(text)) {}

    operator const QString&() const { return toString(); }
    const QString& toString() const;
    bool isEmpty() const { return !m_text; }

    friend bool operator==(const RowText& left, const RowText& right)
    {
        return left.m_text == right.m_text || left.toString() == right.toString();
    }
    friend bool operator==(const RowText& left, const QString& right) { return left.toString() == right; }
    friend bool operator==(const RowText& left, const char* right)
    {
        return left.toString() == QString::fromUtf8(right);
    }
    friend QString operator+(const char* left, const RowText& right) { return left + right.toString(); }
    friend QString operator+(const QString& left, const RowText& right) { return left + right.toString(); }

private:
    struct Shared : QSharedData
    {
        explicit Shared(QString text) : text(std::move(text)) {}
        const QString text;
    };
    QExplicitlySharedDataPointer<const Shared> m_text;
};

/// One row of a read statement: the head of a statement, or one movement of money. A long statement keeps many rows,
/// so each number is as wide as its field needs, and the wider ones come first, leaving no gaps.
struct StatementRow
{
    RowAmount pocatek; ///< opening balance of a head
    RowAmount konec;   ///< closing balance of a head
    RowAmount castka;  ///< received positive, paid negative; a reversal has the sign opposite to what it reverses
    RowText menauctu;  ///< currency of the account; empty for CZK
    RowText kl_nazev;
    RowText kl_ucet;
    RowText ps_ucet;
    RowText mena; ///< empty stands for CZK
    RowText text1;
    RowText text2;
    qint64 kl_nucet = 0;
    qint64 ps_nucet = 0;
    qint64 vs = 0;
    qint64 ss = 0;
    QDate d_vypisu; ///< of the statement, or of the movement where the format has no heads
    qint32 kl_predc = 0;
    qint32 ps_predc = 0;
    qint32 c_vypisu = 0;
    qint16 kl_banka = 0;
    qint16 ps_banka = 0;
    qint16 ks = 0;
    bool hlavicka = false;
    bool storno = false;

    bool operator==(const StatementRow&) const = default;
};

/// The rows of a statement, in file order, kept in little more room than the lines that they were read from: each row
/// as the few bytes of the fields that it fills, a text that rows repeat once for all of them, and a movement equal to
/// one before it in its stretch of rows (an empty line of a statement, a short line that others repeat) as the place
/// of that one's bytes. The places of a stretch are kept as their distances from the nearest, in as few bytes as the
/// farthest needs, so that a row of a short line costs a byte or two and a stretch of equal rows nothing. Read as
/// `StatementRow`s; copies share the rows until one of them changes.
class StatementRows
{
public:
    /// The rows whose places are kept together, and whose equal movements share their bytes.
    static constexpr size_t stretch = 4096;

    /// Reads the rows in their sequence; a row stays valid until the iterator moves.
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = StatementRow;
        using difference_type = std::ptrdiff_t;
        using pointer = const StatementRow*;
        using reference = const StatementRow&;

        const_iterator() = default;
        const StatementRow& operator*() const { return m_row; }
        const StatementRow* operator->() const { return &m_row; }
        const_iterator& operator++();
        const_iterator operator++(int);
        friend bool operator==(const const_iterator& left, const const_iterator& right)
        {
            return left.m_at == right.m_at;
        }

    private:
        friend class StatementRows;
        const_iterator(const StatementRows* rows, size_t at);
        /// Reads the row at `m_at`, unless its bytes are those of the row read last.
        void read();

        const StatementRows* m_rows = nullptr;
        size_t m_at = 0;
        std::optional<quint64> m_place; ///< of the bytes of `m_row`
        StatementRow m_row;
    };

    StatementRows();

    size_t size() const;
    bool empty() const { return size() == 0; }
    StatementRow operator[](size_t row) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(const StatementRow& row);
    /// Puts the row in the place of a row that is kept on its own: a head, which the lines after it may complete.
    void set(size_t row, const StatementRow& value);
    /// Drops the rows from `size` on.
    void truncate(size_t size);

    /// How many records of bytes the rows refer to; the other rows share one of them.
    size_t keptRows() const;

private:
    struct Store;

    Store& store();

    std::shared_ptr<Store> m_store;
};

/// The widths of the statement row's fields. A text is cut to its width; a number that has more digits than its field
/// reads as 0, so that a symbol is never cut into another one.
namespace width {
inline constexpr int menauctu = 3, kl_nazev = 30, kl_ucet = 23, ps_ucet = 23, mena = 3, text = 30;
inline constexpr int predc = 6, nucet = 10, banka = 4, c_vypisu = 5, symbol = 10, ks = 4;
} // namespace width

/// A number of text as a field of `digits` digits holds it: 0 when it needs more.
qint64 fitted(std::optional<qint64> number, int digits);
/// An amount of a field N(14,2): rounded to hundredths, 0 when it needs more room.
Decimal fittedAmount(std::optional<Decimal> amount);

/// Leading blanks, an optional sign and the digits that follow, as far as they go; 0 when the text does not begin
/// with a number, nothing when it has more than 18 digits. `holdsNumber` tells whether that is the whole text.
std::optional<qint64> numberOf(QStringView text);

/// `val`: an amount as banks write it. Blanks and no-break spaces are dropped; with both a point and a comma the last
/// of them is the decimal mark and the other one separates thousands, else either is the decimal mark. It reads as
/// far as a number goes: 0 when the text does not begin with one, nothing when it has more than 18 whole digits.
/// `holdsAmount` tells whether that is the whole text.
std::optional<Decimal> val(QStringView text);

/// `rrrrmmdd`: YYYYMMDD, or YYYY?MM?DD with any separators; the empty date for anything else.
QDate rrrrmmdd(QStringView text);
/// DD?MM?YY with any separators, the year being 20YY; the empty date for anything else.
QDate ddmmrrSeparated(QStringView text);
/// DDMMYY, the year being 20YY.
QDate ddmmrr(QStringView text);

/// The account text of a prefix, a base number and a bank code: 19-1234567-890/0100, or "" for no account.
QString accountText(qint64 prefix, qint64 base, qint64 bank);

/// One line of a statement file, read by the positions of its bytes, counted from 1. Positions beyond its end are
/// empty.
class StatementLine
{
public:
    explicit StatementLine(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    const QByteArray& bytes() const { return m_bytes; }
    /// The bytes of the positions as text, unchanged.
    QString text(int from, int to) const;
    QString trimmed(int from, int to) const { return text(from, to).trimmed(); }
    qint64 number(int from, int to, int digits) const { return fitted(numberOf(text(from, to)), digits); }
    std::optional<qint64> rawNumber(int from, int to) const { return numberOf(text(from, to)); }
    /// Hundredths, negative when the sign position holds "-".
    Decimal hundredths(int from, int to, int signAt = 0) const;
    bool startsWith(const char* prefix) const { return m_bytes.startsWith(prefix); }
    /// Whether the positions hold one number and nothing else, as `holdsNumber` of a field.
    bool holdsNumber(int from, int to) const;
    /// Whether the positions hold one amount and nothing else, as `holdsAmount` of a field.
    bool holdsAmount(int from, int to) const;

private:
    QByteArray m_bytes;
};

/// Whether a field is one whole number and nothing else: empty, blanks only, or one run of digits with blanks only
/// before or after it. A symbol read in part would pay another invoice.
bool holdsNumber(QStringView field);
/// Whether `val` reads the whole field: nothing left after the number (no trailing sign, no second decimal part, no
/// other character) and at most two digits after the decimal mark, since an amount of money has no finer part. A
/// debit read in part would be a credit.
bool holdsAmount(QStringView field);
/// Whether an account in the banks' internal form of 16 digits is one number, and so are its prefix and its base
/// number in the order of their digits.
bool holdsInternalAccount(QStringView text);

/// Why a reader took nothing of a file: the line (counted from 1) that is not of the format, or is too long; 0 for
/// the file as a whole.
struct Refusal
{
    int line = 0;
    QString reason;
};

/// `z_banky`: reads a bank's statement file into rows. Each reader appends to `rows`, and answers false when the file
/// cannot be read, has no lines, or is refused.
///
/// The file is read line by line and only the rows are kept, so that a large statement costs little more than its
/// rows. A line longer than any statement has, or a line that the reader reads and that is not of its format, refuses
/// the whole file: the reader then keeps no row and says why in `refusal`.
class ZBanky
{
public:
    ZBanky() = default;

    /// The longest line that a statement of any of the formats may have, in bytes.
    static constexpr int longestLine = 4096;
    /// The largest statement file that is read: far more than a year of an office's payments.
    static constexpr qint64 largestFile = 64 << 20;

    QString imp_soubor; ///< the file to read; the caller sets it
    int poc_radku = 0;  ///< the lines read
    QStringList pole_csv;
    qint64 uct1 = 0;
    qint64 uct2 = 0;
    qint64 kod_banky = 0;
    qint64 c_vypisu = 0;
    QDate d_vypisu;
    /// The cursor `z_banky`, in file order.
    StatementRows rows;

    /// Komerční banka, compatible medium: records 074 and 075.
    bool kb_km();
    /// Komerční banka, BEST: records HO, 51, 52 and TO.
    bool kb_best();
    /// Interbanka's GEMINI: one movement a line.
    bool gem_intb();
    /// Česká spořitelna's older fixed-width DAT: one movement a line.
    bool cs_dat();
    /// Česká spořitelna's CSV: a head part and the table of movements, every value in quotes.
    bool cs_csv();
    /// The comma-separated statement of records 01, 02 and 03.
    bool cb_dsk();

    /// The account of `uct1`, `uct2` and `kod_banky`.
    QString ucet() const { return accountText(uct1, uct2, kod_banky); }
    /// `uct1` and `uct2` of an account in the banks' internal form of 16 digits.
    void int_format(QStringView text);
    /// `pole_csv`: the texts of the line that stand between double quotes.
    void csv(QStringView line);
    /// `pole_csv`: the fields of a delimited line, a field in double quotes holding the separator as text.
    void txt(QStringView line, QChar separator = u',');
    /// `uct1`, `uct2` and `kod_banky` of an account text such as 19-123456789/0800.
    void ucet_tx(QStringView text);
    /// A field of `pole_csv`, counted from 1; empty when the line has not got it.
    QString field(int number) const;

    /// Whether a reader found at least one movement of money.
    bool hasMovement() const;

    /// Why the last reader refused the file; nothing when it did not.
    std::optional<Refusal> refusal;
    /// The SHA-256 digest of the lines that the last reader read, without the empty lines at the end: what reads as
    /// the same lines (whatever ends them, a DOS end of file or a byte-order mark) has the same digest.
    QByteArray digest;

    /// The digest of a file's lines now, as a reader that reads every line reads them; nothing when it cannot be read.
    static std::optional<QByteArray> digestOf(const QString& file);
    /// The SHA-256 digest of a file's bytes, which claims of an earlier version hold; nothing when it cannot be read.
    static std::optional<QByteArray> bytesDigestOf(const QString& file);

private:
    /// What a reader does with one line: false when the line is not of the format. A reader that needs no more lines
    /// sets `enough`.
    using LineReader = std::function<bool(const QByteArray& line, bool& enough)>;
    /// Reads `imp_soubor` line by line (CR, LF or CR LF end a line) and hands each line to `read`. A byte 0x1A that
    /// nothing but line ends and such bytes follow ends the file, and a byte-order mark of UTF-8 at its start is passed
    /// over. A line whose row has an amount that its field cannot hold is not of the format. False when the file
    /// cannot be read, has no lines, or is refused.
    bool readLines(const LineReader& read);
    /// An amount read for a field N(14,2); one that the field cannot hold makes the line one not of the format.
    Decimal amount(std::optional<Decimal> value);
    /// A blank row to fill, a head or a movement, which `finish` adds to `rows`.
    StatementRow& addRow(bool head);
    /// A head that is in `rows` already, to complete; `finish` puts it back.
    StatementRow& rowAt(size_t row);
    /// Cuts the row of `addRow` or `rowAt` to the widths of its fields and keeps it in `rows`.
    void finish(StatementRow& row);

    /// The row being filled, and its place in `rows`.
    StatementRow m_open;
    size_t m_openAt = 0;
    /// The line being read gave an amount that its field cannot hold.
    bool m_unfit = false;
    /// The line decoded from the program's code page.
    static QString decoded(const QByteArray& line);
};

/// Every text of a row cut to its field's width and trimmed on the right, every amount fitted to its field.
void cutToWidths(StatementRow& row);

} // namespace kovanta::bank
