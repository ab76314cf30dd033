#include "dormant/bank/statement.h"

#include "platform/files/files.h"
#include "platform/text/code_page.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kovanta::bank {
namespace {

constexpr int mostDigits = 18;

qint64 power10(int digits)
{
    qint64 power = 1;
    for (int digit = 0; digit < digits; ++digit)
        power *= 10;
    return power;
}

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t' || character == QChar(0xA0);
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool digitsAt(QStringView text, std::initializer_list<int> positions)
{
    for (const int position : positions)
        if (position > text.size() || !text[position - 1].isDigit() || text[position - 1].unicode() > 127)
            return false;
    return true;
}

int digitsOf(QStringView text, int from, int count)
{
    return text.mid(from - 1, count).toInt();
}

QDate validOrEmpty(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

} // namespace

qint64 fitted(std::optional<qint64> number, int digits)
{
    if (!number)
        return 0;
    const qint64 limit = power10(*number < 0 ? digits - 1 : digits);
    return *number >= limit || *number <= -limit ? 0 : *number;
}

Decimal fittedAmount(std::optional<Decimal> amount)
{
    // N(14,2): eleven whole digits, or ten and the sign.
    if (!amount)
        return {};
    const Decimal rounded = amount->rounded(2);
    const Decimal limit = Decimal(power10(rounded < Decimal() ? 10 : 11));
    return rounded.abs() >= limit ? Decimal().rounded(2) : rounded;
}

namespace {

/// A number as `numberOf` reads it, and whether it read the text whole: blanks, one run of digits, blanks.
struct ReadNumber
{
    std::optional<qint64> number;
    bool whole = false;
};

ReadNumber readNumber(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    const bool hasSign = at < text.size() && (text[at] == u'-' || text[at] == u'+');
    if (hasSign)
        negative = text[at++] == u'-';
    qint64 number = 0;
    int significant = 0;
    bool tooWide = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (number == 0 && text[at] == u'0')
            continue;
        if (++significant > mostDigits)
            tooWide = true;
        else
            number = number * 10 + (text[at].unicode() - u'0');
    }
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const bool whole = !hasSign && at == text.size();
    if (tooWide)
        return {std::nullopt, whole};
    return {negative ? -number : number, whole};
}

/// An amount as `val` reads it, and whether it read the text whole: nothing left after the decimal part, and that of
/// two digits at most, since an amount of money has hundredths and no finer part.
struct ReadAmount
{
    std::optional<Decimal> amount;
    bool whole = false;
};

ReadAmount readAmount(QStringView text)
{
    QString compact;
    for (const QChar character : text)
        if (!isBlank(character))
            compact += character;
    const qsizetype point = compact.lastIndexOf(u'.');
    const qsizetype comma = compact.lastIndexOf(u',');
    if (point >= 0 && comma >= 0)
        compact.remove(point > comma ? u',' : u'.');
    compact.replace(u'.', u',');

    qsizetype at = 0;
    QString number;
    if (at < compact.size() && (compact[at] == u'-' || compact[at] == u'+'))
        number += compact[at++];
    int whole = 0;
    bool tooWide = false;
    for (; at < compact.size() && isDigit(compact[at]); ++at) {
        if (whole == 0 && compact[at] == u'0')
            continue;
        if (++whole > mostDigits)
            tooWide = true;
        else
            number += compact[at];
    }
    if (whole == 0)
        number += u'0';
    int decimals = 0;
    if (at < compact.size() && compact[at] == u',') {
        QString fraction;
        for (++at; at < compact.size() && isDigit(compact[at]); ++at, ++decimals)
            if (fraction.size() < mostDigits)
                fraction += compact[at];
        if (!fraction.isEmpty())
            number += u'.' + fraction;
    }
    const bool read = at == compact.size() && decimals <= 2;
    if (tooWide)
        return {std::nullopt, read};
    return {Decimal::parse(number).value_or(Decimal()), read};
}

} // namespace

std::optional<qint64> numberOf(QStringView text)
{
    return readNumber(text).number;
}

std::optional<Decimal> val(QStringView text)
{
    return readAmount(text).amount;
}

QDate rrrrmmdd(QStringView text)
{
    if (text.size() == 8 && digitsAt(text, {1, 2, 3, 4, 5, 6, 7, 8}))
        return validOrEmpty(digitsOf(text, 1, 4), digitsOf(text, 5, 2), digitsOf(text, 7, 2));
    if (text.size() == 10 && digitsAt(text, {1, 2, 3, 4, 6, 7, 9, 10}))
        return validOrEmpty(digitsOf(text, 1, 4), digitsOf(text, 6, 2), digitsOf(text, 9, 2));
    return {};
}

QDate ddmmrrSeparated(QStringView text)
{
    if (!digitsAt(text, {1, 2, 4, 5, 7, 8}))
        return {};
    return validOrEmpty(2000 + digitsOf(text, 7, 2), digitsOf(text, 4, 2), digitsOf(text, 1, 2));
}

