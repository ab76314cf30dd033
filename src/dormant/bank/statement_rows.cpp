// How the rows of a read statement are kept.
#include "dormant/bank/statement.h"

#include "platform/error.h"

#include <algorithm>
#include <limits>

namespace kovanta::bank {
namespace {

/// The fields of a row, each a bit of the mask that a record begins with; a field whose bit is clear is empty. The
/// fields that most movements fill come first, so that their mask takes fewer bytes.
enum Filled : quint32 {
    Head = 1 << 0,
    Reversal = 1 << 1,
    Castka = 1 << 2,
    Vs = 1 << 3,
    Ks = 1 << 4,
    Ss = 1 << 5,
    Date = 1 << 6,
    CVypisu = 1 << 7,
    KlPredc = 1 << 8,
    KlNucet = 1 << 9,
    KlBanka = 1 << 10,
    KlUcet = 1 << 11,
    Mena = 1 << 12,
    Text1 = 1 << 13,
    Text2 = 1 << 14,
    PsUcet = 1 << 15,
    PsPredc = 1 << 16,
    PsNucet = 1 << 17,
    PsBanka = 1 << 18,
    Pocatek = 1 << 19,
    Konec = 1 << 20,
    KlNazev = 1 << 21,
    Menauctu = 1 << 22,
};

/// Dates are kept as days from this one, which are few for the dates of statements.
constexpr qint64 dayZero = 2451545; // 1 January 2000

/// Texts that are kept once for every row that holds them; enough for what repeats in a statement (currencies,
/// kinds of payment, accounts), while a text that is every row's own is kept in its row.
constexpr qsizetype mostTexts = 1000;

/// Where a record's bytes are: the piece in the upper bits, the place in it in the lower ones.
constexpr int placeBits = 20;
constexpr size_t pieceSize = size_t(1) << placeBits;
constexpr size_t mostPieces = size_t(1) << (32 - placeBits);

void putNatural(std::string& bytes, quint64 value)
{
    for (; value >= 0x80; value >>= 7)
        bytes.push_back(char(value | 0x80));
    bytes.push_back(char(value));
}

void putNumber(std::string& bytes, qint64 value)
{
    putNatural(bytes, (quint64(value) << 1) ^ quint64(value >> 63));
}

/// Reads a record's bytes in the sequence in which `encode` wrote them.
class RecordReader
{
public:
    explicit RecordReader(const char* at) : m_at(reinterpret_cast<const unsigned char*>(at)) {}

    quint64 natural()
    {
        quint64 value = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char byte = *m_at++;
            value |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
    }
    qint64 number()
    {
        const quint64 value = natural();
        return qint64(value >> 1) ^ -qint64(value & 1);
    }
    QByteArrayView bytes(qsizetype length)
    {
        const QByteArrayView view(reinterpret_cast<const char*>(m_at), length);
        m_at += length;
        return view;
    }

private:
    const unsigned char* m_at;
};

} // namespace

struct StatementRows::Store
{
    /// The bytes of a row, the mask of its filled fields first.
    void encode(const StatementRow& row, std::string& bytes)
    {
        quint32 mask = (row.hlavicka ? Head : 0) | (row.storno ? Reversal : 0);
        const auto mark = [&](bool filled, Filled bit) { mask |= filled ? quint32(bit) : 0u; };
        mark(!row.castka.isZero(), Castka);
        mark(row.vs != 0, Vs);
        mark(row.ks != 0, Ks);
        mark(row.ss != 0, Ss);
        mark(row.d_vypisu.isValid(), Date);
        mark(row.c_vypisu != 0, CVypisu);
        mark(row.kl_predc != 0, KlPredc);
        mark(row.kl_nucet != 0, KlNucet);
        mark(row.kl_banka != 0, KlBanka);
        mark(!row.kl_ucet.isEmpty(), KlUcet);
        mark(!row.mena.isEmpty(), Mena);
        mark(!row.text1.isEmpty(), Text1);
        mark(!row.text2.isEmpty(), Text2);
        mark(!row.ps_ucet.isEmpty(), PsUcet);
        mark(row.ps_predc != 0, PsPredc);
        mark(row.ps_nucet != 0, PsNucet);
        mark(row.ps_banka != 0, PsBanka);
        mark(!row.pocatek.isZero(), Pocatek);
        mark(!row.konec.isZero(), Konec);
        mark(!row.kl_nazev.isEmpty(), KlNazev);
        mark(!row.menauctu.isEmpty(), Menauctu);
        putNatural(bytes, mask);
        const auto number = [&](Filled bit, qint64 value) {
            if (mask & bit)
                putNumber(bytes, value);
        };
        const auto text = [&](Filled bit, const RowText& value) {
            if (mask & bit)
                putText(bytes, value);
        };
        number(Castka, row.castka.hundredths());
        number(Vs, row.vs);
        number(Ks, row.ks);
        number(Ss, row.ss);
        number(Date, row.d_vypisu.isValid() ? row.d_vypisu.toJulianDay() - dayZero : 0);
        number(CVypisu, row.c_vypisu);
        number(KlPredc, row.kl_predc);
        number(KlNucet, row.kl_nucet);
        number(KlBanka, row.kl_banka);
        text(KlUcet, row.kl_ucet);
        text(Mena, row.mena);
        text(Text1, row.text1);
        text(Text2, row.text2);
        text(PsUcet, row.ps_ucet);
        number(PsPredc, row.ps_predc);
        number(PsNucet, row.ps_nucet);
        number(PsBanka, row.ps_banka);
        number(Pocatek, row.pocatek.hundredths());
        number(Konec, row.konec.hundredths());
        text(KlNazev, row.kl_nazev);
        text(Menauctu, row.menauctu);
    }

