// How the rows of a read statement are kept.
#include "dormant/bank/statement.h"

#include "platform/error.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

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
    /// The client account's text is that of its prefix, base number and bank code, and takes no bytes.
    KlUcetOfNumbers = 1 << 12,
    Mena = 1 << 13,
    Text1 = 1 << 14,
    Text2 = 1 << 15,
    PsUcet = 1 << 16,
    /// The counter-account's text is that of its numbers.
    PsUcetOfNumbers = 1 << 17,
    PsPredc = 1 << 18,
    PsNucet = 1 << 19,
    PsBanka = 1 << 20,
    Pocatek = 1 << 21,
    Konec = 1 << 22,
    KlNazev = 1 << 23,
    Menauctu = 1 << 24,
};

/// Dates are kept as days from this one, which are few for the dates of statements.
constexpr qint64 dayZero = 2451545; // 1 January 2000

/// Texts that are kept once for every row that holds them; enough for what repeats in a statement (currencies,
/// kinds of payment, accounts), while a text that is every row's own is kept in its row.
constexpr qsizetype mostTexts = 1000;

/// Where a record's bytes are: the piece in the upper bits, the place in it in the lower ones. Places grow with the
/// bytes kept, so the places of a stretch of rows lie near each other.
constexpr int placeBits = 20;
constexpr size_t pieceSize = size_t(1) << placeBits;
constexpr size_t mostPieces = size_t(1) << 12;

/// A movement's record of at most this many bytes is looked for among those of its stretch: a longer one comes of a
/// line long enough to pay for its own bytes.
constexpr size_t sharedRecord = 48;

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
        // The fixed-width readers make an account's text of its numbers, and a text of every row's own is costly.
        const bool klOfNumbers =
            !row.kl_ucet.isEmpty() && row.kl_ucet == accountText(row.kl_predc, row.kl_nucet, row.kl_banka);
        const bool psOfNumbers =
            !row.ps_ucet.isEmpty() && row.ps_ucet == accountText(row.ps_predc, row.ps_nucet, row.ps_banka);
        mark(!row.kl_ucet.isEmpty() && !klOfNumbers, KlUcet);
        mark(klOfNumbers, KlUcetOfNumbers);
        mark(!row.mena.isEmpty(), Mena);
        mark(!row.text1.isEmpty(), Text1);
        mark(!row.text2.isEmpty(), Text2);
        mark(!row.ps_ucet.isEmpty() && !psOfNumbers, PsUcet);
        mark(psOfNumbers, PsUcetOfNumbers);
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
        row.kl_ucet =
            mask & KlUcetOfNumbers ? RowText(accountText(row.kl_predc, row.kl_nucet, row.kl_banka)) : text(KlUcet);
        row.mena = text(Mena);
        row.text1 = text(Text1);
        row.text2 = text(Text2);
        row.ps_ucet = text(PsUcet);
        row.ps_predc = qint32(number(PsPredc));
        row.ps_nucet = number(PsNucet);
        row.ps_banka = qint16(number(PsBanka));
        if (mask & PsUcetOfNumbers)
            row.ps_ucet = accountText(row.ps_predc, row.ps_nucet, row.ps_banka);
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
    quint64 place(const std::string& bytes)
    {
        if (pieces.empty() || pieces.back().size() + bytes.size() > pieceSize) {
            if (pieces.size() == mostPieces)
                throw Error(ErrorCode::Internal, "Řádky výpisu se nevejdou do paměti.");
            pieces.emplace_back().reserve(pieceSize);
        }
        std::string& piece = pieces.back();
        const quint64 location = (quint64(pieces.size() - 1) << placeBits) | piece.size();
        piece.append(bytes);
        tail = location;
        return location;
    }

    const char* at(quint64 location) const
    {
        return pieces[size_t(location >> placeBits)].data() + (location & (pieceSize - 1));
    }

    /// The places of a full stretch, as distances from the nearest in the fewest bytes that the farthest needs.
    struct Stretch
    {
        quint64 base = 0;
        int width = 0;
        std::string distances;

        quint64 operator[](size_t row) const
        {
            quint64 distance = 0;
            for (int byte = width - 1; byte >= 0; --byte)
                distance = (distance << 8) | quint8(distances[row * size_t(width) + size_t(byte)]);
            return base + distance;
        }
    };

    static Stretch packed(const std::vector<quint64>& places)
    {
        Stretch stretch;
        if (places.empty())
            return stretch;
        const auto [nearest, farthest] = std::ranges::minmax(places);
        stretch.base = nearest;
        for (quint64 span = farthest - nearest; span != 0; span >>= 8)
            ++stretch.width;
        stretch.distances.reserve(places.size() * size_t(stretch.width));
        for (const quint64 place : places)
            for (int byte = 0; byte < stretch.width; ++byte)
                stretch.distances.push_back(char((place - nearest) >> (8 * byte)));
        return stretch;
    }

    std::vector<quint64> unpacked(const Stretch& stretch) const
    {
        std::vector<quint64> places(StatementRows::stretch);
        for (size_t row = 0; row < places.size(); ++row)
            places[row] = stretch[row];
        return places;
    }

    quint64 placeOf(size_t row) const
    {
        const size_t full = row / StatementRows::stretch;
        return full < stretches.size() ? stretches[full][row % StatementRows::stretch]
                                       : open[row % StatementRows::stretch];
    }

    void setPlace(size_t row, quint64 place)
    {
        const size_t full = row / StatementRows::stretch;
        if (full == stretches.size()) {
            open[row % StatementRows::stretch] = place;
            return;
        }
        std::vector<quint64> places = unpacked(stretches[full]);
        places[row % StatementRows::stretch] = place;
        stretches[full] = packed(places);
    }

    /// Packs the open stretch, and begins the next one, whose rows share nothing with those before.
    void closeStretch()
    {
        stretches.push_back(packed(open));
        open.clear();
        known.clear();
    }

    bool isHead(quint64 location) const { return RecordReader(at(location)).natural() & Head; }

    /// In pieces, so that growing never needs the bytes twice.
    std::vector<std::string> pieces;
    std::vector<Stretch> stretches;
    /// The places of the rows after the full stretches.
    std::vector<quint64> open;
    /// The short movements of the open stretch, by their bytes.
    std::unordered_map<std::string, quint64> known;
    size_t size = 0;
    std::vector<RowText> texts;
    QHash<QString, quint32> textNumbers;
    /// The bytes kept last, which a head that is completed may write again in their place.
    std::optional<quint64> tail;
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
    std::set<quint64> places;
    for (size_t row = 0; row < size(); ++row)
        places.insert(m_store->placeOf(row));
    return places.size();
}