QDate ddmmrr(QStringView text)
{
    if (text.size() != 6 || !digitsAt(text, {1, 2, 3, 4, 5, 6}))
        return {};
    return validOrEmpty(2000 + digitsOf(text, 5, 2), digitsOf(text, 3, 2), digitsOf(text, 1, 2));
}

QString accountText(qint64 prefix, qint64 base, qint64 bank)
{
    if (prefix == 0 && base == 0)
        return {};
    QString text = prefix != 0 ? QString::number(prefix) + u'-' : QString();
    text += QString::number(base / 1000) + u'-' + QStringLiteral("%1").arg(base % 1000, 3, 10, QChar(u'0'));
    return text + u'/' + QStringLiteral("%1").arg(bank, 4, 10, QChar(u'0'));
}

QString StatementLine::text(int from, int to) const
{
    if (from > m_bytes.size())
        return {};
    return decode(QByteArrayView(m_bytes).sliced(from - 1, std::min<qsizetype>(to, m_bytes.size()) - from + 1),
                  CodePage::Windows1250);
}

bool StatementLine::holdsNumber(int from, int to) const
{
    return kovanta::bank::holdsNumber(text(from, to));
}

bool StatementLine::holdsAmount(int from, int to) const
{
    return kovanta::bank::holdsAmount(text(from, to));
}

bool holdsNumber(QStringView field)
{
    return readNumber(field).whole;
}

bool holdsAmount(QStringView field)
{
    return readAmount(field).whole;
}

Decimal StatementLine::hundredths(int from, int to, int signAt) const
{
    const Decimal amount = Decimal::fromUnits(fitted(rawNumber(from, to), mostDigits), 2);
    return signAt != 0 && text(signAt, signAt) == u"-" ? -amount : amount;
}

RowAmount::RowAmount(const Decimal& amount)
{
    // N(14,2) holds fewer than 10^13 hundredths, which is far inside 64 bits.
    constexpr qint64 outside = 10'000'000'000'000;
    const Decimal rounded = amount.rounded(2);
    if (rounded.abs() < Decimal(outside / 100))
        m_hundredths = rounded.units(2);
}

RowAmount RowAmount::fromHundredths(qint64 hundredths)
{
    RowAmount amount;
    amount.m_hundredths = hundredths;
    return amount;
}

RowText::RowText(const QString& text)
{
    if (!text.isEmpty())
        m_text = new Shared(text);
}

const QString& RowText::toString() const
{
    static const QString empty;
    return m_text ? m_text->text : empty;
}

void cutToWidths(StatementRow& row)
{
    // As every text of the database, trimmed on the right.
    const auto cut = [](RowText& field, int width) {
        QString text = field.toString();
        if (text.size() <= width && (text.isEmpty() || !text.back().isSpace()))
            return;
        text.truncate(width);
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        field = text;
    };
    cut(row.menauctu, width::menauctu);
    cut(row.kl_nazev, width::kl_nazev);
    cut(row.kl_ucet, width::kl_ucet);
    cut(row.ps_ucet, width::ps_ucet);
    cut(row.mena, width::mena);
    cut(row.text1, width::text);
    cut(row.text2, width::text);
    for (RowAmount* amount : {&row.castka, &row.pocatek, &row.konec})
        if (!amount->fitsField())
            *amount = RowAmount();
}