    /// The row of a record's bytes, and where the bytes end.
    StatementRow decode(const char* at, const char** end = nullptr) const
    {
        RecordReader reader(at);
        StatementRow row;
        const quint64 mask = reader.natural();
        row.hlavicka = mask & Head;
        row.storno = mask & Reversal;
        const auto number = [&](Filled bit) { return mask & bit ? reader.number() : 0; };
        const auto text = [&](Filled bit) { return mask & bit ? readText(reader) : RowText(); };
        row.castka = RowAmount::fromHundredths(number(Castka));
        row.vs = number(Vs);
        row.ks = qint16(number(Ks));
        row.ss = number(Ss);
        if (mask & Date)
            row.d_vypisu = QDate::fromJulianDay(reader.number() + dayZero);
        row.c_vypisu = qint32(number(CVypisu));
        row.kl_predc = qint32(number(KlPredc));
        row.kl_nucet = number(KlNucet);
        row.kl_banka = qint16(number(KlBanka));
        row.kl_ucet = text(KlUcet);
        row.mena = text(Mena);
        row.text1 = text(Text1);
        row.text2 = text(Text2);
        row.ps_ucet = text(PsUcet);
        row.ps_predc = qint32(number(PsPredc));
        row.ps_nucet = number(PsNucet);
        row.ps_banka = qint16(number(PsBanka));
        row.pocatek = RowAmount::fromHundredths(number(Pocatek));
        row.konec = RowAmount::fromHundredths(number(Konec));
        row.kl_nazev = text(KlNazev);
        row.menauctu = text(Menauctu);
        if (end)
            *end = reader.bytes(0).data();
        return row;
    }

    /// A text that rows repeat as its number among the kept texts (even), any other as its length (odd) and bytes.
    void putText(std::string& bytes, const RowText& text)
    {
        const QString& value = text.toString();
        auto known = textNumbers.constFind(value);
        if (known == textNumbers.cend() && texts.size() < size_t(mostTexts)) {
            known = textNumbers.insert(value, quint32(texts.size()));
            texts.push_back(text);
        }
        if (known != textNumbers.cend()) {
            putNatural(bytes, quint64(*known) << 1);
            return;
        }
        const QByteArray utf8 = value.toUtf8();
        putNatural(bytes, (quint64(utf8.size()) << 1) | 1);
        bytes.append(utf8.constData(), size_t(utf8.size()));
    }

    RowText readText(RecordReader& reader) const
    {
        const quint64 value = reader.natural();
        if (!(value & 1))
            return texts[value >> 1];
        return QString::fromUtf8(reader.bytes(qsizetype(value >> 1)));
    }

    /// Keeps the bytes after the others, and says where they are.
    quint32 place(const std::string& bytes)
    {
        if (pieces.empty() || pieces.back().size() + bytes.size() > pieceSize) {
            if (pieces.size() == mostPieces)
                throw Error(ErrorCode::Internal, "Řádky výpisu se nevejdou do paměti.");
            pieces.emplace_back().reserve(pieceSize);
        }
        std::string& piece = pieces.back();
        const auto location = quint32(((pieces.size() - 1) << placeBits) | piece.size());
        piece.append(bytes);
        return location;
    }

    const char* at(quint32 location) const
    {
        return pieces[location >> placeBits].data() + (location & (pieceSize - 1));
    }

    /// The bytes of a kept record.
    std::string bytesOf(size_t record) const
    {
        const char* begin = at(records[record]);
        const char* end = nullptr;
        decode(begin, &end);
        return {begin, end};
    }