StatementRow StatementRows::operator[](size_t row) const
{
    if (row >= size())
        throw Error(ErrorCode::Internal, "Řádek výpisu " + QString::number(row) + " neexistuje.");
    return m_store->decode(m_store->at(m_store->placeOf(row)));
}

void StatementRows::push_back(const StatementRow& row)
{
    Store& store = this->store();
    if (store.size >= std::numeric_limits<quint32>::max())
        throw Error(ErrorCode::Internal, "Výpis má příliš mnoho řádků.");
    if (store.open.size() == stretch)
        store.closeStretch();
    store.scratch.clear();
    store.encode(row, store.scratch);
    // A movement equal to one before it in the stretch, an empty line above all, takes that one's bytes. A head never
    // does, so that a head can still be completed.
    const bool shared = !row.hlavicka && store.scratch.size() <= sharedRecord;
    const auto known = shared ? store.known.find(store.scratch) : store.known.end();
    if (known != store.known.end()) {
        store.open.push_back(known->second);
    } else {
        store.open.push_back(store.place(store.scratch));
        if (shared)
            store.known.emplace(store.scratch, store.open.back());
    }
    ++store.size;
}

void StatementRows::set(size_t row, const StatementRow& value)
{
    if (row >= size())
        throw Error(ErrorCode::Internal, "Řádek výpisu " + QString::number(row) + " neexistuje.");
    Store& store = this->store();
    store.scratch.clear();
    store.encode(value, store.scratch);
    const quint64 old = store.placeOf(row);
    // A head is completed while it is the last row kept, mostly: then its bytes are written again in their place. A
    // head's bytes are its own.
    if (store.tail == old && store.isHead(old))
        store.pieces[size_t(old >> placeBits)].resize(old & (pieceSize - 1));
    store.setPlace(row, store.place(store.scratch));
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
    const size_t full = size / stretch;
    if (full < store.stretches.size()) {
        store.open = store.unpacked(store.stretches[full]);
        store.stretches.resize(full);
    }
    store.open.resize(size % stretch);
    // The bytes of the dropped rows stay where they are, and none is written again in its place.
    store.known.clear();
    store.tail.reset();
    store.size = size;
}

StatementRows::const_iterator::const_iterator(const StatementRows* rows, size_t at) : m_rows(rows), m_at(at)
{
    if (m_at < m_rows->size())
        read();
}

void StatementRows::const_iterator::read()
{
    const Store& store = *m_rows->m_store;
    const quint64 place = store.placeOf(m_at);
    if (m_place == place)
        return;
    m_row = store.decode(store.at(place));
    m_place = place;
}

StatementRows::const_iterator& StatementRows::const_iterator::operator++()
{
    if (++m_at < m_rows->size())
        read();
    return *this;
}

StatementRows::const_iterator StatementRows::const_iterator::operator++(int)
{
    const_iterator before = *this;
    ++*this;
    return before;
}

} // namespace kovanta::bank