bool ZBanky::readLines(const LineReader& read)
{
    refusal.reset();
    digest.clear();
    poc_radku = 0;
    const size_t before = rows.size();
    if (imp_soubor.isEmpty() || !QFileInfo(imp_soubor).isFile())
        return false;
    QFile file(imp_soubor);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The digest is of the lines as they are read, so that what reads as the same lines (other line ends, the end of
    // file of DOS, a byte-order mark, empty lines at the end, which make no payment) is the same statement.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qsizetype emptyLines = 0;
    const auto hashLine = [&](const QByteArray& read) {
        if (read.isEmpty()) {
            ++emptyLines;
            return;
        }
        for (; emptyLines > 0; --emptyLines)
            hash.addData("\n");
        hash.addData(read);
        hash.addData("\n");
    };
    QByteArray line;
    bool enough = false;
    const auto refuse = [&](const QString& reason) {
        rows.truncate(before);
        refusal = Refusal{poc_radku, reason};
        return false;
    };
    const auto take = [&] {
        ++poc_radku;
        if (enough)
            return true;
        hashLine(line);
        m_unfit = false;
        if (read(line, enough) && !m_unfit)
            return true;
        return refuse("není ve formátu výpisu");
    };
    if (file.size() > largestFile)
        return refuse(QString("je větší než %1 MB").arg(largestFile >> 20));
    // A line end that is a CR may be followed by its LF in the next piece.
    bool afterReturn = false;
    const auto feed = [&](QByteArrayView bytes) {
        for (qsizetype at = 0; at < bytes.size() && !enough;) {
            if (std::exchange(afterReturn, false) && bytes[at] == '\n') {
                ++at;
                continue;
            }
            qsizetype end = at;
            while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
                ++end;
            if (line.size() + (end - at) > longestLine) {
                ++poc_radku;
                return refuse(QString("je delší než %1 znaků").arg(longestLine));
            }
            line.append(bytes.sliced(at, end - at));
            if (end == bytes.size())
                break;
            afterReturn = bytes[end] == '\r';
            at = end + 1;
            if (!take())
                return false;
            line.clear();
        }
        return true;
    };
    // Programs of the DOS era end a file with the byte 0x1A, and line ends may follow it. Only when nothing else
    // follows is it that end: the bytes from it on wait here until the file ends or another byte makes them part of
    // the file, so that such a byte inside a file never ends the reading early.
    const auto endsFile = [](char byte) { return byte == '\x1a' || byte == '\r' || byte == '\n'; };
    QByteArray endOfFile;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    // A byte-order mark of UTF-8 is no part of the first line.
    bool first = true;
    for (;;) {
        const qint64 size = file.read(piece.data(), piece.size());
        if (size < 0) {
            rows.truncate(before);
            return false;
        }
        if (size == 0 || enough)
            break;
        QByteArrayView bytes(piece.constData(), size);
        if (std::exchange(first, false) && bytes.startsWith("\xef\xbb\xbf"))
            bytes = bytes.sliced(3);
        if (!endOfFile.isEmpty()) {
            const qsizetype run = std::ranges::find_if_not(bytes, endsFile) - bytes.begin();
            endOfFile.append(bytes.first(run));
            if (run == bytes.size())
                continue;
            if (!feed(endOfFile))
                return false;
            endOfFile.clear();
            bytes = bytes.sliced(run);
        }
        qsizetype tail = bytes.size();
        while (tail > 0 && endsFile(bytes[tail - 1]))
            --tail;
        const qsizetype end = bytes.sliced(tail).indexOf('\x1a');
        if (!feed(end < 0 ? bytes : bytes.first(tail + end)))
            return false;
        if (end >= 0)
            endOfFile = bytes.sliced(tail + end).toByteArray();
    }
    // A final line end closes the last line; it does not begin an empty one. The end of file closes the line that it
    // stands in, as the end of the bytes does.
    if (!line.isEmpty() && !enough && !take())
        return false;
    digest = hash.result();
    return poc_radku > 0;
}

std::optional<QByteArray> ZBanky::digestOf(const QString& path)
{
    ZBanky lines;
    lines.imp_soubor = path;
    if (!lines.readLines([](const QByteArray&, bool&) { return true; }) && lines.digest.isEmpty())
        return std::nullopt;
    return lines.digest;
}

std::optional<QByteArray> ZBanky::bytesDigestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

StatementRow& ZBanky::addRow(bool head)
{
    m_open = StatementRow();
    m_open.hlavicka = head;
    m_openAt = rows.size();
    return m_open;
}

StatementRow& ZBanky::rowAt(size_t row)
{
    m_open = rows[row];
    m_openAt = row;
    return m_open;
}

Decimal ZBanky::amount(std::optional<Decimal> value)
{
    const Decimal fitted = fittedAmount(value);
    if (!value || fitted != value->rounded(2))
        m_unfit = true;
    return fitted;
}

void ZBanky::finish(StatementRow& row)
{
    // An amount that its field cannot hold, with its sign, is no amount of the format, never 0.
    for (const RowAmount* amount : {&row.castka, &row.pocatek, &row.konec})
        if (!amount->fitsField())
            m_unfit = true;
    cutToWidths(row);
    if (m_openAt == rows.size())
        rows.push_back(row);
    else
        rows.set(m_openAt, row);
}

QString ZBanky::decoded(const QByteArray& line)
{
    return decode(line, CodePage::Windows1250);
}

namespace {

/// The prefix of an account in internal form: its last six places.
QStringView internalPrefix(QStringView text)
{
    return text.mid(std::min<qsizetype>(10, text.size()), 6);
}

/// The base number of an account in internal form: its first ten places in the order of their digits.
QString internalBase(QStringView text)
{
    const auto at = [&](int position) { return position <= text.size() ? text[position - 1] : QChar(u' '); };
    QString base;
    for (const int position : {5, 6, 7, 8, 9, 4, 10, 2, 3, 1})
        base += at(position);
    return base;
}

} // namespace

bool holdsInternalAccount(QStringView text)
{
    return holdsNumber(text) && holdsNumber(internalPrefix(text)) && holdsNumber(internalBase(text));
}

void ZBanky::int_format(QStringView text)
{
    uct1 = fitted(numberOf(internalPrefix(text)), width::predc);
    uct2 = fitted(numberOf(internalBase(text)), width::nucet);
}

QString ZBanky::field(int number) const
{
    return number >= 1 && number <= pole_csv.size() ? pole_csv[number - 1] : QString();
}

bool ZBanky::hasMovement() const
{
    return std::ranges::any_of(rows, [](const StatementRow& row) { return !row.hlavicka && !row.castka.isZero(); });
}

} // namespace kovanta::bank