    /// In pieces, so that growing never needs the bytes twice.
    std::vector<std::string> pieces;
    /// Where each record's bytes are. Kept in blocks, for the same reason.
    std::deque<quint32> records;
    /// The rows that their record stands for besides its own, in the sequence of the rows.
    std::vector<Run> runs;
    size_t size = 0;
    std::vector<RowText> texts;
    QHash<QString, quint32> textNumbers;
    /// The bytes of the last record, which a row equal to it repeats.
    std::string last;
    /// The record whose bytes are the last ones kept, which may be written again in their place.
    std::optional<size_t> tail;
    std::string scratch;
};

StatementRows::StatementRows() : m_store(std::make_shared<Store>()) {}

StatementRows::Store& StatementRows::store()
{
    // Copies share the rows until one of them changes.
    if (m_store.use_count() > 1)
        m_store = std::make_shared<Store>(*m_store);
    return *m_store;
}

size_t StatementRows::size() const
{
    return m_store->size;
}

size_t StatementRows::keptRows() const
{
    return m_store->records.size();
}

size_t StatementRows::recordOf(size_t row) const
{
    const std::vector<Run>& runs = m_store->runs;
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), row, [](size_t at, const Run& run) { return at < run.firstRow; });
    if (after == runs.begin())
        return row;
    const Run& run = *(after - 1);
    if (row < size_t(run.firstRow) + run.count)
        return run.record;
    return run.record + 1 + (row - run.firstRow - run.count);
}

StatementRow StatementRows::decoded(size_t record) const
{
    return m_store->decode(m_store->at(m_store->records[record]));
}

StatementRow StatementRows::operator[](size_t row) const
{
    if (row >= size())
        throw Error(ErrorCode::Internal, "Řádek výpisu " + QString::number(row) + " neexistuje.");
    return decoded(recordOf(row));
}

void StatementRows::push_back(const StatementRow& row)
{
    Store& store = this->store();
    if (store.size >= std::numeric_limits<quint32>::max())
        throw Error(ErrorCode::Internal, "Výpis má příliš mnoho řádků.");
    store.scratch.clear();
    store.encode(row, store.scratch);
    // A movement equal to the row before it, an empty line above all, is counted with that row. A head never is, so
    // that a head can still be completed.
    if (!row.hlavicka && !store.records.empty() && store.scratch == store.last) {
        if (!store.runs.empty() && store.runs.back().firstRow + store.runs.back().count == store.size)
            ++store.runs.back().count;
        else
            store.runs.push_back({quint32(store.size - 1), 2, quint32(store.records.size() - 1)});
        ++store.size;
        return;
    }
    store.records.push_back(store.place(store.scratch));
    store.tail = store.records.size() - 1;
    std::swap(store.last, store.scratch);
    ++store.size;
}

void StatementRows::set(size_t row, const StatementRow& value)
{
    if (row >= size())
        throw Error(ErrorCode::Internal, "Řádek výpisu " + QString::number(row) + " neexistuje.");
    Store& store = this->store();
    const size_t record = recordOf(row);
    const bool repeated = std::ranges::any_of(store.runs, [&](const Run& run) { return run.record == record; });
    if (repeated)
        throw Error(ErrorCode::Internal, "Řádek výpisu " + QString::number(row) + " se opakuje, nelze jej změnit.");
    store.scratch.clear();
    store.encode(value, store.scratch);
    // A head is completed while it is the last row kept, mostly: then its bytes are written again in their place.
    if (store.tail == record) {
        const quint32 location = store.records[record];
        store.pieces[location >> placeBits].resize(location & (pieceSize - 1));
    }
    store.records[record] = store.place(store.scratch);
    store.tail = record;
    if (record + 1 == store.records.size())
        store.last = store.scratch;
}

void StatementRows::truncate(size_t size)
{
    if (size >= this->size())
        return;
    if (size == 0) {
        m_store = std::make_shared<Store>();
        return;
    }
    Store& store = this->store();
    const size_t lastRecord = recordOf(size - 1);
    while (!store.runs.empty() && store.runs.back().firstRow >= size)
        store.runs.pop_back();
    if (!store.runs.empty() && store.runs.back().firstRow + store.runs.back().count > size) {
        store.runs.back().count = quint32(size - store.runs.back().firstRow);
        if (store.runs.back().count < 2)
            store.runs.pop_back();
    }
    store.records.resize(lastRecord + 1);
    store.last = store.bytesOf(lastRecord);
    // The bytes of the dropped records stay where they are; only a record kept still may be written in its place.
    if (store.tail && *store.tail > lastRecord)
        store.tail.reset();
    store.size = size;
}

StatementRows::const_iterator::const_iterator(const StatementRows* rows, size_t at) : m_rows(rows), m_at(at)
{
    if (m_at < m_rows->size())
        readRecord();
}

void StatementRows::const_iterator::readRecord()
{
    m_row = m_rows->decoded(m_record);
    const std::vector<Run>& runs = m_rows->m_store->runs;
    while (m_run < runs.size() && size_t(runs[m_run].firstRow) + runs[m_run].count <= m_at)
        ++m_run;
    m_sameTill = m_run < runs.size() && runs[m_run].firstRow == m_at ? m_at + runs[m_run].count : m_at + 1;
}

StatementRows::const_iterator& StatementRows::const_iterator::operator++()
{
    if (++m_at >= m_sameTill && m_at < m_rows->size()) {
        ++m_record;
        readRecord();
    }
    return *this;
}

StatementRows::const_iterator StatementRows::const_iterator::operator++(int)
{
    const_iterator before = *this;
    ++*this;
    return before;
}

} // namespace kovanta::bank
